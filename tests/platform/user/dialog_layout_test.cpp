// Dialogs from templates: the font, the base units it gives, the frame's
// size and place, and each control at the pixels its dialog units name.
#include <cstring>

#include "tests/platform/user/dialog_fixture.h"

namespace dialog_test {
namespace {

// The base units measured here on their own: an 8-point face at 96 dpi, the
// rounded mean width of the 52 letters, and the cell height.
SIZE ExpectedBaseUnits(LPCSTR face, int points) {
    LOGFONTA windowSpec;
    // A negative height asks for the character height without internal leading, not the cell
    // height. At 96 dpi, 8 points come to 8 * 96 / 72 = 10.67, which MulDiv rounds to 11, so
    // lfHeight is -11.
    windowSpec.lfHeight = -MulDiv(points, 96, 72);
    std::strncpy(windowSpec.lfFaceName, face, LF_FACESIZE - 1);
    HFONT font = CreateFontIndirectA(&windowSpec);
    HDC dc = CreateCompatibleDC(HDC());
    HGDIOBJ old = SelectObject(dc, font);
    const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE extent;
    GetTextExtentPoint32A(dc, letters, 52, &extent);
    TEXTMETRICA metrics;
    GetTextMetricsA(dc, &metrics);
    // The font has to leave the DC before it is deleted: a font still selected into a DC must not
    // be destroyed.
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(font);
    // Adding 26, half of 52, rounds the mean width to the nearest pixel instead of cutting it off:
    // a run of 339 pixels gives 365 / 52 = 7, where plain division gives 6. The height is the
    // font's own cell height and needs no rounding.
    return SIZE{(extent.cx + 26) / 52, metrics.tmHeight};
}

// GetWindowRect answers in screen coordinates. Passing the RECT to MapWindowPoints as two POINTs,
// with a null source window standing for the screen, moves both corners into the dialog's client
// coordinates, the space in which Pixels gives its results.
RECT RectInDialog(HWND dialog, HWND control) {
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(HWND(), dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Each edge is scaled and rounded by itself; the size is not scaled and then added. With a unit
// height of 13, y = 204 and cy = 14 give a top of 331.5, rounded to 332, and a bottom of 354.25,
// rounded to 354. That is 22 pixels high, while 14 units scaled alone would give 23 and put the
// bottom edge one pixel off.
RECT Pixels(SIZE units, int x, int y, int cx, int cy) {
    return RECT{MulDiv(x, units.cx, 4), MulDiv(y, units.cy, 8), MulDiv(x + cx, units.cx, 4),
                MulDiv(y + cy, units.cy, 8)};
}

class DialogLayoutTest : public DialogTest {};

TEST_F(DialogLayoutTest, ControlsSitWhereTheirDialogUnitsSay) {
    TemplateBuilder builder(257, 225, WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT);
    builder.Add(kPushButton, IDOK, kTabButton | kDefault, 76, 204, 50, 14, "OK")
        .Add(kPushButton, IDCANCEL, kTabButton, 131, 204, 50, 14, "Cancel")
        .Add(kEditBox, 1000, kTabButton, 34, 32, 189, 157)
        .Add(kLabel, 1009, WS_CHILD | WS_VISIBLE, 34, 15, 189, 17, "Directories:");
    HWND dialog = CreateModeless(builder);
    ASSERT_TRUE(dialog);

    // Measured from the font directly and not asked of the dialog, so a wrong base unit in the
    // dialog cannot cancel itself out in the comparison.
    const SIZE units = ExpectedBaseUnits("MS Sans Serif", 8);
    RECT client;
    GetClientRect(dialog, &client);
    // The template's width and height name the client area; caption and frame come on top of them.
    EXPECT_EQ(client.right, MulDiv(257, units.cx, 4));
    EXPECT_EQ(client.bottom, MulDiv(225, units.cy, 8));

    struct Expected {
        int id, x, y, cx, cy;
    };
    for (const Expected& e : {Expected{IDOK, 76, 204, 50, 14}, Expected{IDCANCEL, 131, 204, 50, 14},
                              Expected{1000, 34, 32, 189, 157}, Expected{1009, 34, 15, 189, 17}}) {
        HWND control = GetDlgItem(dialog, e.id);
        ASSERT_TRUE(control) << e.id;
        EXPECT_EQ(RectInDialog(dialog, control), Pixels(units, e.x, e.y, e.cx, e.cy)) << e.id;
        // MapDialogRect takes edges, not a position and a size, and converts the rectangle in
        // place. Its answer must agree with the pixels at which the control was really created.
        RECT mapped{e.x, e.y, e.x + e.cx, e.y + e.cy};
        MapDialogRect(dialog, &mapped);
        EXPECT_EQ(mapped, Pixels(units, e.x, e.y, e.cx, e.cy)) << e.id;
    }
}

TEST_F(DialogLayoutTest, ControlsShareTheDialogFontAndTheFontGoesWithTheDialog) {
    TemplateBuilder builder;
    builder.Add(kPushButton, IDOK, kTabButton, 10, 10, 50, 14, "OK");
    // Counted after the template is built but before the dialog exists, so the difference seen
    // below belongs to the dialog alone.
    const std::size_t before = gdi::Engine::Current().LiveObjectCount();
    HWND dialog = CreateModeless(builder);
    const LRESULT font = SendMessageA(dialog, WM_GETFONT, 0, 0);
    EXPECT_NE(font, 0);
    // The very same handle, not merely an equal font: the control borrows the dialog's font.
    EXPECT_EQ(SendMessageA(GetDlgItem(dialog, IDOK), WM_GETFONT, 0, 0), font);
    EXPECT_GT(gdi::Engine::Current().LiveObjectCount(), before);
    DestroyWindow(dialog);
    // Exact equality is the point here: one GDI object left behind by the dialog or its button
    // would fail the test.
    EXPECT_EQ(gdi::Engine::Current().LiveObjectCount(), before);
}

TEST_F(DialogLayoutTest, WithoutSetFontTheSystemFontGivesTheUnits) {
    TemplateBuilder builder(100, 80, WS_POPUP | WS_CAPTION);
    HWND dialog = CreateModeless(builder);
    // The low word holds the width unit and the high word the height unit. The 100 x 80 template
    // must therefore be 25 width units by 10 height units in pixels.
    const LONG units = GetDialogBaseUnits();
    RECT client;
    GetClientRect(dialog, &client);
    EXPECT_EQ(client.right, MulDiv(100, LOWORD(units), 4));
    EXPECT_EQ(client.bottom, MulDiv(80, HIWORD(units), 8));
}

TEST_F(DialogLayoutTest, FrameIsTheClientSizePlusTheFrame) {
    TemplateBuilder builder(120, 60, WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT);
    HWND dialog = CreateModeless(builder);
    RECT client, window;
    GetClientRect(dialog, &client);
    GetWindowRect(dialog, &window);
    RECT expected = client;
    AdjustWindowRectEx(&expected, WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT, FALSE, 0);
    // Only sizes are compared: the client rectangle starts at 0, 0, while the window rectangle is
    // in screen coordinates.
    EXPECT_EQ(window.right - window.left, expected.right - expected.left);
    EXPECT_EQ(window.bottom - window.top, expected.bottom - expected.top);
}

TEST_F(DialogLayoutTest, AnUnownedDialogAtZeroIsCentredOnTheScreen) {
    TemplateBuilder builder(150, 100);
    HWND dialog = CreateModeless(builder);
    RECT window;
    GetWindowRect(dialog, &window);
    const SIZE screen = Host().ScreenSize();
    // left + right is twice the window's centre, so it is held against the full screen width
    // without halving. The tolerance covers an odd leftover pixel: a 301-pixel window on a
    // 1024-pixel screen may span 361 to 662, a sum of 1023.
    EXPECT_LE(std::abs((window.left + window.right) - screen.cx), 1);
    EXPECT_LE(std::abs((window.top + window.bottom) - screen.cy), 1);
}

TEST_F(DialogLayoutTest, ATopLevelDialogIsKeptOnTheWorkArea) {
    // A panel takes the top 30 pixels of the 1024 x 768 screen.
    const RECT work{0, 30, 1024, 768};
    Host().SetWorkArea(work);
    struct Case {
        const char* what;
        short x, y, cx, cy;  // Dialog units; x = y = 0 centres.
        // True where that window edge must coincide exactly with the edge of the work area; false
        // means that it must not.
        bool leftAtWork, topAtWork, rightAtWork, bottomAtWork;
    } cases[] = {
        {"centred", 0, 0, 150, 100, false, false, false, false},
        {"sticking out right and below", 600, 600, 150, 100, false, false, true, true},
        {"above and left of the area", -40, -40, 150, 100, true, true, false, false},
        {"larger than the area", 0, 0, 900, 900, true, true, false, false},
    };
    for (const Case& c : cases) {
        TemplateBuilder builder(c.cx, c.cy);
        // The position is set only when it is not zero, so the other cases keep the template's
        // default and are centred.
        if (c.x || c.y) builder.At(c.x, c.y);
        HWND dialog = CreateModeless(builder);
        RECT window;
        GetWindowRect(dialog, &window);
        EXPECT_GE(window.left, work.left) << c.what;
        EXPECT_GE(window.top, work.top) << c.what;  // The caption is never off the area.
        EXPECT_EQ(window.left == work.left, c.leftAtWork) << c.what;
        EXPECT_EQ(window.top == work.top, c.topAtWork) << c.what;
        EXPECT_EQ(window.right == work.right, c.rightAtWork) << c.what;
        EXPECT_EQ(window.bottom == work.bottom, c.bottomAtWork) << c.what;
        // The oversized dialog is left out: held at the left and top edges, it runs past the right
        // one and cannot be centred. For the centred case the sum must be near 30 + 768 = 798;
        // centring on the whole screen would give about 768 and fail.
        if (!c.x && !c.y && window.right < work.right) {  // Centred on the area, not the screen.
            EXPECT_LE(std::abs((window.top + window.bottom) - (work.top + work.bottom)), 1) << c.what;
        }
        DestroyWindow(dialog);
    }
}

TEST_F(DialogLayoutTest, AnOwnedDialogSitsRelativeToItsOwnersClientArea) {
    HWND owner = CreateTopLevel({50, 40, 450, 340});
    TemplateBuilder builder(100, 50);
    builder.At(20, 16);
    HWND dialog = CreateModeless(builder, owner);
    const SIZE units = ExpectedBaseUnits("MS Sans Serif", 8);
    // The template position scales like a control's: 20 / 4 is five width units and 16 / 8 two
    // height units. ClientToScreen then adds the owner's client origin, which lies inside its
    // frame and below any caption.
    POINT origin{MulDiv(20, units.cx, 4), MulDiv(16, units.cy, 8)};
    ClientToScreen(owner, &origin);
    RECT window;
    GetWindowRect(dialog, &window);
    EXPECT_EQ(window.left, origin.x);
    EXPECT_EQ(window.top, origin.y);
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), owner);
}

TEST_F(DialogLayoutTest, AControlThatCannotBeMadeFailsTheDialog) {
    TemplateBuilder builder;
    // The good button comes first, so the failure strikes when the dialog and one control have
    // already been asked for.
    builder.Add(kPushButton, IDOK, kTabButton, 10, 10, 50, 14, "OK").Add("NoSuchClass", 5, WS_CHILD, 0, 0, 1, 1);
    EXPECT_FALSE(CreateDialogIndirectParamA(HINSTANCE(), builder.Get(), HWND(), &RecordingDialogProc,
                                            reinterpret_cast<LPARAM>(&m_record)));
    // The half-built dialog must be gone as well: no top-level window of the dialog class may
    // remain.
    EXPECT_FALSE(FindWindowExA(HWND(), HWND(), WC_DIALOG, nullptr));
    EXPECT_FALSE(CreateDialogIndirectParamA(HINSTANCE(), nullptr, HWND(), nullptr, 0));
}

TEST_F(DialogLayoutTest, InitDialogNamesTheFirstTabStopAndFocusesIt) {
    TemplateBuilder builder(200, 120, WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_SETFONT);
    // The label is no tab stop and button 51 is disabled, so edit box 52 is the first control that
    // can take the focus.
    builder.Add(kLabel, 50, WS_CHILD | WS_VISIBLE, 5, 5, 50, 8, "&Name")
        .Add(kPushButton, 51, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_DISABLED, 5, 20, 50, 14)
        .Add(kEditBox, 52, kTabButton, 5, 40, 50, 14)
        .Add(kPushButton, IDOK, kTabButton | kDefault, 5, 60, 50, 14);
    HWND dialog = CreateModeless(builder);
    EXPECT_EQ(m_record.initFocus, GetDlgItem(dialog, 52));
    EXPECT_EQ(IdOfFocus(), 52);
    EXPECT_TRUE(IsWindowVisible(dialog));
    // The default button is independent of the focus: the low word names IDOK although the edit
    // box has the focus, and the high word carries the DC_HASDEFID mark.
    EXPECT_EQ(SendMessageA(dialog, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
}

TEST_F(DialogLayoutTest, InitDialogAnsweringFalseLeavesTheFocusAlone) {
    // Must be set before the dialog is created, since WM_INITDIALOG is sent during creation.
    m_record.initAnswer = FALSE;
    TemplateBuilder builder;
    builder.Add(kPushButton, IDOK, kTabButton, 5, 60, 50, 14);
    HWND dialog = CreateModeless(builder);
    EXPECT_NE(GetFocus(), GetDlgItem(dialog, IDOK));
    EXPECT_FALSE(IsWindowVisible(dialog));  // No WS_VISIBLE in the template.
}

}  // namespace
}  // namespace dialog_test
