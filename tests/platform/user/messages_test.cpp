// Sending and posting: sends are direct calls, posts wait their turn in the
// queue; the procedure chain and its links; registered message numbers.
#include <gtest/gtest.h>

#include "platform/user/window_manager.h"
#include "tests/support/message_log.h"
#include "tests/support/platform_test.h"

using namespace testing_support;

namespace {

// Taken during static initialisation, before any platform instance exists.
const UINT g_registeredEarly = RegisterWindowMessageA("slat_EarlyMessage");

// Drives the message calls against live test windows and compares the outcome with literal
// sequences, counts and field values. Traffic is seen in two ways: through a MessageLog attached
// to a window, or through a string trace that a class handler and RecordingLink append to. Posted
// messages show up only after RunUntilIdle or a GetMessageA loop has run, while a send can be
// checked on the next line. Link tests pass Recorders by address as reference data, so a Recorder
// and its trace must outlive the link's use of them.
class MessagesTest : public PlatformTest {
protected:
    // A window whose class procedure writes "class" to the trace for WM_USER.
    HWND CreateTracedWindow(std::vector<std::string>& trace) {
        // Capturing the reference parameter binds the handler to the caller's vector, so it stays
        // valid after this function returns, but only while that vector lives.
        return CreateTopLevel({100, 100, 300, 300}, [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message == WM_USER) trace.push_back("class");
            return std::nullopt;
        });
    }
};

TEST_F(MessagesTest, SentMessagesRunAtOnceAndPostedOnesInOrderWhenTheLoopRuns) {
    HWND hwnd = CreateTopLevel();
    MessageLog log(hwnd, "w");
    PostMessageA(hwnd, WM_USER + 1, 0, 0);
    SendMessageA(hwnd, WM_USER + 2, 0, 0);
    PostMessageA(hwnd, WM_USER + 3, 0, 0);
    // Nothing has pumped the queue yet, so the send made between the two posts is the only one of
    // the three logged.
    const std::vector<std::string> sentOnly = {"w:WM_USER+2"};
    EXPECT_EQ(log.Sequence({WM_USER + 1, WM_USER + 2, WM_USER + 3}), sentOnly) << log.Dump();
    RunUntilIdle();
    const std::vector<std::string> all = {"w:WM_USER+2", "w:WM_USER+1", "w:WM_USER+3"};
    EXPECT_EQ(log.Sequence({WM_USER + 1, WM_USER + 2, WM_USER + 3}), all) << log.Dump();
}

TEST_F(MessagesTest, GetMessageEndsWithFalseWhenNothingWillEverArrive) {
    HWND hwnd = CreateTopLevel();
    PostMessageA(hwnd, WM_USER, 5, 6);
    MSG msg;
    // The message is only read here, never dispatched. It comes out ahead of the new window's
    // pending paint.
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_USER);
    EXPECT_EQ(msg.wParam, 5u);
    // Painting comes once the queue is empty, then the host runs dry.
    int paints = 0;
    // No code here calls PostQuitMessage, so the zero that ends this loop comes from the platform.
    // Each message must be dispatched: a WM_PAINT that leaves the window invalid would be handed
    // out again and again.
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        paints += msg.message == WM_PAINT;
        DispatchMessageA(&msg);
    }
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_GT(paints, 0);
}

TEST_F(MessagesTest, RunningUntilIdleLeavesAQuitForTheLoopThatOwnsIt) {
    HWND hwnd = CreateTopLevel();
    MessageLog log(hwnd, "w");
    // The quit is requested before the post and the invalidation, yet both must still be
    // delivered, because a quit is reported only once other work has run out.
    PostQuitMessage(4);
    PostMessageA(hwnd, WM_USER, 0, 0);
    InvalidateRect(hwnd, nullptr, TRUE);
    RunUntilIdle();
    EXPECT_EQ(log.Count(WM_USER), 1);
    EXPECT_EQ(log.Count(WM_PAINT), 1);
    MSG msg;
    // The quit must still be pending after RunUntilIdle, with its exit code 4 in wParam.
    EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.wParam, 4u);
}

TEST_F(MessagesTest, ScriptStepsPlayWhenTheLoopIsIdle) {
    HWND hwnd = CreateTopLevel();
    MessageLog log(hwnd, "w");
    std::vector<std::string> order;
    Host().AddStep([&] {
        order.push_back("step1");
        PostMessageA(hwnd, WM_USER, 0, 0);
    });
    Host().AddStep([&] {
        // The log is read at the moment the step runs, so the string itself tells whether the
        // message posted by the first step had been dispatched by then.
        order.push_back(log.Count(WM_USER) == 1 ? "step2 after post" : "step2 too early");
        // This ends the GetMessageA loop below and gives it the 3 checked in wParam.
        PostQuitMessage(3);
    });
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0)) DispatchMessageA(&msg);
    EXPECT_EQ(msg.wParam, 3u);
    const std::vector<std::string> expected = {"step1", "step2 after post"};
    EXPECT_EQ(order, expected);
}

TEST_F(MessagesTest, MessagePosAndTimeAreThoseOfTheMessageLastRead) {
    HWND hwnd = CreateTopLevel();
    // The clock moves before the mouse does, so the mouse message carries the later time, 1234.
    Host().AdvanceTime(1234);
    Host().MouseMove({150, 160});
    RunUntilIdle();
    // MAKELONG puts x in the low word and y in the high one: 160 * 65536 + 150 = 10485910.
    EXPECT_EQ(GetMessagePos(), MAKELONG(150, 160));
    EXPECT_EQ(GetMessageTime(), 1234);
    EXPECT_TRUE(IsWindow(hwnd));
}

// A link that records its name, then passes the message on.
struct Recorder {
    std::vector<std::string>* trace;
    const char* name;
    // Optional. It runs after the name is recorded and before the message is passed on, so it can
    // change the chain or the window in mid-delivery.
    std::function<void(HWND)> during;
};

// Records only WM_USER, so creation and destruction traffic stays out of the trace, but hands
// every message on. The Recorder belongs to the test, not to the link, and can still be read when
// the link has just been removed.
LRESULT RecordingLink(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR refData) {
    auto* recorder = reinterpret_cast<Recorder*>(refData);
    if (message == WM_USER) {
        recorder->trace->push_back(recorder->name);
        if (recorder->during) recorder->during(hwnd);
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

TEST_F(MessagesTest, LinksRunLatestFirstAndOneRemovedFromTheMiddleWhileRunningBreaksNothing) {
    std::vector<std::string> trace;
    HWND hwnd = CreateTracedWindow(trace);
    Recorder bottom{&trace, "bottom", {}};
    Recorder middle{&trace, "middle", {}};
    Recorder top{&trace, "top", {}};
    // The id must be the one middle is installed under below. The link leaves the chain while its
    // own call is still running, and its DefSubclassProc call must still find bottom.
    middle.during = [&](HWND h) { RemoveWindowSubclass(h, RecordingLink, 2); };
    SetWindowSubclass(hwnd, RecordingLink, 1, reinterpret_cast<DWORD_PTR>(&bottom));
    SetWindowSubclass(hwnd, RecordingLink, 2, reinterpret_cast<DWORD_PTR>(&middle));
    SetWindowSubclass(hwnd, RecordingLink, 3, reinterpret_cast<DWORD_PTR>(&top));

    SendMessageA(hwnd, WM_USER, 0, 0);
    const std::vector<std::string> first = {"top", "middle", "bottom", "class"};
    EXPECT_EQ(trace, first);
    trace.clear();
    SendMessageA(hwnd, WM_USER, 0, 0);
    // The removal made during the first pass holds from the next send on, so middle is absent.
    const std::vector<std::string> second = {"top", "bottom", "class"};
    EXPECT_EQ(trace, second);
    // The Recorders end with this scope, so the links still holding their addresses are taken off.
    // Link 2 has already removed itself.
    RemoveWindowSubclass(hwnd, RecordingLink, 1);
    RemoveWindowSubclass(hwnd, RecordingLink, 3);
}

TEST_F(MessagesTest, NestedSendsKeepEachLinksPlaceInTheChain) {
    std::vector<std::string> trace;
    HWND hwnd = CreateTracedWindow(trace);
    Recorder lower{&trace, "lower", {}};
    Recorder upper{&trace, "upper", {}};
    bool nested = false;
    upper.during = [&](HWND h) {
        // The nested send comes back to this same link. Without the flag, set before sending, each
        // pass would start another without end.
        if (nested) return;
        nested = true;
        SendMessageA(h, WM_USER, 0, 0);  // A whole pass of its own, inside the outer one.
    };
    SetWindowSubclass(hwnd, RecordingLink, 1, reinterpret_cast<DWORD_PTR>(&lower));
    SetWindowSubclass(hwnd, RecordingLink, 2, reinterpret_cast<DWORD_PTR>(&upper));
    SendMessageA(hwnd, WM_USER, 0, 0);
    // The outer upper records first, then its nested send runs the full chain (upper, lower,
    // class). Only then does the outer pass go on to lower and class, from the place it had
    // reached.
    const std::vector<std::string> expected = {"upper", "upper", "lower", "class", "lower", "class"};
    EXPECT_EQ(trace, expected);
    RemoveWindowSubclass(hwnd, RecordingLink, 1);
    RemoveWindowSubclass(hwnd, RecordingLink, 2);
}

// The record of the message being delivered stays where it is while sends
// nest below it, however deep (the sanitizer run sees no freed memory read).
TEST_F(MessagesTest, TheCurrentMessageHoldsWhileNestedSendsRun) {
    constexpr UINT kOuter = WM_USER + 1, kNested = WM_USER + 2;
    constexpr WPARAM kDepth = 100;
    MSG seenAfter{};
    const HWND hwnd = CreateTopLevel({100, 100, 200, 200}, [&](HWND h, UINT message, WPARAM wParam, LPARAM) {
        if (message == kOuter) {
            // The pointer is taken before the nesting and read after it. Storage that moved its
            // records while growing would leave it dangling.
            const MSG* current = user::CurrentMessage(h);
            SendMessageA(h, kNested, kDepth, 0);
            seenAfter = *current;
        } else if (message == kNested && wParam > 0) {
            // Counts wParam down from 100 to 0, which makes 101 nested deliveries inside the outer
            // one.
            SendMessageA(h, kNested, wParam - 1, 0);
        }
        return std::optional<LRESULT>();
    });
    SendMessageA(hwnd, kOuter, 42, 7);
    // These are the outer send's own values. A record reused by a nested send would show kNested
    // and a wParam of at most 100 counted down to 0.
    EXPECT_EQ(seenAfter.hwnd, hwnd);
    EXPECT_EQ(seenAfter.message, kOuter);
    EXPECT_EQ(seenAfter.wParam, 42u);
    EXPECT_EQ(seenAfter.lParam, 7);
}

TEST_F(MessagesTest, AFilteredLinkSeesOnlyTheMessagesItWantsAndTheRestPassItBy) {
    struct Case {
        SubclassFilter wants;
        std::vector<std::string> trace;
    };
    // WM_USER is sent in both cases. The first filter accepts it, so middle records; the second
    // wants only WM_USER + 1, so the message goes from top straight to bottom.
    const Case cases[] = {
        {[](UINT message) { return message == WM_USER; }, {"top", "middle", "bottom", "class"}},
        {[](UINT message) { return message == WM_USER + 1; }, {"top", "bottom", "class"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> trace;
        HWND hwnd = CreateTracedWindow(trace);
        Recorder bottom{&trace, "bottom", {}};
        Recorder middle{&trace, "middle", {}};
        Recorder top{&trace, "top", {}};
        SetWindowSubclass(hwnd, RecordingLink, 1, reinterpret_cast<DWORD_PTR>(&bottom));
        SetFilteredWindowSubclass(hwnd, RecordingLink, 2, reinterpret_cast<DWORD_PTR>(&middle), c.wants);
        SetWindowSubclass(hwnd, RecordingLink, 3, reinterpret_cast<DWORD_PTR>(&top));
        SendMessageA(hwnd, WM_USER, 0, 0);
        EXPECT_EQ(trace, c.trace);
        // The trace and the Recorders are locals of the loop body, so the window that refers to
        // them is destroyed before they go.
        DestroyWindow(hwnd);
    }
}

TEST_F(MessagesTest, ALinkThatDestroysItsWindowEndsTheMessagesWayDownTheChain) {
    std::vector<std::string> trace;
    HWND hwnd = CreateTracedWindow(trace);
    Recorder bottom{&trace, "bottom", {}};
    // The window dies inside the top link, which then still calls DefSubclassProc with the dead
    // handle. That call must reach neither bottom nor the class procedure, and the send answers 0.
    Recorder top{&trace, "top", [](HWND h) { DestroyWindow(h); }};
    SetWindowSubclass(hwnd, RecordingLink, 1, reinterpret_cast<DWORD_PTR>(&bottom));
    SetWindowSubclass(hwnd, RecordingLink, 2, reinterpret_cast<DWORD_PTR>(&top));
    EXPECT_EQ(SendMessageA(hwnd, WM_USER, 0, 0), 0);
    EXPECT_FALSE(IsWindow(hwnd));
    const std::vector<std::string> expected = {"top"};
    EXPECT_EQ(trace, expected);
}

LRESULT PassingLink(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

TEST_F(MessagesTest, AMessageLooksItsWindowUpAsOftenHoweverManyLinksItPasses) {
    if (!user::WindowManager::kCountsLookUps) GTEST_SKIP() << "look-ups are counted with SLATLINE_TEST_COUNTERS";
    // Returns the look-ups made by one send alone. The counter is read after the window and its
    // links are in place and again before the window is destroyed, so setup and teardown don't
    // count.
    const auto lookUpsOfOneSend = [&](int links) {
        HWND hwnd = CreateTopLevel();
        // One procedure under different ids makes separate links. Repeating an id would only
        // update the link already there.
        for (int id = 1; id <= links; ++id) SetWindowSubclass(hwnd, PassingLink, static_cast<UINT_PTR>(id), 0);
        const std::uint64_t before = user::Manager()->LookUps();
        SendMessageA(hwnd, WM_USER, 0, 0);
        const std::uint64_t lookUps = user::Manager()->LookUps() - before;
        DestroyWindow(hwnd);
        return lookUps;
    };
    const std::uint64_t withOne = lookUpsOfOneSend(1);
    // Guards the comparison below: a counter that never moved would make it pass as 0 == 0.
    EXPECT_GE(withOne, 1u);
    EXPECT_EQ(lookUpsOfOneSend(16), withOne);
}

TEST_F(MessagesTest, RegisteredNumbersAreSharedAndTakenBeforeMainStillMatch) {
    EXPECT_GE(g_registeredEarly, WM_REGISTERED_FIRST);
    // The name differs from the early one only in letter case, so it must give the same number.
    EXPECT_EQ(RegisterWindowMessageA("SLAT_earlymessage"), g_registeredEarly);
    const UINT other = RegisterWindowMessageA("slat_OtherMessage");
    EXPECT_NE(other, g_registeredEarly);
    EXPECT_EQ(RegisterWindowMessageA("slat_OtherMessage"), other);
    EXPECT_EQ(RegisterWindowMessageA(""), 0u);
}

TEST_F(MessagesTest, TextRoundTripsThroughTheDefaultsWithoutSplittingACharacter) {
    HWND hwnd = CreateTopLevel();
    // The literal is split before the last letter because a hex escape takes in all hex digits
    // that follow, and e is one.
    SetWindowTextA(hwnd,
                   "Gr\xC3\xBC\xC3\x9F"
                   "e");  // "Grüße": ü and ß are two bytes each.
    // The length counts bytes, not characters: 1 + 1 + 2 + 2 + 1 = 7.
    EXPECT_EQ(GetWindowTextLengthA(hwnd), 7);
    char buffer[5];
    EXPECT_EQ(GetWindowTextA(hwnd, buffer, sizeof buffer), 4);  // "Grü" fits in four bytes, the ß would not.
    EXPECT_STREQ(buffer, "Gr\xC3\xBC");
}

TEST_F(MessagesTest, WindowLongsPropsAndExtraBytes) {
    WNDCLASSA windowClass;
    windowClass.lpfnWndProc = DefWindowProcA;
    // Room for two pointer-sized values, 16 bytes where LONG_PTR has eight. Offsets from 0 up to
    // this size are the window's own storage.
    windowClass.cbWndExtra = static_cast<int>(2 * sizeof(LONG_PTR));
    windowClass.lpszClassName = "SlatExtra";
    ASSERT_TRUE(RegisterClassA(&windowClass));
    HWND parent = CreateTopLevel();
    // The class is found although the name's case differs from the registered one. For a child
    // window the menu argument carries the control id, here 42.
    HWND hwnd = CreateWindowExA(WS_EX_CLIENTEDGE, "slatextra", "", WS_CHILD | WS_BORDER, 0, 0, 50, 50, parent,
                                HMENU::FromValue(42), nullptr, nullptr);
    ASSERT_TRUE(hwnd);
    EXPECT_EQ(GetWindowLongA(hwnd, GWL_ID), 42);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)), WS_CHILD | WS_BORDER);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(hwnd, GWL_EXSTYLE)), WS_EX_CLIENTEDGE);
    // The setter answers the previous value, so the 0 also shows that the extra bytes start out
    // cleared.
    EXPECT_EQ(SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, 99), 0);
    EXPECT_EQ(GetWindowLongPtrA(hwnd, DWLP_MSGRESULT), 99);
    EXPECT_EQ(GetWindowLongPtrA(hwnd, static_cast<int>(2 * sizeof(LONG_PTR))), 0);  // Past the extra bytes.
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 7);
    EXPECT_EQ(GetWindowLongPtrA(hwnd, GWLP_USERDATA), 7);
    int value = 0;
    SetPropA(hwnd, "slat", &value);
    EXPECT_EQ(GetPropA(hwnd, "slat"), &value);
    // Removing a property hands back the stored pointer, and the next read finds nothing. The
    // window never owns the value.
    EXPECT_EQ(RemovePropA(hwnd, "slat"), &value);
    EXPECT_EQ(GetPropA(hwnd, "slat"), nullptr);
}

TEST_F(MessagesTest, TreeLookupsAreShallowAndClassNamesCompareWithoutCase) {
    HWND dialog = CreateTopLevel();
    HWND list = CreateChild(dialog, {0, 0, 100, 100}, 1000);
    HWND inner = CreateChild(list, {0, 0, 10, 10}, 1);
    EXPECT_EQ(GetDlgItem(dialog, 1000), list);
    // Id 1 belongs to a grandchild. GetDlgItem searches direct children only, while IsChild below
    // follows the parents to any depth.
    EXPECT_FALSE(GetDlgItem(dialog, 1));
    EXPECT_EQ(GetDlgItem(list, 1), inner);
    EXPECT_TRUE(IsChild(dialog, inner));
    EXPECT_FALSE(IsChild(inner, dialog));
    EXPECT_EQ(GetAncestor(inner, GA_ROOT), dialog);
    EXPECT_EQ(FindWindowExA(dialog, nullptr, "SLATTESTWINDOW", nullptr), list);
    EXPECT_EQ(GetWindow(dialog, GW_CHILD), list);
}

}  // namespace
