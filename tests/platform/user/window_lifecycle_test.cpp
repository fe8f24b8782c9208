// Creating and destroying windows: the order of the creation and
// destruction messages, failed creation, owned windows, stale handles.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <thread>
#include <vector>

#include "tests/support/message_log.h"
#include "tests/support/platform_test.h"

using namespace testing_support;

namespace {

// Creates, refuses and destroys windows, then checks the order of their messages, the handles and
// the child lists left behind. Handlers and logs act or record from inside the create and destroy
// calls, so they have to be in place before the call under test. A refused creation must leave no
// trace in the parent or in the next window made. The last tests run code on a second thread and
// join it before reading what it found, since an instance belongs to the thread that made it.
class WindowLifecycleTest : public PlatformTest {};

TEST_F(WindowLifecycleTest, CreationSendsNcCreateCalcSizeCreateSizeMoveInOrder) {
    HWND parent = CreateTopLevel();
    MessageLog log;
    // Armed before the creation because WM_NCCREATE arrives inside the create call, before the
    // caller has a handle to watch.
    log.WatchNextCreated("w");
    HWND hwnd = CreateChild(parent, {10, 20, 110, 70});
    ASSERT_TRUE(hwnd);
    const std::vector<std::string> expected = {"w:WM_NCCREATE", "w:WM_NCCALCSIZE", "w:WM_CREATE", "w:WM_SIZE",
                                               "w:WM_MOVE"};
    EXPECT_EQ(log.Sequence({WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}), expected) << log.Dump();
    // The rectangle {10, 20, 110, 70} is 100 wide and 50 high. WM_SIZE packs the width in the low
    // word and the height in the high word.
    const LoggedMessage size = log.Only(WM_SIZE).at(0);
    EXPECT_EQ(LOWORD(size.lParam), 100);
    EXPECT_EQ(HIWORD(size.lParam), 50);
}

TEST_F(WindowLifecycleTest, CreateAnsweringMinusOneFailsAndDestroysTheWindow) {
    int destroyed = 0;
    WindowSpec windowSpec;
    // The same handler refuses WM_CREATE and counts WM_NCDESTROY, so the 1 below shows that the
    // half-made window was taken down exactly once although the caller got no handle.
    windowSpec.handler = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_CREATE) return -1;
        if (message == WM_NCDESTROY) ++destroyed;
        return std::nullopt;
    };
    EXPECT_FALSE(CreateTestWindow(windowSpec));
    EXPECT_EQ(destroyed, 1);
}

TEST_F(WindowLifecycleTest, AFullWindowTableFailsTheCreationBeforeAnyMessage) {
    HWND parent = CreateTopLevel();
    std::vector<HWND> children;
    // The bound of 65537 tries ends the loop even if the table never fills. The check below then
    // tells a real refusal from running out of tries.
    for (int i = 0; i <= 0x10000; ++i) {
        HWND child = CreateWindowExA(0, kTestClass, "", WS_CHILD, 0, 0, 1, 1, parent, HMENU(), HINSTANCE(), nullptr);
        if (!child) break;
        children.push_back(child);
    }
    ASSERT_LT(children.size(), 0x10000u) << "the table never filled";

    MessageLog log;
    // Armed only once the table is full, so a message sent by the refused creation would be
    // logged.
    log.WatchNextCreated("refused");
    EXPECT_FALSE(CreateWindowExA(0, kTestClass, "", WS_CHILD, 0, 0, 1, 1, parent, HMENU(), HINSTANCE(), nullptr));
    EXPECT_TRUE(log.Entries().empty()) << log.Dump();
    EXPECT_EQ(GetWindow(parent, GW_CHILD), children.back()) << "the parent's children are the live ones";
    EXPECT_TRUE(IsWindow(children.front()));

    ASSERT_TRUE(DestroyWindow(children.back()));
    HWND again = CreateWindowExA(0, kTestClass, "", WS_CHILD, 0, 0, 1, 1, parent, HMENU(), HINSTANCE(), nullptr);
    EXPECT_TRUE(again) << "a freed slot is taken again";
    // The list still holds the handle destroyed above, so a count of 0 also proves that the freed
    // slot comes back under a new handle.
    EXPECT_EQ(std::count(children.begin(), children.end(), again), 0) << "no live handle repeats";
    // The new window is the next one created after the refusal. Had the spy stayed armed, its
    // creation messages would be in the log.
    EXPECT_TRUE(log.Entries().empty()) << "the refused window's spy is not handed on\n" << log.Dump();
}

TEST_F(WindowLifecycleTest, DestroyTellsParentsFirstAndFreesChildrenFirst) {
    HWND parent = CreateTopLevel();
    HWND child = CreateChild(parent, {0, 0, 50, 50});
    HWND grandchild = CreateChild(child, {0, 0, 10, 10});
    MessageLog log;
    log.Watch(parent, "parent");
    log.Watch(child, "child");
    log.Watch(grandchild, "grandchild");
    ASSERT_TRUE(DestroyWindow(parent));
    // WM_DESTROY goes down the tree while the children still exist, and WM_NCDESTROY comes back
    // up, so a parent gets its last message after its descendants have had theirs.
    const std::vector<std::string> expected = {"parent:WM_DESTROY",       "child:WM_DESTROY",   "grandchild:WM_DESTROY",
                                               "grandchild:WM_NCDESTROY", "child:WM_NCDESTROY", "parent:WM_NCDESTROY"};
    EXPECT_EQ(log.Sequence({WM_DESTROY, WM_NCDESTROY}), expected) << log.Dump();
    EXPECT_FALSE(IsWindow(child));
    EXPECT_FALSE(IsWindow(grandchild));
}

TEST_F(WindowLifecycleTest, OwnedPopupsGoWithTheirOwner) {
    HWND owner = CreateTopLevel();
    WindowSpec windowSpec;
    // With WS_POPUP the window given as parent becomes the owner, which GetParent reports for a
    // popup.
    windowSpec.style = WS_POPUP;
    windowSpec.parent = owner;
    HWND popup = CreateTestWindow(windowSpec);
    ASSERT_TRUE(popup);
    EXPECT_EQ(GetParent(popup), owner);
    DestroyWindow(owner);
    EXPECT_FALSE(IsWindow(popup));
}

// A window being destroyed takes no new child or owned window, whenever
// during its destruction one is asked for: none survives it with a stale
// parent or owner, and none is left without its last message.
TEST_F(WindowLifecycleTest, AWindowBeingDestroyedTakesNoNewChildOrOwnedWindow) {
    struct Moment {
        const char* what;
        bool inChild;  // The request comes from the child's handler, else from the parent's.
        UINT message;
    };
    const Moment moments[] = {
        {"the parent's WM_DESTROY", false, WM_DESTROY}, {"the parent's WM_NCDESTROY", false, WM_NCDESTROY},
        {"a child's WM_DESTROY", true, WM_DESTROY},     {"a child's WM_NCDESTROY", true, WM_NCDESTROY},
        {"a child's WM_KILLFOCUS", true, WM_KILLFOCUS},
    };
    const HWND elsewhere = CreateTopLevel();
    const HWND wanderer = CreateChild(elsewhere, {0, 0, 10, 10});
    for (const Moment& m : moments) {
        // Still unset while its own window is being created. The handler captures it by reference
        // and uses it only at the chosen message, which comes during destruction.
        HWND parent;
        std::vector<HWND> late;
        const auto request = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            // Acts on the first arrival only, so late ends with three entries, or stays empty if
            // the moment never comes, which the size check catches.
            if (message != m.message || !late.empty()) return std::nullopt;
            late.push_back(CreateWindowExA(0, kTestClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent, HMENU(),
                                           HINSTANCE(), nullptr));
            late.push_back(CreateWindowExA(0, kTestClass, "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, parent, HMENU(),
                                           HINSTANCE(), nullptr));
            // SetParent answers the former parent on success, so a null handle here means that the
            // move was refused.
            late.push_back(SetParent(wanderer, parent));
            return std::nullopt;
        };
        parent = CreateTopLevel({100, 100, 400, 300}, m.inChild ? Handler() : Handler(request));
        const HWND child = CreateChild(parent, {0, 0, 50, 50}, 1, m.inChild ? Handler(request) : Handler());
        // The child needs the focus, or its destruction would send no WM_KILLFOCUS and the last
        // moment would never come.
        SetFocus(child);
        ASSERT_TRUE(DestroyWindow(parent)) << m.what;
        ASSERT_EQ(late.size(), 3u) << m.what << ": the moment never came";
        EXPECT_FALSE(late[0]) << m.what << ": a child was created";
        EXPECT_FALSE(late[1]) << m.what << ": an owned window was created";
        EXPECT_FALSE(late[2]) << m.what << ": a child moved in";
        EXPECT_TRUE(IsWindow(wanderer)) << m.what;
        // With the parent gone, elsewhere must be the top window again. An owned popup that
        // survived would stand above it.
        EXPECT_EQ(GetTopWindow(HWND()), elsewhere) << m.what << ": a window outlived its parent or owner";
    }
}

TEST_F(WindowLifecycleTest, StaleHandlesResolveToNothingAndCallsFailHarmlessly) {
    HWND parent = CreateTopLevel();
    HWND child = CreateChild(parent, {0, 0, 50, 50}, 7);
    DestroyWindow(child);
    // A new window may take the slot; the old handle still names nothing.
    HWND newcomer = CreateChild(parent, {0, 0, 50, 50}, 8);
    EXPECT_NE(newcomer, child);
    EXPECT_FALSE(IsWindow(child));
    // From here on each call gets the dead handle and must answer its own failure value: 0, false
    // or a null handle. None may act on the newcomer instead.
    EXPECT_EQ(SendMessageA(child, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_FALSE(PostMessageA(child, WM_USER, 0, 0));
    EXPECT_FALSE(SetWindowPos(child, nullptr, 1, 2, 3, 4, 0));
    EXPECT_FALSE(DestroyWindow(child));
    EXPECT_FALSE(GetParent(child));
    EXPECT_EQ(GetDlgCtrlID(child), 0);
    EXPECT_FALSE(SetFocus(child));
    EXPECT_FALSE(GetDC(child));
    EXPECT_EQ(GetDlgItem(parent, 8), newcomer);
}

TEST_F(WindowLifecycleTest, CreationSubclassSeesTheFirstMessagesOnce) {
    std::vector<UINT> seen;
    // A lambda that captures nothing converts to a plain procedure pointer, so the vector has to
    // travel in the reference data.
    SUBCLASSPROC spy = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR refData) {
        reinterpret_cast<std::vector<UINT>*>(refData)->push_back(message);
        return DefSubclassProc(hwnd, message, wParam, lParam);
    };
    SetCreationSubclass(spy, 1, reinterpret_cast<DWORD_PTR>(&seen));
    HWND first = CreateTopLevel();
    HWND second = CreateTopLevel();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), WM_NCCREATE);
    EXPECT_TRUE(GetWindowSubclass(first, spy, 1, nullptr));
    // The creation subclass is used up by the first window, so the second is made without it.
    EXPECT_FALSE(GetWindowSubclass(second, spy, 1, nullptr));
    // The link writes to seen on every message, including those of the window's destruction, so it
    // must go before the vector does.
    RemoveWindowSubclass(first, spy, 1);
}

}  // namespace

// The classic calls take no instance: a thread finds only the instance it
// made, and its windows are nothing to another thread.
TEST_F(WindowLifecycleTest, AnotherThreadFindsNoInstanceAndNoneOfItsWindows) {
    HWND hwnd = CreateTopLevel();
    // Both start at the failing value, so the test can't pass unless the thread really wrote its
    // answers.
    bool otherSeesInstance = true, otherSeesWindow = true;
    std::thread([&] {
        otherSeesInstance = user::Instance::Exists();
        otherSeesWindow = IsWindow(hwnd);
    }).join();
    EXPECT_FALSE(otherSeesInstance);
    EXPECT_FALSE(otherSeesWindow);
    EXPECT_TRUE(user::Instance::Exists());
    EXPECT_TRUE(IsWindow(hwnd));
}

// A thread may make an instance of its own beside another thread's, and the
// two keep apart.
TEST_F(WindowLifecycleTest, AThreadMakesItsOwnInstanceBesideAnother) {
    HWND mine = CreateTopLevel();
    bool sawMine = true, ownWorks = false;
    std::thread([&] {
        // The instance uses the host, so the host is declared first and destroyed last. Both are
        // gone before join returns.
        host::HeadlessHost host;
        user::Instance instance(host);
        // A handle made by the other thread's instance must mean nothing to this one, even though
        // both are alive.
        sawMine = IsWindow(mine);
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.lpszClassName = "OtherThreadWindow";
        RegisterClassA(&windowClass);
        HWND theirs = CreateWindowExA(0, "OtherThreadWindow", "", WS_OVERLAPPED, 0, 0, 50, 50, HWND(), HMENU(),
                                      HINSTANCE(), nullptr);
        ownWorks = IsWindow(theirs) && DestroyWindow(theirs);
    }).join();
    EXPECT_FALSE(sawMine);
    EXPECT_TRUE(ownWorks);
    EXPECT_TRUE(IsWindow(mine));
}

// In debug builds the instance checks that it is used from the thread that
// made it.
TEST_F(WindowLifecycleTest, RunningAnInstanceFromAnotherThreadIsCaughtInDebugBuilds) {
#ifdef NDEBUG
    GTEST_SKIP() << "the check is made in debug builds";
#else
    // The statement runs in a child process, so its death leaves this test running. The text must
    // appear in what that process writes to its error stream.
    EXPECT_DEATH(std::thread([&] { Platform().RunUntilIdle(); }).join(), "the thread that made it");
#endif
}
