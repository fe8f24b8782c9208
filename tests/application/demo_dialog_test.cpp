// The demo dialog as a person meets it: its controls where the template puts
// them, the three folder rows, OK and Cancel, and the icon while minimised.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "app/slatline_demo_dlg.h"
#include "inplace/in_place_edit.h"
#include "platform/framework/platform.h"
#include "platform/host/headless/headless_host.h"
#include "platform/shell/system_folders.h"
#include "res/resource.h"

namespace {

// Drives the dialog through a headless host with simulated clicks and keys, then reads back
// windows, texts and screen pixels. Run queues its steps before the modal loop starts, and each
// runs once the dialog is idle, so the effect of input sent in one step is checked in the next.
// The last step has to end the dialog, by EndDialog or by input, for DoModal to return. The host
// lives for the whole test, while each Run makes a new dialog, so a test can run several cases in
// turn.
class DemoDialogTest : public ::testing::Test {
protected:
    explicit DemoDialogTest(SIZE screen = {1024, 768}) : m_host(screen) {}

    // Runs the dialog; each step runs when the dialog is idle, with `dialog`
    // being the dialog window.
    INT_PTR Run(std::vector<std::function<void(HWND dialog)>> steps) {
        for (auto& step : steps) {
            // The dialog does not exist yet when the steps are queued, so its window is looked up
            // when the step runs.
            m_host.AddStep([this, step = std::move(step)] { step(DialogWindow()); });
        }
        CSlatlineDemoDlg dialog;
        return dialog.DoModal();
    }

    // Finds the dialog by its class and caption among the top-level windows, and answers a null
    // handle when there is none.
    HWND DialogWindow() const { return FindWindowExA(HWND(), HWND(), WC_DIALOG, "Slatline Demo"); }

    // Clicks a row and presses F2, as a person starts an edit.
    void EditRow(HWND dialog, int row) {
        const HWND list = GetDlgItem(dialog, IDC_DIRLIST);
        RECT rect;
        SendMessageA(list, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&rect));
        // A point 20 pixels in from the row's left end and halfway down it. The list gives the
        // rectangle in its own client coordinates, while the host clicks in screen coordinates,
        // hence the conversion.
        POINT point{rect.left + 20, (rect.top + rect.bottom) / 2};
        ClientToScreen(list, &point);
        // The click and the key take effect only after the current step, so callers look for the
        // edit in their next one.
        m_host.Click(point);
        m_host.Key(VK_F2);
    }

    // The edit is over, its text kept in the row, the focus back on the list.
    static void ExpectEditEndedWithRow(HWND dialog, int row, const char* expected) {
        const HWND list = GetDlgItem(dialog, IDC_DIRLIST);
        char text[MAX_PATH] = {};
        SendMessageA(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text));
        EXPECT_STREQ(text, expected);
        // An edit that was destroyed and one that was only hidden both pass: the first is not
        // found, and a null handle is not visible.
        EXPECT_FALSE(IsWindowVisible(FindWindowExA(list, HWND(), WC_EDIT, nullptr)));
        EXPECT_EQ(GetFocus(), list);
    }

    // The point comes by value, so the caller's own stays in client coordinates.
    POINT ScreenOf(HWND hwnd, POINT client) const {
        ClientToScreen(hwnd, &client);
        return client;
    }

    POINT CentreOf(HWND control) const {
        RECT rect;
        GetWindowRect(control, &rect);
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

    // The platform is built on the host, so the host is declared first: it is constructed before
    // the platform and destroyed after it.
    host::HeadlessHost m_host;
    framework::Platform m_platform{m_host};
};

TEST_F(DemoDialogTest, ControlsStandWhereTheTemplatesDialogUnitsPutThem) {
    struct Expected {
        int id;
        RECT units;
        const char* text;
    };
    // The rectangles hold edges where the template holds a place and a size: OK at 76, 204 with 50
    // by 14 ends at 126, 218.
    const Expected controls[] = {
        {IDOK, {76, 204, 126, 218}, "OK"},
        {IDCANCEL, {131, 204, 181, 218}, "Cancel"},
        {static_cast<int>(IDC_DIRLIST), {34, 32, 223, 189}, ""},
        {static_cast<int>(IDC_DIRCAPTION), {34, 15, 223, 32}, "Directories:"},
    };
    Run({[&](HWND dialog) {
        char caption[64] = {};
        GetWindowTextA(dialog, caption, sizeof caption);
        EXPECT_STREQ(caption, "Slatline Demo");
        RECT client;
        GetClientRect(dialog, &client);
        // The template's size is that of the client area, without frame and caption, so it is
        // compared with the client rectangle once turned into pixels.
        RECT size = {0, 0, 257, 225};
        MapDialogRect(dialog, &size);
        EXPECT_EQ(client.right, size.right);
        EXPECT_EQ(client.bottom, size.bottom);
        for (const Expected& control : controls) {
            const HWND hwnd = GetDlgItem(dialog, control.id);
            ASSERT_TRUE(hwnd) << control.id;
            RECT expected = control.units;
            MapDialogRect(dialog, &expected);
            RECT actual;
            GetWindowRect(hwnd, &actual);
            // A rectangle is mapped as its two corner points, from the screen to the dialog's
            // client area, where the template's coordinates count.
            MapWindowPoints(HWND(), dialog, reinterpret_cast<POINT*>(&actual), 2);
            EXPECT_EQ(actual, expected) << control.id;
            char text[64] = {};
            GetWindowTextA(hwnd, text, sizeof text);
            // The list box has no caption of its own to compare; its rows have their own test.
            if (control.id != static_cast<int>(IDC_DIRLIST)) {
                EXPECT_STREQ(text, control.text);
            }
        }
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDOK)) << "the first tab stop has the focus";
        EndDialog(dialog, IDOK);
    }});
}

TEST_F(DemoDialogTest, TheListStartsWithTheThreeFolderRowsInOrder) {
    // The expected texts are asked from the system folder functions and not written out, so the
    // test holds wherever those folders are.
    char root[MAX_PATH], system[MAX_PATH], temporary[MAX_PATH];
    GetWindowsDirectoryA(root, MAX_PATH);
    GetSystemDirectoryA(system, MAX_PATH);
    GetTempPathA(MAX_PATH, temporary);
    EXPECT_EQ(std::string(temporary).back(), '/') << "the temporary folder keeps its trailing separator";
    Run({[&](HWND dialog) {
        const HWND list = GetDlgItem(dialog, IDC_DIRLIST);
        ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 3);
        const char* expected[] = {root, system, temporary};
        for (int row = 0; row < 3; ++row) {
            // Cleared for each row, so a failed read shows up as an empty text and not as the row
            // before.
            char text[MAX_PATH] = {};
            SendMessageA(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text));
            EXPECT_STREQ(text, expected[row]) << row;
            EXPECT_EQ(SendMessageA(list, LB_GETITEMDATA, row, 0), 0) << "no row is a placeholder";
        }
        EndDialog(dialog, IDOK);
    }});
}

TEST_F(DemoDialogTest, OkCancelEscapeAndTheCloseBoxEachEndTheDialog) {
    struct Case {
        const char* how;
        std::function<void(HWND)> end;
        INT_PTR result;
    };
    // Each case gets a dialog of its own and is its only step, so the input in it has to end the
    // dialog without help from EndDialog.
    const Case cases[] = {
        {"OK", [&](HWND d) { m_host.Click(CentreOf(GetDlgItem(d, IDOK))); }, IDOK},
        {"Cancel", [&](HWND d) { m_host.Click(CentreOf(GetDlgItem(d, IDCANCEL))); }, IDCANCEL},
        {"Escape", [&](HWND) { m_host.Key(VK_ESCAPE); }, IDCANCEL},
        {"Enter", [&](HWND) { m_host.Key(VK_RETURN); }, IDOK},
        {"close box", [&](HWND) { m_host.Post(host::CloseEvent{m_host.ZOrder().front()}); }, IDCANCEL},
        {"the window menu's Close",
         [&](HWND) {
             // Alt and Space open the window menu, which is there only after this step, so the
             // letter waits for another step. The letter c is the mnemonic of Close.
             m_host.Key(VK_SPACE, host::kAlt);
             m_host.AddStep([&] { m_host.Type("c"); });
         },
         IDCANCEL},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run({c.end}), c.result) << c.how;
        // An empty Z order also matters for the next case: the close box case takes the front
        // surface to be its own dialog.
        EXPECT_EQ(m_host.ZOrder().size(), 0u) << c.how << ": the dialog's window is gone";
    }
}

TEST_F(DemoDialogTest, TheWindowMenusMoveTakesTheArrowKeysAndLeavesTheDialogWorking) {
    RECT before{}, after{};
    HWND focusBefore, focusAfter;
    Run({[&](HWND dialog) {
        GetWindowRect(dialog, &before);
        focusBefore = GetFocus();
        m_host.Key(VK_SPACE, host::kAlt);
        m_host.AddStep([&] { m_host.Type("m"); });
        m_host.AddStep([&] {
            // The move's own loop takes these keys: two steps left, one up, and Enter to keep the
            // place. Enter must not get through to the dialog, where it would mean OK.
            for (unsigned key : {VK_LEFT, VK_LEFT, VK_UP, VK_RETURN}) m_host.Key(key);
        });
        // The handle is captured by value because it is a parameter of the outer step, which has
        // returned by the time this one runs. The other captures refer to variables of the test,
        // which outlive the run.
        m_host.AddStep([&, dialog] {
            GetWindowRect(dialog, &after);
            focusAfter = GetFocus();
            // Escape must end the dialog now, which shows that it takes keys again after the move.
            m_host.Key(VK_ESCAPE);
        });
    }});
    // Two presses to the left at 8 pixels each make 16, and one upwards makes 8.
    EXPECT_EQ(after.left, before.left - 16);
    EXPECT_EQ(after.top, before.top - 8);
    EXPECT_EQ(after.right - after.left, before.right - before.left);
    EXPECT_TRUE(focusBefore);
    EXPECT_EQ(focusAfter, focusBefore) << "the focus stays through the menu and the move";
}

// A desktop that keeps the dialog where it is when its caption is dragged
// (a window manager that moves windows only by a drag of its own): the
// dialog follows the desktop before the input taken with the drag, so a
// click right after it lands on the OK button where the screen shows it.
TEST_F(DemoDialogTest, ACaptionDragTheDesktopKeepsInPlaceLeavesClicksOnWhatTheScreenShows) {
    m_host.KeepWindowsInPlace(true);
    const INT_PTR result = Run({[&](HWND dialog) {
        RECT before;
        GetWindowRect(dialog, &before);
        RECT ok;
        GetWindowRect(GetDlgItem(dialog, IDOK), &ok);
        const POINT caption{before.left + 150, before.top + 10};
        ASSERT_EQ(SendMessageA(dialog, WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y)), HTCAPTION);
        m_host.MouseMove(caption);
        m_host.MouseDown(host::MouseButton::Left, caption);
        for (int step = 1; step <= 4; ++step) m_host.MouseMove({caption.x - 60 * step, caption.y - 40 * step});
        m_host.MouseUp(host::MouseButton::Left, {caption.x - 240, caption.y - 160});
        m_host.Click({(ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2});
    }});
    EXPECT_EQ(result, IDOK) << "the click after the drag missed the OK button";
}

// Runs the same dialog on a screen of 400 by 300, which is narrower than the dialog.
class DemoOnASmallScreenTest : public DemoDialogTest {
protected:
    DemoOnASmallScreenTest() : DemoDialogTest({400, 300}) {}
};

// The dialog is larger than the screen: it keeps its top-left corner on it,
// so its caption is within reach; dragging the caption then brings the
// close box onto the screen, and the close box closes.
TEST_F(DemoOnASmallScreenTest, TheCaptionStaysOnTheScreenAndADragBringsTheCloseBoxIntoReach) {
    // The middle of the caption's height: past the frame at the window's top, then half a caption
    // down.
    const auto captionY = [](const RECT& window) {
        return window.top + GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    };
    // Looks for the close box by asking the dialog's own hit test along the caption, from the
    // right end leftwards and only where the screen reaches. Answers nothing when no point on the
    // screen hits it.
    const auto closeBoxOnScreen = [&](HWND dialog) -> std::optional<POINT> {
        RECT window;
        GetWindowRect(dialog, &window);
        // Right edges are exclusive, so the last column tried first is one less: 399 when the
        // window reaches past the screen.
        for (int x = std::min<int>(window.right, 400) - 1; x >= 0; --x) {
            if (SendMessageA(dialog, WM_NCHITTEST, 0, MAKELPARAM(x, captionY(window))) == HTCLOSE)
                return POINT{x, captionY(window)};
        }
        return std::nullopt;
    };
    int width = 0;
    const INT_PTR result =
        Run({[&](HWND dialog) {
                 RECT window;
                 GetWindowRect(dialog, &window);
                 EXPECT_EQ(window.left, 0);
                 EXPECT_EQ(window.top, 0);
                 width = window.right - window.left;
                 // On a dialog that fitted, the drag below would prove nothing, so the width is
                 // checked first.
                 ASSERT_GT(width, 400) << "the dialog fits: nothing to show here";
                 EXPECT_EQ(SendMessageA(dialog, WM_NCHITTEST, 0, MAKELPARAM(100, captionY(window))), HTCAPTION);
                 m_host.MouseMove({100, captionY(window)});
                 m_host.MouseDown(host::MouseButton::Left, {100, captionY(window)});
                 // The drag goes left by the part that sticks out and 40 pixels more. For a width
                 // of 480 the pointer goes from 100 to -20, so the window moves by 120 and its
                 // right edge comes to 360, inside the 400 of the screen.
                 m_host.MouseMove({100 - (width - 400) - 40, captionY(window)});
                 m_host.MouseUp(host::MouseButton::Left, {100 - (width - 400) - 40, captionY(window)});
             },
             [&](HWND dialog) {
                 const std::optional<POINT> closeBox = closeBoxOnScreen(dialog);
                 ASSERT_TRUE(closeBox) << "the drag brought no close box onto the screen";
                 m_host.Click(*closeBox);
             }});
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(m_host.ZOrder().size(), 0u);
}

TEST_F(DemoDialogTest, TheMinimisedDialogShowsItsIconCentredRoundingTowardZero) {
    // The icon is 32 x 32; its picture has a black frame pixel at (1, 3)
    // with navy to its right at (2, 3).
    struct Case {
        int size;
        int offset;  // Where the icon's corner lands, in x and in y.
    };
    // The offsets fit (size - 32 + 1) / 2 in whole numbers: 32 gives 1 / 2 = 0, 33 gives 2 / 2 =
    // 1, and 30 gives -1 / 2 = 0, where rounding down would give -1. The size below the icon's own
    // is the case that tells the two roundings apart.
    const Case cases[] = {{32, 0}, {33, 1}, {30, 0}};
    for (const Case& c : cases) {
        Run({[&](HWND) {
                 // The minimise request comes from the host, as from a desktop, and takes effect
                 // before the next step.
                 m_host.Post(host::MinimizeEvent{m_host.ZOrder().front(), true});
             },
             [&](HWND dialog) {
                 ASSERT_TRUE(IsIconic(dialog));
                 // Minimising gives the window the system's icon size, so the size under test is
                 // set afterwards, and the whole area is invalidated to have the icon drawn for it
                 // before the pixels are read.
                 SetWindowPos(dialog, HWND(), 0, 0, c.size, c.size, SWP_NOMOVE | SWP_NOZORDER);
                 InvalidateRect(dialog, nullptr, TRUE);
             },
             [&](HWND dialog) {
                 RECT client;
                 GetClientRect(dialog, &client);
                 ASSERT_EQ(client.right, c.size);
                 POINT frame{c.offset + 1, c.offset + 3}, caption{c.offset + 2, c.offset + 3};
                 ClientToScreen(dialog, &frame);
                 ClientToScreen(dialog, &caption);
                 // Pixels are read from the screen as red, green and blue from the high byte down,
                 // so navy is 0x000080.
                 EXPECT_EQ(m_host.ScreenPixel(frame), 0x000000u) << c.size;
                 EXPECT_EQ(m_host.ScreenPixel(caption), 0x000080u) << c.size;
                 EXPECT_NE(SendMessageA(dialog, WM_QUERYDRAGICON, 0, 0), 0) << "dragging shows the icon";
                 EndDialog(dialog, IDCANCEL);
             }});
    }
}

// Tab moves the focus out of the edit as anywhere in a dialog; the edit's
// loss of focus ends the edit, whose end hands the focus back to the list.
// The dialog's own Enter and Escape (OK and Cancel) never see the keys the
// in-place edit takes: each ends the edit, and the dialog stays.
TEST_F(DemoDialogTest, EnterAndEscapeInTheInPlaceEditEndTheEditNotTheDialog) {
    for (const unsigned key : {VK_RETURN, VK_ESCAPE}) {
        // Stays false if the dialog closes before the last step gets to set it.
        bool stillOpen = false;
        const INT_PTR result = Run({[&](HWND dialog) { EditRow(dialog, 1); },
                                    [&](HWND) {
                                        m_host.Type("/srv");
                                        m_host.Key(key);
                                    },
                                    [&](HWND dialog) {
                                        stillOpen = IsWindowVisible(dialog);
                                        const HWND list = GetDlgItem(dialog, IDC_DIRLIST);
                                        char text[MAX_PATH] = {};
                                        SendMessageA(list, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(text));
                                        // Compares two truths: with Enter the row must hold the
                                        // typed text, and with Escape it must not.
                                        EXPECT_EQ(std::string(text) == "/srv", key == VK_RETURN) << key;
                                        EXPECT_FALSE(IsWindowVisible(FindWindowExA(list, HWND(), WC_EDIT, nullptr)));
                                        EXPECT_EQ(GetFocus(), list);
                                        // 77 is neither IDOK nor IDCANCEL, so the result tells
                                        // whether this call or the key ended the dialog.
                                        EndDialog(dialog, 77);
                                    }});
        EXPECT_TRUE(stillOpen) << key;
        EXPECT_EQ(result, 77) << key << ": the dialog ended by the test, not by the key";
    }
}

// Everything from the keyboard: Tab to the list, the arrows to a row (the
// first Down selects the first row, the second the next), Space
// to make it the current row (as a click does), F2 to edit it; in the edit,
// Tab reaches the "..." button and Shift+Tab comes back, and Tab on past the
// button ends the edit with its text kept, the keyboard back on the list.
TEST_F(DemoDialogTest, TheKeyboardAloneChoosesARowEditsItAndReachesTheBrowseButton) {
    HWND list = HWND(), edit = HWND(), button = HWND();
    Run({[&](HWND dialog) {
             list = GetDlgItem(dialog, IDC_DIRLIST);
             edit = FindWindowExA(list, HWND(), WC_EDIT, nullptr);
             button = FindWindowExA(list, HWND(), WC_BUTTON, "...");
             EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDOK));
             m_host.Key(VK_TAB);
             m_host.Key(VK_TAB);
         },
         [&](HWND) {
             ASSERT_EQ(GetFocus(), list) << "OK, Cancel, then the list";
             m_host.Key(VK_DOWN);
             m_host.Key(VK_DOWN);
             m_host.Key(VK_SPACE);
             m_host.Key(VK_F2);
         },
         [&](HWND) {
             ASSERT_EQ(GetFocus(), edit);
             RECT over;
             GetWindowRect(edit, &over);
             const POINT middle{(over.left + over.right) / 2, (over.top + over.bottom) / 2};
             EXPECT_EQ(LBItemFromPt(list, middle, FALSE), 1) << "the edit lies over the row the arrows and Space chose";
             m_host.Type("/srv");
             m_host.Key(VK_TAB);
         },
         [&](HWND) {
             EXPECT_EQ(GetFocus(), button) << "Tab reaches the browse button";
             EXPECT_TRUE(IsWindowVisible(edit)) << "and the edit goes on";
             m_host.Key(VK_TAB, host::kShift);
         },
         [&](HWND) {
             EXPECT_EQ(GetFocus(), edit) << "Shift+Tab comes back to the edit";
             m_host.Key(VK_TAB);
             m_host.Key(VK_TAB);
         },
         [&](HWND dialog) {
             char text[MAX_PATH] = {};
             SendMessageA(list, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(text));
             EXPECT_STREQ(text, "/srv");
             EXPECT_FALSE(IsWindowVisible(edit));
             EXPECT_FALSE(IsWindowVisible(button));
             EXPECT_EQ(GetFocus(), list) << "the ended edit hands the keyboard back to the list";
             EndDialog(dialog, IDOK);
         }});
}

// The user switches to another program during an edit: the edit ends with
// its text kept and the focus back on the list, and the dialog neither comes
// to the front again nor takes the keyboard back.
TEST_F(DemoDialogTest, SwitchingToAnotherProgramEndsTheEditWithoutTakingTheKeyboardBack) {
    Run({[&](HWND dialog) { EditRow(dialog, 1); },
         [&](HWND dialog) {
             // The edit must have the focus before the switch, or there would be no edit for the
             // switch to end.
             ASSERT_EQ(GetFocus(), FindWindowExA(GetDlgItem(dialog, IDC_DIRLIST), HWND(), WC_EDIT, nullptr));
             m_host.Type("/srv");
             m_host.SwitchToOtherProgram();
         },
         [&](HWND dialog) {
             ExpectEditEndedWithRow(dialog, 1, "/srv");
             // Surface 0 stands for none of this program's. The list has the focus inside the
             // program while the keyboard itself is elsewhere.
             EXPECT_EQ(m_host.KeyboardSurface(), 0u) << "the other program keeps the keyboard";
             EndDialog(dialog, IDOK);
         }});
}

// Text of any script: "é日本€" typed into the in-place edit has a caret stop
// after each character, as far apart as the characters are wide (the
// Chinese ones from the fallback face, not the main face's empty boxes),
// and the row draws the whole text once the edit ends.
TEST_F(DemoDialogTest, TextOfEveryScriptIsTypedMeasuredAndDrawn) {
    // The characters as UTF-8: the first takes two bytes and the others three each, so a caret
    // that stepped by bytes would stop in the wrong places.
    const std::vector<std::string> characters = {"\xC3\xA9", "\xE6\x97\xA5", "\xE6\x9C\xAC", "\xE2\x82\xAC"};
    std::string text;
    for (const std::string& c : characters) text += c;
    std::vector<int> carets;  // Caret x after each step, from the end leftwards.
    // Notes the caret and then presses Left, which takes effect before the next step. Run four
    // times, it gives the places after four, three, two and one characters.
    const auto recordCaret = [&](HWND) {
        POINT caret{};
        GetCaretPos(&caret);
        carets.push_back(caret.x);
        m_host.Key(VK_LEFT);
    };
    std::vector<int> widths;  // Each character alone, in the edit's font.
    int fallbackWidth = 0;    // "日" in the fallback face itself.
    int textWidth = 0;
    HWND list = HWND();
    Run({[&](HWND dialog) { EditRow(dialog, 1); }, [&](HWND) { m_host.Type(text); }, recordCaret, recordCaret,
         recordCaret, recordCaret,
         [&](HWND dialog) {
             list = GetDlgItem(dialog, IDC_DIRLIST);
             const HWND edit = FindWindowExA(list, HWND(), WC_EDIT, nullptr);
             // A null answer means that the edit uses the system font, so the same fallback is
             // used wherever the font is needed below.
             const HFONT font = HandleFromDword<HFONT>(static_cast<DWORD>(SendMessageA(edit, WM_GETFONT, 0, 0)));
             HDC dc = GetDC(edit);
             HGDIOBJ old = SelectObject(dc, font ? HGDIOBJ(font) : GetStockObject(SYSTEM_FONT));
             SIZE size;
             for (const std::string& c : characters) {
                 GetTextExtentPoint32A(dc, c.data(), static_cast<int>(c.size()), &size);
                 widths.push_back(size.cx);
             }
             GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
             textWidth = size.cx;
             LOGFONTA logFont{};
             GetObjectA(font ? HGDIOBJ(font) : GetStockObject(SYSTEM_FONT), sizeof logFont, &logFont);
             // Only the face name changes, so the fallback font is asked for at the same height
             // and weight and its width can be compared.
             std::strncpy(logFont.lfFaceName, "Droid Sans Fallback", LF_FACESIZE - 1);
             HFONT cjk = CreateFontIndirectA(&logFont);
             SelectObject(dc, cjk);
             GetTextExtentPoint32A(dc, characters[1].data(), static_cast<int>(characters[1].size()), &size);
             fallbackWidth = size.cx;
             // The earlier font goes back into the device context before the new one is deleted,
             // because a font must not be deleted while selected.
             SelectObject(dc, old);
             DeleteObject(cjk);
             ReleaseDC(edit, dc);
             m_host.Key(VK_RETURN);
         },
         [&](HWND dialog) {
             char row[MAX_PATH] = {};
             SendMessageA(list, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(row));
             EXPECT_EQ(std::string(row), text);
             RECT rect;
             SendMessageA(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&rect));
             InflateRect(&rect, -1, -1);  // Inside the focus rectangle.
             // The top right corner inside the focus rectangle serves as the background sample, as
             // the text starts at the left end.
             const std::uint32_t background = m_host.ScreenPixel(ScreenOf(list, {rect.right - 1, rect.top}));
             // The bounds start crossed over, and each pixel unlike the background widens them.
             // With nothing drawn the width stays negative and the comparison below fails.
             int left = rect.right, right = rect.left;
             for (int y = rect.top; y < rect.bottom; ++y) {
                 for (int x = rect.left; x < rect.right; ++x) {
                     if (m_host.ScreenPixel(ScreenOf(list, {x, y})) == background) continue;
                     left = std::min(left, x);
                     right = std::max(right, x + 1);
                 }
             }
             // Drawn pixels need not fill the measured width to its edges, so a difference of up
             // to 3 pixels is allowed.
             EXPECT_NEAR(right - left, textWidth, 3) << "the row does not show the whole text";
             EndDialog(dialog, IDOK);
         }});
    ASSERT_EQ(carets.size(), 4u);
    ASSERT_EQ(widths.size(), 4u);
    EXPECT_EQ(widths[1], fallbackWidth) << "the Chinese character is not the fallback face's";
    for (std::size_t step = 0; step < 3; ++step) {
        // The carets run from the end backwards and the widths from the start. At step 0 the stops
        // after four and three characters differ by the width of the last one, widths[3]; step 2
        // reaches widths[1].
        EXPECT_EQ(carets[step] - carets[step + 1], widths[3 - step]) << "caret stop " << step;
    }
}

TEST_F(DemoDialogTest, EnterOnTheFocusedBrowseButtonClicksItAndNeverCancelsTheDialog) {
    Run({[&](HWND dialog) {
             const HWND list = GetDlgItem(dialog, IDC_DIRLIST);
             SetFocus(list);
             SendMessageA(list, LB_SETCURSEL, 0, 0);
             m_host.Key(VK_DOWN);
             RECT row;
             SendMessageA(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
             POINT point{row.left + 20, (row.top + row.bottom) / 2};
             ClientToScreen(list, &point);
             // The double click is aimed at the first row, and its effect, the edit with its
             // browse button, is looked for in the next step.
             m_host.DoubleClick(point);
         },
         [&](HWND dialog) {
             const HWND list = GetDlgItem(dialog, IDC_DIRLIST);
             // The browse button is a child of the list, not of the dialog, so it is looked for
             // there by its text.
             const HWND button = FindWindowExA(list, HWND(), WC_BUTTON, "...");
             ASSERT_TRUE(IsWindowVisible(button));
             // The focus goes to the button straight from the test, so that the next Enter meets
             // the button and not the edit.
             SetFocus(button);
             m_host.Key(VK_RETURN);
         },
         [&](HWND dialog) {
             EXPECT_TRUE(IsWindowVisible(dialog)) << "Enter did not reach the dialog as Cancel";
             const HWND list = GetDlgItem(dialog, IDC_DIRLIST);
             EXPECT_TRUE(IsWindowVisible(FindWindowExA(list, HWND(), WC_EDIT, nullptr))) << "the edit goes on";
             EndDialog(dialog, IDOK);
         }});
}

}  // namespace

namespace {

// The caption button is the toolbar from the end of OnInitDialog on, acting
// on the dialog's list; its own click still reaches the dialog, which ignores it.
TEST_F(DemoDialogTest, TheCaptionBarIsAToolbarOnTheList) {
    Run({[&](HWND dialog) {
             const HWND caption = GetDlgItem(dialog, IDC_DIRCAPTION);
             RECT client;
             GetClientRect(caption, &client);
             POINT moveDown{client.right - 11, client.bottom / 2};  // The last button's middle.
             ClientToScreen(caption, &moveDown);
             const HWND list = GetDlgItem(dialog, IDC_DIRLIST);
             RECT row;
             SendMessageA(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
             POINT first{row.left + 20, (row.top + row.bottom) / 2};
             ClientToScreen(list, &first);
             m_host.Click(first);
             m_host.Click(moveDown);
         },
         [&](HWND dialog) {
             const HWND list = GetDlgItem(dialog, IDC_DIRLIST);
             char root[MAX_PATH], second[MAX_PATH] = {};
             GetWindowsDirectoryA(root, MAX_PATH);
             SendMessageA(list, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(second));
             EXPECT_STREQ(second, root) << "Move Down moved the first row";
             EXPECT_EQ(GetFocus(), list) << "the list keeps the keyboard";
             m_host.Key(VK_DOWN);
         },
         [&](HWND dialog) {
             EXPECT_EQ(SendMessageA(GetDlgItem(dialog, IDC_DIRLIST), LB_GETCURSEL, 0, 0), 2)
                 << "Down moved the selection";
             m_host.Key(VK_DELETE);
         },
         [&](HWND dialog) {
             const HWND list = GetDlgItem(dialog, IDC_DIRLIST);
             char root[MAX_PATH], row[MAX_PATH] = {};
             GetWindowsDirectoryA(root, MAX_PATH);
             EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 2);
             for (int i = 0; i < 2; ++i) {
                 SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(row));
                 EXPECT_STRNE(row, root) << "Delete removed the row moved down, which the click made current";
             }
             RECT client;
             const HWND caption = GetDlgItem(dialog, IDC_DIRCAPTION);
             GetClientRect(caption, &client);
             POINT add{client.right - 77, client.bottom / 2};  // New.
             ClientToScreen(caption, &add);
             m_host.Click(add);
         },
         [&](HWND dialog) {
             const HWND list = GetDlgItem(dialog, IDC_DIRLIST);
             EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 3);
             EXPECT_EQ(GetParent(GetFocus()), list) << "the new row's in-place edit has the focus";
             EndDialog(dialog, IDOK);
         }});
}

}  // namespace
