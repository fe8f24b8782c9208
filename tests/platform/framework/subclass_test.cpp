// Attaching objects to windows: subclassing an existing window (with
// PreSubclassWindow just before the object takes the messages), creating a
// window through the object, the chain below the object, detaching,
// destruction, and the temporary objects of windows that have none.
#include <string>
#include <vector>

#include "tests/platform/framework/framework_test.h"
#include "tests/support/message_log.h"

namespace {

// Checks how window objects attach to windows and let go of them again, mostly by the order of
// events. A recorder object appends a line to the fixture's event list for each hook or message it
// handles, and the tests compare that list with the expected sequence. The fixture gives each test
// a visible parent with an object and a plain child without one, ready to be subclassed. Recorders
// are locals of the tests, so they die before the fixture whose event list they point to.
constexpr int kChildId = 5;

class CRecorder : public CWnd {
public:
    // Not owned. While it is null, Note drops the event, so tests that do not compare events need
    // not set it.
    std::vector<std::string>* pEvents = nullptr;
    BOOL bFailCreate = FALSE;
    HWND hwndAtPreSubclass;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override {
        Note("PreCreateWindow");
        cs.style |= WS_BORDER;
        return CWnd::PreCreateWindow(cs);
    }
    void PreSubclassWindow() override {
        hwndAtPreSubclass = m_hWnd;
        Note("PreSubclassWindow");
        // Still the window's own processing: the object has not taken over.
        ::SendMessageA(m_hWnd, WM_USER + 1, 0, 0);
    }
    void PostNcDestroy() override { Note("PostNcDestroy"); }

protected:
    // The default result is handed back because a zero answer to WM_NCCREATE would abort the
    // creation.
    int OnNcCreate(LPCREATESTRUCT) {
        Note("WM_NCCREATE");
        return static_cast<int>(Default());
    }
    // An answer of -1 to WM_CREATE makes the system destroy the half-made window and fail the
    // creation; 0 lets it go on.
    int OnCreate(LPCREATESTRUCT) {
        Note("WM_CREATE");
        return bFailCreate ? -1 : 0;
    }
    // Default passes the message on to whatever handled it before the object, which is how a log
    // set up earlier still sees it.
    LRESULT OnUser1(WPARAM, LPARAM) {
        Note("object WM_USER+1");
        return Default();
    }
    void Note(std::string event) {
        if (pEvents) pEvents->push_back(std::move(event));
    }

    SLATLINE_DECLARE_MESSAGE_TABLE()
};

const framework::MessageEntry CRecorder::kMessageEntries[] = {
    OnMessage<WM_NCCREATE>(&CRecorder::OnNcCreate),
    OnMessage<WM_CREATE>(&CRecorder::OnCreate),
    OnRawMessage<WM_USER + 1>(&CRecorder::OnUser1),
};
SLATLINE_IMPLEMENT_MESSAGE_TABLE(CRecorder, CWnd)

class SubclassTest : public framework_test::FrameworkTest {
protected:
    SubclassTest() {
        m_parent.CreateEx(0, nullptr, "Parent", WS_POPUP | WS_VISIBLE, 10, 10, 300, 200, HWND(), HMENU());
        m_child = CreateWindowExA(0, framework::kPlainWindowClass, "", WS_CHILD | WS_VISIBLE, 5, 5, 50, 20,
                                  m_parent.m_hWnd, HMENU::FromValue(kChildId), HINSTANCE(), nullptr);
    }

    CWnd m_parent;
    HWND m_child;
    std::vector<std::string> m_events;
};

TEST_F(SubclassTest, PreSubclassWindowRunsJustBeforeTheObjectTakesTheMessages) {
    // The log goes onto the window before the recorder does, so it is the link below the object.
    // Being declared first, it also outlives the recorder.
    testing_support::MessageLog log(m_child, "child");
    CRecorder recorder;
    recorder.pEvents = &m_events;
    ASSERT_TRUE(recorder.SubclassDlgItem(kChildId, &m_parent));
    ::SendMessageA(m_child, WM_USER + 1, 0, 0);

    EXPECT_EQ(recorder.hwndAtPreSubclass, m_child);
    EXPECT_EQ(m_events, (std::vector<std::string>{"PreSubclassWindow", "object WM_USER+1"}));
    // Both sends reached the window's earlier link: the one inside PreSubclassWindow directly, the later one
    // through the object's Default.
    EXPECT_EQ(log.Count(WM_USER + 1), 2);
    EXPECT_EQ(CWnd::FromHandlePermanent(m_child), &recorder);
}

TEST_F(SubclassTest, SubclassingFailsForAMissingControlOrAWindowWithAnObject) {
    CRecorder first;
    CRecorder second;
    // The parent has just one control, with id 5, so looking for id 6 finds nothing and the object
    // stays empty.
    EXPECT_FALSE(first.SubclassDlgItem(kChildId + 1, &m_parent));
    EXPECT_FALSE(first.m_hWnd);
    ASSERT_TRUE(first.SubclassWindow(m_child));
    // One window can have one permanent object. The second attempt is refused and leaves the
    // second object without a handle.
    EXPECT_FALSE(second.SubclassWindow(m_child));
    EXPECT_FALSE(second.m_hWnd);
}

TEST_F(SubclassTest, UnsubclassingGivesTheWindowBackAlive) {
    CRecorder recorder;
    recorder.pEvents = &m_events;
    ASSERT_TRUE(recorder.SubclassWindow(m_child));
    EXPECT_EQ(recorder.UnsubclassWindow(), m_child);
    // Attaching has already recorded events of its own. Dropping them makes the check below cover
    // just the message sent after the object let go.
    m_events.clear();
    ::SendMessageA(m_child, WM_USER + 1, 0, 0);
    EXPECT_TRUE(m_events.empty());
    EXPECT_TRUE(IsWindow(m_child));
    EXPECT_FALSE(recorder.m_hWnd);
    EXPECT_NE(CWnd::FromHandle(m_child), &recorder);
}

TEST_F(SubclassTest, CreatedWindowsMessagesReachTheObjectFromTheFirstOn) {
    CRecorder recorder;
    recorder.pEvents = &m_events;
    ASSERT_TRUE(recorder.Create(nullptr, "made", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 40), &m_parent, 9));
    // Unlike subclassing an existing window, creation has the object receiving messages by the
    // time PreSubclassWindow runs, so the message sent from there is recorded by the object
    // itself, before WM_CREATE.
    EXPECT_EQ(m_events, (std::vector<std::string>{"PreCreateWindow", "WM_NCCREATE", "PreSubclassWindow",
                                                  "object WM_USER+1", "WM_CREATE"}));
    // Create was not given this style; it comes from the change PreCreateWindow made to the
    // creation structure.
    EXPECT_TRUE(recorder.GetStyle() & WS_BORDER);
    EXPECT_EQ(recorder.GetDlgCtrlID(), 9);
    EXPECT_EQ(m_parent.GetDlgItem(9), &recorder);
}

TEST_F(SubclassTest, FailedCreationLeavesNoWindowAndNoObjectAttached) {
    CRecorder recorder;
    recorder.pEvents = &m_events;
    recorder.bFailCreate = TRUE;
    EXPECT_FALSE(recorder.Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), &m_parent, 9));
    EXPECT_FALSE(recorder.m_hWnd);
    EXPECT_FALSE(::GetDlgItem(m_parent.m_hWnd, 9));
    // The object was already attached when WM_CREATE failed, so it goes through the window's
    // destruction and gets its last call.
    EXPECT_EQ(m_events.back(), "PostNcDestroy");

    // A class that does not exist makes no window, and the next window created gets no stale link.
    CRecorder other;
    EXPECT_FALSE(other.Create("NoSuchClass", "", WS_CHILD, CRect(0, 0, 10, 10), &m_parent, 10));
    HWND later = CreateWindowExA(0, framework::kPlainWindowClass, "", WS_CHILD, 0, 0, 5, 5, m_parent.m_hWnd, HMENU(),
                                 HINSTANCE(), nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(later), nullptr);
}

TEST_F(SubclassTest, DestroyingTheObjectDestroysItsWindowButDetachingKeepsIt) {
    HWND owned;
    {
        CRecorder recorder;
        recorder.pEvents = &m_events;
        ASSERT_TRUE(recorder.SubclassWindow(m_child));
        // The handle is copied out because the recorder's destructor, at the end of this scope,
        // takes the window with it.
        owned = m_child;
    }
    EXPECT_FALSE(IsWindow(owned));

    HWND kept = CreateWindowExA(0, framework::kPlainWindowClass, "", WS_CHILD, 0, 0, 5, 5, m_parent.m_hWnd, HMENU(),
                                HINSTANCE(), nullptr);
    {
        CWnd wrapper;
        ASSERT_TRUE(wrapper.SubclassWindow(kept));
        // Detach empties the wrapper, so its destructor has no window left to destroy.
        EXPECT_EQ(wrapper.Detach(), kept);
    }
    EXPECT_TRUE(IsWindow(kept));
    EXPECT_EQ(CWnd::FromHandlePermanent(kept), nullptr);
}

TEST_F(SubclassTest, WindowDestroyedUnderTheObjectLeavesItEmpty) {
    CRecorder recorder;
    recorder.pEvents = &m_events;
    ASSERT_TRUE(recorder.SubclassWindow(m_child));
    // Destroying the parent destroys its children too, so the recorder loses its window without
    // any call on the recorder itself.
    m_parent.DestroyWindow();
    EXPECT_FALSE(recorder.m_hWnd);
    EXPECT_FALSE(m_parent.m_hWnd);
    EXPECT_EQ(m_events.back(), "PostNcDestroy");
}

TEST_F(SubclassTest, TemporaryObjectsAreSharedPerWindowAndFreedAfterTheWindowGoes) {
    CWnd* temporary = CWnd::FromHandle(m_child);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(CWnd::FromHandle(m_child), temporary);
    EXPECT_EQ(temporary->m_hWnd, m_child);
    EXPECT_EQ(CWnd::FromHandle(m_parent.m_hWnd), &m_parent);
    EXPECT_EQ(CWnd::FromHandle(HWND()), nullptr);

    framework::State& state = Platform().State();
    // If wrappers of dead windows were kept, 100 rounds would leave at least 100 of them. The
    // bound of 40 allows them to be freed in batches instead of at once.
    for (int i = 0; i < 100; ++i) {
        HWND passing = CreateWindowExA(0, framework::kPlainWindowClass, "", WS_CHILD, 0, 0, 5, 5, m_parent.m_hWnd,
                                       HMENU(), HINSTANCE(), nullptr);
        CWnd::FromHandle(passing);
        ::DestroyWindow(passing);
    }
    EXPECT_LT(state.TemporaryCount(), 40u);           // The wrappers of the destroyed windows went.
    EXPECT_EQ(CWnd::FromHandle(m_child), temporary);  // A live window keeps its wrapper.
}

TEST_F(SubclassTest, SubclassingAWindowWithATemporaryMakesTheObjectItsOwn) {
    CWnd* temporary = CWnd::FromHandle(m_child);
    ASSERT_NE(temporary, nullptr);
    CRecorder recorder;
    ASSERT_TRUE(recorder.SubclassWindow(m_child));
    EXPECT_EQ(CWnd::FromHandle(m_child), &recorder);
}

}  // namespace
