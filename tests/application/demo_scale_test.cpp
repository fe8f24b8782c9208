// The demo dialog on a scaled desktop: at 2 its frame, its controls and its
// text are twice their size at 1, its lines twice as thick, and its pictures
// (the toolbar's strip, the dialog's icon) are the pictures at 1 with every
// pixel a 2 x 2 block. At 1.5 lines and pictures stay as they are at 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/slatline_demo_dlg.h"
#include "platform/framework/platform.h"
#include "platform/host/headless/headless_host.h"
#include "res/resource.h"

namespace {

// Pixels of a screen area, rows top first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

struct Geometry {
    RECT frame{};                 // The dialog's window, at (0,0).
    std::vector<RECT> controls;   // Each control in the dialog's window.
    int labelInk = 0;             // Rows of the Cancel button's label that hold ink.
    std::vector<int> buttonEdge;  // The Cancel button's bottom edge, its lines from the outside in.
    std::vector<int> listBorder;  // The list's top border, likewise.
    Picture strip;                // The toolbar's four buttons, none of them hot.
    Picture icon;                 // The minimised dialog: its icon.
    RECT edit{};                  // The in-place edit on the first row, in the dialog's window.
    RECT browse{};                // Its "..." button.
};

// The widths of the first `count` runs of one colour met going from `from`
// by `step`, a line of an edge each.
std::vector<int> Runs(const host::HeadlessHost& host, POINT from, POINT step, int count) {
    std::vector<int> runs;
    std::uint32_t colour = host.ScreenPixel(from);
    int width = 0;
    for (POINT p = from; static_cast<int>(runs.size()) < count; p.x += step.x, p.y += step.y) {
        const std::uint32_t pixel = host.ScreenPixel(p);
        if (pixel != colour) {
            runs.push_back(width);
            colour = pixel;
            width = 0;
        }
        ++width;
    }
    return runs;
}

std::vector<int> EdgeLines(const host::HeadlessHost& host, HWND window, bool fromBottom) {
    RECT rect;
    GetWindowRect(window, &rect);
    const int middle = (rect.left + rect.right) / 2;
    return fromBottom ? Runs(host, {middle, rect.bottom - 1}, {0, -1}, 2) : Runs(host, {middle, rect.top}, {0, 1}, 2);
}

Picture PictureOf(const host::HeadlessHost& host, const RECT& screen) {
    Picture picture{screen.right - screen.left, screen.bottom - screen.top, {}};
    for (int y = screen.top; y < screen.bottom; ++y)
        for (int x = screen.left; x < screen.right; ++x) picture.pixels.push_back(host.ScreenPixel({x, y}));
    return picture;
}

// The strip's 88 x 20 columns times the scale, flush right and centred in the bar.
RECT StripOnScreen(HWND toolbar, int scale) {
    RECT client;
    GetClientRect(toolbar, &client);
    const int width = 88 * scale, height = 20 * scale;
    POINT topLeft{client.right - width, (client.bottom - height) / 2};
    ClientToScreen(toolbar, &topLeft);
    return {topLeft.x, topLeft.y, topLeft.x + width, topLeft.y + height};
}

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
    HWND window = HWND();
    host.AddStep([&] {
        const HWND dialog = FindWindowExA(HWND(), HWND(), WC_DIALOG, "Slatline Demo");
        window = dialog;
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
        geometry.buttonEdge = EdgeLines(host, GetDlgItem(dialog, IDCANCEL), true);
        geometry.listBorder = EdgeLines(host, GetDlgItem(dialog, IDC_DIRLIST), false);
        geometry.strip = PictureOf(host, StripOnScreen(GetDlgItem(dialog, IDC_DIRCAPTION), static_cast<int>(scale)));
        RECT firstRow;
        const HWND list = GetDlgItem(dialog, IDC_DIRLIST);
        SendMessageA(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&firstRow));
        POINT inRow{firstRow.left + 40, (firstRow.top + firstRow.bottom) / 2};
        ClientToScreen(list, &inRow);
        host.Click(inRow);
        host.Key(VK_F2);
    });
    host.AddStep([&] {
        RECT frame;
        GetWindowRect(window, &frame);
        const HWND list = GetDlgItem(window, IDC_DIRLIST);
        for (auto [rect, className] : {std::pair{&geometry.edit, "Edit"}, std::pair{&geometry.browse, "Button"}}) {
            GetWindowRect(FindWindowExA(list, HWND(), className, nullptr), rect);
            OffsetRect(rect, -frame.left, -frame.top);
        }
        host.Key(VK_ESCAPE);
    });
    host.AddStep([&] { ShowWindow(window, SW_MINIMIZE); });
    host.AddStep([&] {
        RECT icon;
        GetWindowRect(window, &icon);
        geometry.icon = PictureOf(host, icon);
        EndDialog(window, IDOK);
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

// Every pixel of `twice` is the pixel of `once` it covers: nearest-neighbour
// blocks, no blur.
void ExpectBlocks(const Picture& once, const Picture& twice, const char* what) {
    ASSERT_EQ(twice.width, 2 * once.width) << what;
    ASSERT_EQ(twice.height, 2 * once.height) << what;
    int wrong = 0;
    for (int y = 0; y < twice.height; ++y)
        for (int x = 0; x < twice.width; ++x) wrong += twice.At(x, y) != once.At(x / 2, y / 2);
    EXPECT_EQ(wrong, 0) << what << ": pixels that are not their 1x pixel's block";
}

// Colours in a picture: a flat picture would pass a block comparison too.
std::size_t Colours(const Picture& picture) {
    std::vector<std::uint32_t> sorted = picture.pixels;
    std::sort(sorted.begin(), sorted.end());
    return static_cast<std::size_t>(std::unique(sorted.begin(), sorted.end()) - sorted.begin());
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
    EXPECT_EQ(once.buttonEdge, (std::vector<int>{1, 1})) << "a raised edge: two lines";
    EXPECT_EQ(twice.buttonEdge, (std::vector<int>{2, 2})) << "the button's edge: lines twice as thick";
    EXPECT_EQ(once.listBorder, (std::vector<int>{1, 1})) << "a sunken edge: two lines";
    EXPECT_EQ(twice.listBorder, (std::vector<int>{2, 2})) << "the list's border: lines twice as thick";
    ASSERT_GT(once.browse.right - once.browse.left, 20) << "F2 shows the edit and its button";
    ExpectTwice(once.edit, twice.edit, "the in-place edit");
    ExpectTwice(once.browse, twice.browse, "the browse button");
    EXPECT_GE(Colours(once.strip), 4u) << "the strip is drawn";
    ExpectBlocks(once.strip, twice.strip, "the toolbar's strip");
    EXPECT_GE(Colours(once.icon), 3u) << "the icon is drawn";
    ExpectBlocks(once.icon, twice.icon, "the dialog's icon");
}

TEST(DemoScale, AtOneAndAHalfThePicturesAndLinesStayAtTheirSize) {
    const Geometry once = MeasureAt(1.0);
    const Geometry half = MeasureAt(1.5);
    EXPECT_EQ(half.buttonEdge, once.buttonEdge);
    EXPECT_EQ(half.listBorder, once.listBorder);
    EXPECT_EQ(half.strip.pixels, once.strip.pixels);
    EXPECT_EQ(half.icon.pixels, once.icon.pixels);
}

}  // namespace
