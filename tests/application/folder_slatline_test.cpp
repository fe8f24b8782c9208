// The demo's browse button end to end: "..." beside the edited row opens the
// folder picker over a folder tree the test makes, and what the user does in
// it reaches the edit; command IDC_ADDITEM appends a row to edit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/slatline_demo_dlg.h"
#include "inplace/ipc_notify.h"
#include "platform/framework/platform.h"
#include "platform/host/headless/headless_host.h"
#include "platform/shell/shell.h"
#include "res/resource.h"
#include "tests/support/temp_folder.h"

namespace {

class FolderSlatlineTest : public ::testing::Test {
protected:
    FolderSlatlineTest() { m_folder = m_temp.Make("picked"); }

    // Runs the demo; each step runs when a loop is idle, the demo's or the
    // browse dialog's.
    void Run(std::vector<std::function<void()>> steps) {
        // DoModal returns only when the demo has ended, so the last step of a test calls
        // EndDialog.
        for (auto& step : steps) m_host.AddStep(std::move(step));
        CSlatlineDemoDlg dialog;
        dialog.DoModal();
    }

    static HWND Demo() { return FindWindowExA(HWND(), HWND(), WC_DIALOG, "Slatline Demo"); }
    static HWND Browser() { return FindWindowExA(HWND(), HWND(), WC_DIALOG, "Browse for Folder"); }
    static HWND List() { return GetDlgItem(Demo(), IDC_DIRLIST); }
    static HWND Edit() { return FindWindowExA(List(), HWND(), WC_EDIT, nullptr); }
    static HWND BrowseButton() { return FindWindowExA(List(), HWND(), WC_BUTTON, nullptr); }
    static std::string TextOf(HWND hwnd) {
        char text[MAX_PATH] = "";
        GetWindowTextA(hwnd, text, sizeof(text));
        return text;
    }
    static std::string Row(int row) {
        char text[MAX_PATH] = "";
        SendMessageA(List(), LB_GETTEXT, row, reinterpret_cast<LPARAM>(text));
        return text;
    }
    // Pixels of the window's area on the screen unlike its top-left one.
    int InkIn(HWND hwnd) const {
        RECT rect;
        GetWindowRect(hwnd, &rect);
        const std::uint32_t background = m_host.ScreenPixel({rect.left, rect.top});
        int ink = 0;
        for (LONG y = rect.top; y < rect.bottom; ++y) {
            for (LONG x = rect.left; x < rect.right; ++x) ink += m_host.ScreenPixel({x, y}) != background;
        }
        return ink;
    }
    static POINT CentreOf(HWND hwnd) {
        RECT rect;
        GetWindowRect(hwnd, &rect);
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

    // Starts editing the first row and clicks "...".
    std::function<void()> EditFirstRow() {
        // The work is wrapped in a function because the list does not exist until Run has made the
        // dialog. Only this is captured, and the handles are looked up when the step runs.
        return [this] {
            RECT rect;
            SendMessageA(List(), LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rect));
            // The item rectangle is in the list's client coordinates and Click wants screen ones.
            // The point is 20 pixels in from the left, at half the height: a row from 0 to 16 is
            // clicked at y = 8.
            POINT point{rect.left + 20, (rect.top + rect.bottom) / 2};
            ClientToScreen(List(), &point);
            m_host.Click(point);
            m_host.Key(VK_F2);
        };
    }
    std::function<void()> ClickBrowse() {
        return [this] {
            // Kept before the picker opens, so that later steps can tell whether the row was
            // changed.
            m_rowBefore = Row(0);
            // A failed ASSERT leaves this step alone, and the steps queued after it still run.
            ASSERT_TRUE(IsWindowVisible(BrowseButton()));
            m_host.Click(CentreOf(BrowseButton()));
        };
    }
    std::function<void()> InBrowser(std::function<void()> act) {
        // Takes act by copy, as the parameter is gone by the time the step runs.
        return [act] {
            ASSERT_TRUE(Browser()) << "the picker is open";
            EXPECT_TRUE(IsWindowEnabled(Demo())) << "the main dialog stays usable";
            act();
        };
    }
    // The selection is sent first and is done when the send returns, so Enter confirms the given
    // folder and not the one the dialog opened with.
    void Choose(const std::string& path) {
        SendMessageA(Browser(), BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(path.c_str()));
        m_host.Key(VK_RETURN);
    }

    host::HeadlessHost m_host;
    framework::Platform m_platform{m_host};
    testing_support::TempFolder m_temp;
    std::string m_folder;
    std::string m_rowBefore;
};

// The path travels in two stages: the picker's answer goes into the edit, and Enter in the edit
// then writes it to the row.
TEST_F(FolderSlatlineTest, AChosenFolderReplacesTheEditedTextAndTheRowStaysInEditingUntilEnter) {
    const std::size_t before = shell::LiveTaskBlocks();
    Run({EditFirstRow(), ClickBrowse(), InBrowser([&] { Choose(m_folder); }),
         [&] {
             EXPECT_FALSE(Browser());
             EXPECT_TRUE(IsWindowVisible(Edit()));
             EXPECT_EQ(GetFocus(), Edit());
             EXPECT_EQ(TextOf(Edit()), m_folder);
             EXPECT_EQ(Row(0), m_rowBefore) << "nothing committed yet";
             // This Enter goes to the edit, as the picker has closed. Its effect on the row is
             // checked in the next step.
             m_host.Key(VK_RETURN);
         },
         [&] {
             EXPECT_EQ(Row(0), m_folder);
             EXPECT_FALSE(IsWindowVisible(Edit()));
             EndDialog(Demo(), IDOK);
         }});
    EXPECT_EQ(shell::LiveTaskBlocks(), before);
}

TEST_F(FolderSlatlineTest, CancelLeavesTheEditedTextAsItWas) {
    Run({EditFirstRow(), ClickBrowse(), InBrowser([&] { m_host.Key(VK_ESCAPE); }), [&] {
             EXPECT_TRUE(IsWindowVisible(Edit()));
             // The edit was filled from the row and nothing was typed, so the row's old text is
             // what it must still hold.
             EXPECT_EQ(TextOf(Edit()), m_rowBefore);
             EndDialog(Demo(), IDOK);
         }});
}

// The picker opens on the desktop, which has no path: its title and a
// status line a person can see are there, OK is unavailable and Enter
// chooses nothing; the edit keeps its text and Enter then keeps the row.
TEST_F(FolderSlatlineTest, ThePickerShowsItsTitleAndStatusLineAndOffersNoOkForTheDesktop) {
    Run({EditFirstRow(), ClickBrowse(), InBrowser([&] {
             EXPECT_EQ(TextOf(GetDlgItem(Browser(), 0x3742)), "\nPlease Select Folder:");
             const HWND status = GetDlgItem(Browser(), 0x3743);
             EXPECT_TRUE(IsWindowVisible(status));
             EXPECT_EQ(TextOf(status), "Desktop");
             EXPECT_GT(InkIn(status), 0) << "the status line draws its text";
             EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Browser(), IDOK)));
             m_host.Key(VK_RETURN);
         }),
         [&] {
             ASSERT_TRUE(Browser()) << "Enter chose the desktop";
             m_host.Key(VK_ESCAPE);
         },
         [&] {
             EXPECT_TRUE(IsWindowVisible(Edit()));
             EXPECT_EQ(TextOf(Edit()), m_rowBefore);
             m_host.Key(VK_RETURN);
         },
         [&] {
             EXPECT_EQ(SendMessageA(List(), LB_GETCOUNT, 0, 0), 3);
             EXPECT_EQ(Row(0), m_rowBefore);
             EndDialog(Demo(), IDOK);
         }});
}

// However the picker closes, the keyboard is the edit's with the caret at
// the end of its text: what the user types next follows the text.
TEST_F(FolderSlatlineTest, AfterThePickerClosesTypingGoesOnAtTheEndOfTheEditedText) {
    enum class Way { Ok, CancelButton, Escape, CloseBox };
    for (const Way way : {Way::Ok, Way::CancelButton, Way::Escape, Way::CloseBox}) {
        std::string expected;
        std::string typed;
        Run({EditFirstRow(), ClickBrowse(), InBrowser([&] {
                 expected = (way == Way::Ok ? m_folder : m_rowBefore) + "/x";
                 switch (way) {
                     case Way::Ok:
                         Choose(m_folder);
                         break;
                     case Way::CancelButton:
                         m_host.Click(CentreOf(GetDlgItem(Browser(), IDCANCEL)));
                         break;
                     case Way::Escape:
                         m_host.Key(VK_ESCAPE);
                         break;
                     case Way::CloseBox:
                         SendMessageA(Browser(), WM_SYSCOMMAND, SC_CLOSE, 0);
                         break;
                 }
             }),
             [&] {
                 ASSERT_FALSE(Browser());
                 m_host.Type("/x");
             },
             [&] {
                 typed = TextOf(Edit());
                 EXPECT_EQ(GetFocus(), Edit());
                 EndDialog(Demo(), IDOK);
             }});
        EXPECT_EQ(typed, expected) << static_cast<int>(way);
    }
}

// After a browse the edit is still open; another program taking the
// keyboard ends it, and the demo's caption shows that it is not in front.
// A click on the demo brings it back and its caption shows it.
TEST_F(FolderSlatlineTest, AfterABrowseTheCaptionLooksInactiveWhileAnotherProgramIsInFront) {
    const auto captionPixel = [&] {
        RECT frame;
        GetWindowRect(Demo(), &frame);
        return m_host.ScreenPixel({frame.right - 60, frame.top + 8});
    };
    const auto rgb = [](COLORREF colour) -> std::uint32_t {
        return (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    };
    Run({EditFirstRow(), ClickBrowse(), InBrowser([&] { m_host.Key(VK_ESCAPE); }),
         [&] {
             EXPECT_EQ(captionPixel(), rgb(GetSysColor(COLOR_ACTIVECAPTION)));
             m_host.SwitchToOtherProgram();
         },
         [&] {
             EXPECT_FALSE(IsWindowVisible(Edit()));
             EXPECT_EQ(captionPixel(), rgb(GetSysColor(COLOR_INACTIVECAPTION)));
             m_host.Click(CentreOf(List()));
         },
         [&] {
             EXPECT_EQ(captionPixel(), rgb(GetSysColor(COLOR_ACTIVECAPTION)));
             EndDialog(Demo(), IDOK);
         }});
}

TEST_F(FolderSlatlineTest, AnEditEndedWhileThePickerWasOpenDropsTheChosenPath) {
    Run({EditFirstRow(), ClickBrowse(), InBrowser([&] {
             // The edit hears that the focus went elsewhere, and the edit ends.
             IPC_NOTIFY notify;
             // The edit's handle marks it as the sender. A focus loss of the button comes with a
             // null handle instead.
             notify.hwndFrom = Edit();
             notify.nCode = IPCN_KILLFOCUS;
             // Sent, not posted: the list has handled it on return, so the edit must be hidden by
             // the next line.
             SendMessageA(List(), WM_IPC_CTRLMSG, 0, reinterpret_cast<LPARAM>(&notify));
             EXPECT_FALSE(IsWindowVisible(Edit()));
             // The picker is still open and confirms a folder, but no row is being edited any more
             // to take it.
             Choose(m_folder);
         }),
         [&] {
             EXPECT_FALSE(IsWindowVisible(Edit()));
             EXPECT_EQ(Row(0), m_rowBefore);
             EndDialog(Demo(), IDOK);
         }});
}

// No picker is opened, so a single step in the demo's loop does everything, and each command is
// handled before its send returns.
TEST_F(FolderSlatlineTest, CommandAddItemAppendsARowAndEditsIt) {
    Run({[&] {
        // The demo starts with three rows, so the appended one has index 3.
        ASSERT_EQ(SendMessageA(List(), LB_GETCOUNT, 0, 0), 3);
        SendMessageA(Demo(), WM_COMMAND, MAKEWPARAM(IDC_ADDITEM, 0), 0);
        EXPECT_EQ(SendMessageA(List(), LB_GETCOUNT, 0, 0), 4);
        EXPECT_EQ(Row(3), "");
        EXPECT_TRUE(IsWindowVisible(Edit()));
        EXPECT_TRUE(IsWindowVisible(BrowseButton()));
        // Again while editing: nothing more, as AddNewItem does.
        SendMessageA(Demo(), WM_COMMAND, MAKEWPARAM(IDC_ADDITEM, 0), 0);
        EXPECT_EQ(SendMessageA(List(), LB_GETCOUNT, 0, 0), 4);
        EndDialog(Demo(), IDOK);
    }});
}

TEST_F(FolderSlatlineTest, CommandAddItemWithEditingSwitchedOffAddsNothing) {
    Run({[&] {
        auto* list = dynamic_cast<CSlatline*>(CWnd::FromHandlePermanent(List()));
        ASSERT_TRUE(list);
        list->m_bAllowEditing = FALSE;
        SendMessageA(Demo(), WM_COMMAND, MAKEWPARAM(IDC_ADDITEM, 0), 0);
        EXPECT_EQ(SendMessageA(List(), LB_GETCOUNT, 0, 0), 3);
        EXPECT_FALSE(IsWindowVisible(Edit()));
        EXPECT_TRUE(IsWindow(Demo())) << "the command ends nothing";
        EndDialog(Demo(), IDOK);
    }});
}

}  // namespace
