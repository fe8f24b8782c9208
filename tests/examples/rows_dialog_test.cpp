// The "Rows" dialog of the example with a main of its own: its template,
// made by the program, gives the control its list box, and the rows OK reads
// outlive the dialog's windows; Cancel keeps the rows it started with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "examples/own_main/rows_dialog.h"
#include "platform/framework/platform.h"
#include "platform/host/headless/headless_host.h"

namespace {

HWND Dialog() { return FindWindowExA(HWND(), HWND(), WC_DIALOG, "Rows"); }

class RowsDialogTest : public ::testing::Test {
protected:
    host::HeadlessHost m_host;
    framework::Platform m_platform{m_host};
};

TEST_F(RowsDialogTest, OkKeepsTheRowsAsTheUserLeftThemAfterTheWindowsAreGone) {
    // Alt+Down on the selected first row, then Enter, which the default OK takes.
    m_host.AddStep([] {
        ASSERT_TRUE(Dialog());
        SendMessageA(GetDlgItem(Dialog(), IDC_ROWS), LB_SETCURSEL, 0, 0);
    });
    m_host.AddStep([this] { m_host.Key(VK_DOWN, host::kAlt); });
    m_host.AddStep([this] { m_host.Key(VK_RETURN); });
    CRowsDlg dialog({"/usr", "/usr/lib", "/tmp"});
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(Dialog());
    EXPECT_EQ(dialog.Rows(), (std::vector<std::string>{"/usr/lib", "/usr", "/tmp"}));
}

TEST_F(RowsDialogTest, CancelLeavesTheRowsItStartedWith) {
    m_host.AddStep([] {
        ASSERT_TRUE(Dialog());
        SendMessageA(GetDlgItem(Dialog(), IDC_ROWS), LB_DELETESTRING, 0, 0);
    });
    m_host.AddStep([this] { m_host.Key(VK_ESCAPE); });
    CRowsDlg dialog({"/usr", "/tmp"});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.Rows(), (std::vector<std::string>{"/usr", "/tmp"}));
}

}  // namespace
