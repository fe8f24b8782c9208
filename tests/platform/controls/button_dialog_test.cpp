// Real buttons in a modal dialog: a click ends it, Enter clicks the focused
// button or the default one, the default frame follows the focus, and Enter
// on a button that sits inside another control clicks that button.
#include <vector>

#include "platform/controls/button.h"
#include "platform/user/dialog_manager.h"
#include "tests/platform/controls/control_fixture.h"

namespace control_test {
namespace {

inline constexpr DWORD kTabStop = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
// The id of the third item, a plain test window that can take the focus but is no push button.
inline constexpr int kHolder = 50;

// What the dialog procedure notes down: command ids in order of arrival, and the dialog's handle,
// which is set at WM_INITDIALOG and so is usable only in steps that run while the dialog is up.
struct Record {
    std::vector<int> commands;
    HWND dialog;
};

// The record travels as the dialog's creation parameter and is kept in DWLP_USER. A message that
// arrives before WM_INITDIALOG finds no record there and is answered FALSE. TRUE from
// WM_INITDIALOG leaves the first focus to the dialog manager, which picks OK, the first tab stop.
INT_PTR RecordingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        reinterpret_cast<Record*>(lParam)->dialog = dialog;
        return TRUE;
    }
    auto* record = reinterpret_cast<Record*>(GetWindowLongPtrA(dialog, DWLP_USER));
    if (message != WM_COMMAND || !record) return FALSE;
    record->commands.push_back(LOWORD(wParam));
    // The id becomes the result of Run(), which is how the tests tell which button ended the
    // dialog. Other ids are recorded and leave it open.
    if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, LOWORD(wParam));
    return TRUE;
}

// The order of the rows is the Tab order that the focus test walks: OK, Cancel, holder.
const DialogItemTemplate kItems[] = {
    {0, 0, kTabStop | BS_DEFPUSHBUTTON, 10, 70, 50, 14, IDOK, WC_BUTTON, "OK"},
    {0, 0, kTabStop | BS_PUSHBUTTON, 65, 70, 50, 14, IDCANCEL, WC_BUTTON, "Cancel"},
    {0, 0, kTabStop, 10, 10, 100, 40, kHolder, testing_support::kTestClass, ""},
};
const DialogTemplate kTemplate = {0,         0,       WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_SETFONT,
                                  0,         0,       130,
                                  90,        nullptr, nullptr,
                                  "Buttons", 8,       0,
                                  0,         1,       "MS Sans Serif",
                                  kItems,    3};

class ButtonDialogTest : public ControlTest {
protected:
    // Returns only after EndDialog, so a test has to queue its steps with AddStep before calling
    // this.
    INT_PTR Run() {
        return DialogBoxIndirectParamA(HINSTANCE(), &kTemplate, HWND(), &RecordingProc,
                                       reinterpret_cast<LPARAM>(&m_record));
    }
    HWND Item(int id) const { return GetDlgItem(m_record.dialog, id); }
    // In screen coordinates, which the host's mouse input takes.
    POINT Centre(HWND hwnd) const {
        RECT r;
        GetClientRect(hwnd, &r);
        return ScreenPoint(hwnd, {r.right / 2, r.bottom / 2});
    }
    // The default frame is black and runs along the outermost pixels, so the corner alone tells it
    // from a plain button's light edge.
    bool WearsDefaultFrame(HWND button) const { return Pixel(button, 0, 0) == RGB(0, 0, 0); }

    Record m_record;
};

TEST_F(ButtonDialogTest, ClickingCancelEndsTheDialog) {
    Host().AddStep([&] { Host().Click(Centre(Item(IDCANCEL))); });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(m_record.commands, (std::vector<int>{IDCANCEL}));
}

TEST_F(ButtonDialogTest, TheDefaultFrameFollowsTheFocusedButton) {
    Host().AddStep([&] {
        EXPECT_EQ(GetFocus(), Item(IDOK));
        EXPECT_TRUE(WearsDefaultFrame(Item(IDOK)));
        EXPECT_FALSE(WearsDefaultFrame(Item(IDCANCEL)));
        // What the key does is checked in the next step, after the dialog's own loop has handled
        // it.
        Host().Key(VK_TAB);
    });
    Host().AddStep([&] {
        EXPECT_EQ(GetFocus(), Item(IDCANCEL));
        EXPECT_TRUE(WearsDefaultFrame(Item(IDCANCEL)));
        EXPECT_FALSE(WearsDefaultFrame(Item(IDOK)));
        Host().Key(VK_TAB);  // The holder, no push button: the frame goes back to OK.
    });
    Host().AddStep([&] {
        EXPECT_TRUE(WearsDefaultFrame(Item(IDOK)));
        EXPECT_FALSE(WearsDefaultFrame(Item(IDCANCEL)));
        // The focus is on the holder, so Enter falls to the default button and Run() returns IDOK.
        Host().Key(VK_RETURN);
    });
    EXPECT_EQ(Run(), IDOK);
}

// The restore repaints the whole dialog and gives the focus back to OK, which
// redraws itself at once; the dialog's later paint must not cover it.
TEST_F(ButtonDialogTest, TheFocusedButtonShowsAfterTheDialogIsRestored) {
    // Filled in by the first step and read by the second, so it must outlive both lambdas; they
    // hold it by reference.
    host::SurfaceId surface = 0;
    Host().AddStep([&] {
        surface = user::HostSurfaceOf(m_record.dialog);
        Host().Post(host::MinimizeEvent{surface, true});
    });
    // A step of its own, so that the minimizing has been handled before the restore is posted.
    Host().AddStep([&] { Host().Post(host::MinimizeEvent{surface, false}); });
    Host().AddStep([&] {
        EXPECT_EQ(GetFocus(), Item(IDOK));
        EXPECT_TRUE(WearsDefaultFrame(Item(IDOK)));
        EXPECT_TRUE(Shows(Item(IDOK), GetSysColor(COLOR_BTNFACE), 3)) << "the face is drawn";
        EndDialog(m_record.dialog, IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
}

TEST_F(ButtonDialogTest, AClickedButtonWearsTheFrameAndEnterClicksIt) {
    // The button stays down until the next step, which looks at the frame during the press.
    Host().AddStep([&] { Host().MouseDown(host::MouseButton::Left, Centre(Item(IDCANCEL))); });
    Host().AddStep([&] {
        EXPECT_TRUE(WearsDefaultFrame(Item(IDCANCEL)));
        Host().MouseMove({0, 0});  // Released away: no click.
        Host().MouseUp(host::MouseButton::Left, {0, 0});
    });
    Host().AddStep([&] {
        EXPECT_TRUE(m_record.commands.empty());
        // The press moved the focus to Cancel and the release elsewhere left it there, so Enter
        // ends the dialog with IDCANCEL and not with the template's default, OK.
        Host().Key(VK_RETURN);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(ButtonDialogTest, EnterOnAButtonInsideAControlClicksThatButton) {
    // The subclass procedure writes here through its data pointer, so the vector has to live until
    // Run() returns.
    std::vector<WPARAM> holderCommands;
    HWND inner;
    Host().AddStep([&] {
        SetWindowSubclass(
            Item(kHolder),
            [](HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR data) -> LRESULT {
                if (m == WM_COMMAND) reinterpret_cast<std::vector<WPARAM>*>(data)->push_back(w);
                return DefSubclassProc(h, m, w, l);
            },
            1, reinterpret_cast<DWORD_PTR>(&holderCommands));
        // The id 2 is also IDCANCEL: a command that went to the dialog instead of the holder would
        // end it with 2 and show up in m_record.
        inner = CreateWindowExA(0, WC_BUTTON, "...", WS_CHILD | WS_VISIBLE, 70, 5, 20, 20, Item(kHolder),
                                HMENU::FromValue(2), HINSTANCE(), nullptr);
        SetFocus(inner);
        Host().Key(VK_RETURN);
    });
    Host().AddStep([&] {
        EXPECT_EQ(holderCommands, (std::vector<WPARAM>{MAKEWPARAM(2, BN_CLICKED)}));
        EXPECT_TRUE(m_record.commands.empty());  // Not the default button.
        Host().Key(VK_SPACE);
    });
    Host().AddStep([&] {
        EXPECT_EQ(holderCommands.size(), 2u);
        EXPECT_EQ(m_record.commands, std::vector<int>{});
        // 9 is no button's id, so the result proves that neither Enter nor Space ended the dialog
        // before this step.
        EndDialog(m_record.dialog, 9);
    });
    EXPECT_EQ(Run(), 9);
}

}  // namespace
}  // namespace control_test
