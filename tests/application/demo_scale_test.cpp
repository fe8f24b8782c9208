// The demo dialog on a scaled desktop: at 2 its frame, its controls and its
// text are twice their size at 1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "app/slatline_demo_dlg.h"
#include "platform/framework/platform.h"
#include "platform/host/headless/headless_host.h"
#include "res/resource.h"

namespace {

struct Geometry {
    RECT frame{};                // The dialog's window, at (0,0).
    std::vector<RECT> controls;  // Each control in the dialog's window.
    int labelInk = 0;            // Rows of the Cancel button's label that hold ink.
};

// Rows inside the button's face where some pixel is near black: the label's.
int InkRows(const host::HeadlessHost& host, HWND button) {
    RECT rect;
    GetWindowRect(button, &rect);
    const int inset = GetSystemMetrics(SM_CXEDGE) * 2;
    InflateRect(&rect, -inset, -inset);
    int rows = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            const std::uint32_t pixel = host.ScreenPixel({x, y});
            if ((pixel & 0xFF) < 0x40 && ((pixel >> 8) & 0xFF) < 0x40 && ((pixel >> 16) & 0xFF) < 0x40) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

Geometry MeasureAt(double scale) {
    host::HeadlessHost host({2048, 1536});
    host.SetDesktopScale(scale);
    framework::Platform platform{host};
    Geometry geometry;
    host.AddStep([&] {
        const HWND dialog = FindWindowExA(HWND(), HWND(), WC_DIALOG, "Slatline Demo");
        RECT frame;
        GetWindowRect(dialog, &frame);
        geometry.frame = {0, 0, frame.right - frame.left, frame.bottom - frame.top};
        for (int id : {IDOK, IDCANCEL, static_cast<int>(IDC_DIRLIST), static_cast<int>(IDC_DIRCAPTION)}) {
            RECT rect;
            GetWindowRect(GetDlgItem(dialog, id), &rect);
            OffsetRect(&rect, -frame.left, -frame.top);
            geometry.controls.push_back(rect);
        }
        geometry.labelInk = InkRows(host, GetDlgItem(dialog, IDCANCEL));
        EndDialog(dialog, IDOK);
    });
    CSlatlineDemoDlg dialog;
    dialog.DoModal();
    return geometry;
}

void ExpectTwice(const RECT& once, const RECT& twice, const char* what) {
    EXPECT_LE(std::abs(twice.left - 2 * once.left), 1) << what;
    EXPECT_LE(std::abs(twice.top - 2 * once.top), 1) << what;
    EXPECT_LE(std::abs(twice.right - 2 * once.right), 1) << what;
    EXPECT_LE(std::abs(twice.bottom - 2 * once.bottom), 1) << what;
}

TEST(DemoScale, AtTwoTheDialogAndItsTextAreTwiceTheirSize) {
    const Geometry once = MeasureAt(1.0);
    const Geometry twice = MeasureAt(2.0);
    ExpectTwice(once.frame, twice.frame, "the dialog's frame");
    ASSERT_EQ(once.controls.size(), twice.controls.size());
    for (std::size_t i = 0; i < once.controls.size(); ++i)
        ExpectTwice(once.controls[i], twice.controls[i], "a control");
    ASSERT_GT(once.labelInk, 4) << "the label is drawn";
    EXPECT_GE(twice.labelInk, 2 * once.labelInk - 1) << "text is drawn at the larger size";
    EXPECT_LE(twice.labelInk, 2 * once.labelInk + 1);
}

}  // namespace
