// The window manager on the SDL host, on a real display: a tool tip that
// sets its styles while it is created becomes a popup that never takes the
// keyboard; the pointer leaving a window and the program; the cursor the
// window under the pointer chooses, as the display shows it. These run only
// where DISPLAY names a reachable X server (the end-to-end script starts one).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls/api/edit.h"
#include "platform/controls/api/tool_tip.h"
#include "platform/controls/edit_control.h"
#include "platform/controls/tool_tip_window.h"
#include "platform/host/sdl/sdl_host.h"
#include "platform/user/instance.h"
#include "tests/platform/host/sdl/on_display.h"
#include "tests/platform/host/sdl/x_display.h"
#include "tests/support/scoped_env.h"

namespace {

inline constexpr LPCSTR kPlainClass = "SlatSdlPlain";
inline constexpr LPCSTR kTipLikeClass = "SlatSdlTipLike";

// A tool tip's own procedure makes it a top-most tool window while it is created.
LRESULT TipLikeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) SetWindowLongA(hwnd, GWL_EXSTYLE, WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Counts the WM_ACTIVATE messages into the int at refData.
LRESULT CountActivations(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR refData) {
    if (message == WM_ACTIVATE) ++*reinterpret_cast<int*>(refData);
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

// Counts the WM_MOUSELEAVE messages into the int at refData.
LRESULT CountLeaves(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR refData) {
    if (message == WM_MOUSELEAVE) ++*reinterpret_cast<int*>(refData);
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

using x_display::CursorPicture;

class SdlPlatformOnDisplay : public OnDisplayTest {
protected:
    void SetUp() override {
        OnDisplayTest::SetUp();
        if (IsSkipped()) return;
        m_instance = std::make_unique<user::Instance>(*m_host);
        WNDCLASSA windowClass;
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hCursor = LoadCursorA(HINSTANCE(), IDC_ARROW);
        windowClass.hbrBackground = SysColorBrushValue(COLOR_BTNFACE);
        windowClass.lpszClassName = kPlainClass;
        RegisterClassA(&windowClass);
        windowClass.lpfnWndProc = TipLikeProc;
        windowClass.lpszClassName = kTipLikeClass;
        RegisterClassA(&windowClass);
        controls::RegisterEditControl();
    }

    HWND MakeDialog() {
        HWND dialog = CreateWindowExA(0, kPlainClass, "dialog", WS_POPUP | WS_CAPTION | WS_VISIBLE, 100, 100, 300, 200,
                                      HWND(), HMENU(), HINSTANCE(), nullptr);
        EXPECT_TRUE(RunUntil(
            [&] { return GetActiveWindow() == dialog && SDL_GetKeyboardFocus() == SdlWindowTitled("dialog"); }));
        return dialog;
    }
    // An edit holding `text` at the dialog's top left.
    static HWND MakeEdit(HWND dialog, const char* text) {
        return CreateWindowExA(0, WC_EDIT, text, WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 150, 24, dialog, HMENU(),
                               HINSTANCE(), nullptr);
    }
    // Runs the loop until `done` says so, for at most `ms`.
    bool RunUntil(const std::function<bool()>& done, int ms = 2000) {
        for (int turn = 0; turn < ms / 10; ++turn) {
            m_instance->RunUntilIdle();
            if (done()) return true;
            SDL_Delay(10);
        }
        return false;
    }
    void MovePointer(int x, int y) {
        SDL_WarpMouseGlobal(x, y);
        RunUntil([&] {
            POINT at;
            GetCursorPos(&at);
            return at.x == x && at.y == y;
        });
    }
    static SDL_Window* SdlWindowTitled(const std::string& title) {
        for (Uint32 id = 1; id < 64; ++id) {
            SDL_Window* window = SDL_GetWindowFromID(id);
            if (window != nullptr && title == SDL_GetWindowTitle(window)) return window;
        }
        return nullptr;
    }
    static CursorPicture ShownCursor() {
        std::optional<CursorPicture> picture = x_display::ShownCursor();
        EXPECT_TRUE(picture) << "the display shows no cursor picture";
        return picture.value_or(CursorPicture{});
    }

    std::unique_ptr<user::Instance> m_instance;
};

TEST_F(SdlPlatformOnDisplay, AToolTipThatSetsItsStylesWhileCreatedIsAPopupThatNeverTakesTheKeyboard) {
    HWND dialog = MakeDialog();
    HWND tip =
        CreateWindowExA(0, kTipLikeClass, "tip", WS_POPUP, 150, 250, 80, 20, dialog, HMENU(), HINSTANCE(), nullptr);
    ASSERT_TRUE(tip);
    ShowWindow(tip, SW_SHOW);
    SDL_Window* shown = nullptr;
    ASSERT_TRUE(
        RunUntil([&] { return (shown = SdlWindowTitled("tip")) && (SDL_GetWindowFlags(shown) & SDL_WINDOW_SHOWN); }));
    EXPECT_TRUE(SDL_GetWindowFlags(shown) & SDL_WINDOW_TOOLTIP);
    RunUntil([] { return false; }, 300);  // Whatever the display does with the keyboard happens now.
    EXPECT_EQ(GetActiveWindow(), dialog);
    EXPECT_EQ(SDL_GetKeyboardFocus(), SdlWindowTitled("dialog"));
    int x = 0, y = 0;
    SDL_GetWindowPosition(shown, &x, &y);
    EXPECT_EQ(x, 150);
    EXPECT_EQ(y, 250);
}

TEST_F(SdlPlatformOnDisplay, TheDisplayShowsTheIBeamOverAnEditAndTellsWhenThePointerLeavesTheProgram) {
    HWND dialog = MakeDialog();
    POINT client = {0, 0};
    ClientToScreen(dialog, &client);
    HWND edit = MakeEdit(dialog, "text");
    ASSERT_TRUE(edit);
    int leaves = 0;
    SetWindowSubclass(edit, CountLeaves, 1, reinterpret_cast<DWORD_PTR>(&leaves));

    MovePointer(client.x + 200, client.y + 100);  // The dialog's client area.
    const CursorPicture arrow = ShownCursor();
    EXPECT_FALSE(arrow.pixels.empty());
    MovePointer(client.x + 40, client.y + 20);  // The edit.
    CursorPicture overEdit;
    EXPECT_TRUE(RunUntil([&] { return (overEdit = ShownCursor()) != arrow; }, 1000))
        << "the display still shows the arrow over the edit";
    MovePointer(client.x + 200, client.y + 100);
    EXPECT_TRUE(RunUntil([&] { return ShownCursor() == arrow; }, 1000));

    MovePointer(client.x + 40, client.y + 20);
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = edit;
    ASSERT_TRUE(TrackMouseEvent(&track));
    SDL_WarpMouseGlobal(900, 700);  // Off every window of the program.
    EXPECT_TRUE(RunUntil([&] { return leaves == 1; })) << "leaves: " << leaves;
    RemoveWindowSubclass(edit, CountLeaves, 1);
}

// The built-in tool tip: resting the pointer on a tool shows it below the
// pointer after the initial delay, on top of the dialog, and it stays shown;
// the dialog is never deactivated on the way (X hands the keyboard to every
// window mapped without a window manager, and the host hands it back).
TEST_F(SdlPlatformOnDisplay, AToolTipShowsOnTheDisplayBelowThePointer) {
    controls::RegisterToolTipClass();
    HWND dialog = MakeDialog();
    HWND tip = CreateWindowExA(0, TOOLTIPS_CLASS, nullptr, WS_POPUP, 0, 0, 0, 0, dialog, HMENU(), HINSTANCE(), nullptr);
    ASSERT_TRUE(tip);
    TOOLINFOA tool;
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = dialog;
    tool.uId = 1;
    tool.rect = {0, 0, 100, 50};
    tool.lpszText = const_cast<LPSTR>("Tip");
    ASSERT_TRUE(SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool)));
    int activations = 0;
    SetWindowSubclass(dialog, CountActivations, 1, reinterpret_cast<DWORD_PTR>(&activations));
    POINT client = {0, 0};
    ClientToScreen(dialog, &client);
    MovePointer(client.x + 20, client.y + 20);
    ASSERT_TRUE(RunUntil([&] { return IsWindowVisible(tip) != FALSE; }, 1500));
    RunUntil([] { return false; }, 300);
    EXPECT_TRUE(IsWindowVisible(tip)) << "the tip went again by itself";
    EXPECT_EQ(activations, 0);
    RemoveWindowSubclass(dialog, CountActivations, 1);
    // On top: the display shows the tip's face where it lies.
    const std::optional<std::uint32_t> face = x_display::ScreenPixel(client.x + 22, client.y + 42);
    ASSERT_TRUE(face);
    const COLORREF infoBk = GetSysColor(COLOR_INFOBK);
    EXPECT_EQ(*face, (std::uint32_t{GetRValue(infoBk)} << 16) | (GetGValue(infoBk) << 8) | GetBValue(infoBk));
    SDL_Window* shown = SdlWindowTitled("Tip");
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(SDL_GetWindowFlags(shown) & SDL_WINDOW_SHOWN);
    int x = 0, y = 0;
    SDL_GetWindowPosition(shown, &x, &y);
    EXPECT_EQ(x, client.x + 20);
    EXPECT_EQ(y, client.y + 40);
    EXPECT_EQ(GetActiveWindow(), dialog);
}

// The edit's context menu on the display: shown on top at its place while
// the dialog keeps the activation and the X keyboard and the edit keeps the
// focus. The menu's own loop runs the timer that looks and then ends it.
struct MenuLook {
    int ticks = 0;
    bool seen = false;
    std::optional<std::uint32_t> margin;
    HWND active, focus;
    SDL_Window* keyboard = nullptr;
    RECT rect{};
    HMENU shown;  // As WM_INITMENUPOPUP named it.
    std::string firstItem;
};

// Notes the menu that WM_INITMENUPOPUP names in the MenuLook at refData.
LRESULT NoteMenu(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR refData) {
    if (message == WM_INITMENUPOPUP)
        reinterpret_cast<MenuLook*>(refData)->shown = HMENU::FromValue(static_cast<std::uint32_t>(wParam));
    return DefSubclassProc(hwnd, message, wParam, lParam);
}
constexpr LPCSTR kLookProp = "MenuLook";  // The dialog's property holding the test's record.

void LookAtMenu(HWND dialog, UINT, UINT_PTR, DWORD) {
    MenuLook& look = *static_cast<MenuLook*>(GetPropA(dialog, kLookProp));
    const HWND menu = FindWindowExA(HWND(), HWND(), "#32768", nullptr);
    if (!menu || ++look.ticks < 8 || look.seen) return;  // Whatever X does with the keyboard happens first.
    look.seen = true;
    GetWindowRect(menu, &look.rect);
    look.margin = x_display::ScreenPixel(look.rect.left + 6, look.rect.top + 6);
    look.active = GetActiveWindow();
    look.focus = GetFocus();
    look.keyboard = SDL_GetKeyboardFocus();
    if (look.shown) {
        char first[32] = {};
        GetMenuStringA(look.shown, 0, first, sizeof first, MF_BYPOSITION);
        look.firstItem = first;
    }
    PostMessageA(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0);
}

TEST_F(SdlPlatformOnDisplay, TheEditsContextMenuShowsOnTopAndNeverTakesTheKeyboard) {
    HWND dialog = MakeDialog();
    HWND edit = MakeEdit(dialog, "text");
    ASSERT_TRUE(edit);
    SetFocus(edit);
    POINT at{40, 20};
    ClientToScreen(edit, &at);
    MenuLook look;
    SetPropA(dialog, kLookProp, &look);
    SetTimer(dialog, 1, 50, LookAtMenu);
    SendMessageA(edit, WM_CONTEXTMENU, static_cast<WPARAM>(edit.Value()),
                 MAKELPARAM(static_cast<WORD>(at.x), static_cast<WORD>(at.y)));
    KillTimer(dialog, 1);
    RemovePropA(dialog, kLookProp);
    ASSERT_TRUE(look.seen);
    EXPECT_EQ(look.rect.left, at.x);
    EXPECT_EQ(look.rect.top, at.y);
    ASSERT_TRUE(look.margin);
    const COLORREF menu = GetSysColor(COLOR_MENU);
    EXPECT_EQ(*look.margin, (std::uint32_t{GetRValue(menu)} << 16) | (GetGValue(menu) << 8) | GetBValue(menu));
    EXPECT_EQ(look.active, dialog);
    EXPECT_EQ(look.focus, edit);
    EXPECT_EQ(look.keyboard, SdlWindowTitled("dialog"));
    EXPECT_FALSE(IsWindow(FindWindowExA(HWND(), HWND(), "#32768", nullptr)));
    EXPECT_EQ(GetFocus(), edit);
}

// Keys pressed on the server's keyboard, as a person presses them, open a
// menu that stays until the test's timer ends it: the window menu (Alt+Space,
// which a program sees whether or not a window manager runs) and the edit's
// menu (the menu key). The keyboard stays where it was meanwhile: without a
// window manager a window shown by the display library takes the keyboard,
// and the display library then reports Alt released and pressed again,
// which would end the window menu as a press of Alt does.
TEST_F(SdlPlatformOnDisplay, AltSpaceAndTheMenuKeyOpenTheirMenusOnTheDisplay) {
    HWND dialog = CreateWindowExA(0, kPlainClass, "dialog", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 100, 100,
                                  300, 200, HWND(), HMENU(), HINSTANCE(), nullptr);
    ASSERT_TRUE(
        RunUntil([&] { return GetActiveWindow() == dialog && SDL_GetKeyboardFocus() == SdlWindowTitled("dialog"); }));
    HWND edit = MakeEdit(dialog, "text");
    ASSERT_TRUE(edit);
    SetFocus(edit);
    struct Case {
        const char* keys;
        const char* firstItem;  // What the menu's first row reads.
    };
    for (const Case& test : {Case{"alt+space", "&Move"}, Case{"Menu", "&Undo"}}) {
        SCOPED_TRACE(test.keys);
        MenuLook look;
        SetPropA(dialog, kLookProp, &look);
        for (HWND owner : {dialog, edit}) SetWindowSubclass(owner, NoteMenu, 1, reinterpret_cast<DWORD_PTR>(&look));
        SetTimer(dialog, 1, 50, LookAtMenu);
        ASSERT_EQ(std::system((std::string("xdotool key ") + test.keys).c_str()), 0);
        EXPECT_TRUE(RunUntil([&] { return look.seen && !IsWindow(FindWindowExA(HWND(), HWND(), "#32768", nullptr)); }));
        KillTimer(dialog, 1);
        for (HWND owner : {dialog, edit}) RemoveWindowSubclass(owner, NoteMenu, 1);
        RemovePropA(dialog, kLookProp);
        ASSERT_TRUE(look.seen) << "no menu stayed open";
        EXPECT_EQ(look.firstItem, test.firstItem);
        EXPECT_EQ(look.keyboard, SdlWindowTitled("dialog"));
        EXPECT_EQ(look.focus, edit);
    }
}

// The output of a command, or null when it fails.
std::optional<std::string> OutputOf(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    return pclose(pipe) == 0 ? std::optional(output) : std::nullopt;
}

// The value of one "name:   value" line of `setxkbmap -query`.
std::string QueryValue(const std::string& query, const std::string& name) {
    const std::size_t at = query.find(name + ":");
    if (at == std::string::npos) return {};
    const std::size_t start = query.find_first_not_of(' ', at + name.size() + 1);
    return query.substr(start, query.find('\n', start) - start);
}

// The X input method composes characters from dead keys and Compose
// sequences, in the user's locale, which it reads as the display starts. The
// server's keyboard is a US international one with Compose on the right Alt
// key for the test, as a person who types accents has it, and goes back to
// what it was.
class SdlTypingOnDisplay : public SdlPlatformOnDisplay {
protected:
    void SetUp() override {
        SdlPlatformOnDisplay::SetUp();
        if (IsSkipped()) return;
        m_keyboardBefore = OutputOf("setxkbmap -query");
        ASSERT_TRUE(m_keyboardBefore) << "setxkbmap cannot read the keyboard";
        ASSERT_EQ(std::system("setxkbmap -layout us -variant intl -option '' -option compose:ralt"), 0);
    }
    void TearDown() override {
        if (m_keyboardBefore) {
            const std::string& query = *m_keyboardBefore;
            const std::string restore = "setxkbmap -layout '" + QueryValue(query, "layout") + "' -variant '" +
                                        QueryValue(query, "variant") + "' -option '' -option '" +
                                        QueryValue(query, "options") + "'";
            EXPECT_EQ(std::system(restore.c_str()), 0) << restore;
        }
        SdlPlatformOnDisplay::TearDown();
    }

private:
    // Before the base's SetUp starts the display, which reads the locale.
    testing_support::ScopedEnv m_locale{"LC_ALL", "C.UTF-8"};
    std::optional<std::string> m_keyboardBefore;
};

TEST_F(SdlTypingOnDisplay, DeadKeysAndComposeSequencesTypeTheirCharactersIntoAnEdit) {
    HWND dialog = MakeDialog();
    HWND edit = MakeEdit(dialog, "");
    ASSERT_TRUE(edit);
    SetFocus(edit);
    // Pressed on the server's keyboard, as a person types them.
    ASSERT_EQ(std::system("xdotool key --clearmodifiers dead_acute e dead_diaeresis u Multi_key o e"), 0);
    char text[16] = {};
    EXPECT_TRUE(RunUntil([&] {
        GetWindowTextA(edit, text, sizeof text);
        return std::string(text) == "\u00e9\u00fc\u0153";
    })) << "the edit holds \""
        << text << "\"";
}

}  // namespace
