// A real edit window fed messages and input: typing, keys, the mouse,
// selection and replacement by message, text of any bytes. Its caret and
// selection always stand on stops of its own text, and nothing crashes.
#include <cstdint>
#include <string>

#include "platform/controls/controls.h"
#include "platform/controls/edit_control.h"
#include "platform/controls/edit_text.h"
#include "platform/host/headless/headless_host.h"
#include "platform/user/instance.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

// Traps instead of asserting, so the fuzzer sees a failed check as a crash in any build.
void Check(bool condition) {
    if (!condition) __builtin_trap();
}

// The surroundings an edit needs: a host, the instance running on it and a visible parent window.
// The host is declared before the instance because members are built in declaration order and the
// instance is constructed from it. The classes are registered and the parent created in the body,
// once both exist.
struct Desktop {
    Desktop() : instance(host) {
        controls::RegisterEditControl();
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.lpszClassName = "FuzzParent";
        RegisterClassA(&windowClass);
        parent = CreateWindowExA(0, "FuzzParent", "fuzz", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 50, 50, 300, 200,
                                 HWND(), HMENU(), HINSTANCE(), nullptr);
    }
    host::HeadlessHost host;
    user::Instance instance;
    HWND parent;
};

std::string TextOf(HWND edit) {
    const int length = GetWindowTextLengthA(edit);
    // One byte more than the length, since GetWindowTextA counts the terminating null in the size
    // it is given. The resize afterwards drops that byte, so an empty window gives an empty
    // string.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    GetWindowTextA(edit, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first input and kept for later ones, so window classes are registered once per
    // process. Each input creates its own edit and destroys it at the end.
    static Desktop desktop;
    fuzz::Input input(data, size);
    constexpr DWORD kStyles[] = {0,
                                 ES_MULTILINE | ES_AUTOHSCROLL | ES_WANTRETURN,
                                 ES_MULTILINE,
                                 ES_AUTOHSCROLL,
                                 ES_READONLY | ES_MULTILINE,
                                 ES_UPPERCASE | ES_NOHIDESEL};
    const DWORD style = kStyles[input.Small(6)];
    const HWND edit = CreateWindowExA(0, WC_EDIT, input.Text(20).c_str(), style | WS_CHILD | WS_VISIBLE | WS_BORDER, 10,
                                      10, 120 + input.Small(60), 20 + input.Small(60), desktop.parent,
                                      HMENU::FromValue(5), HINSTANCE(), nullptr);
    // Typed text and keys go to the window with the focus, so the edit must have it before the
    // operations start.
    SetFocus(edit);
    RECT onScreen;
    // The host takes mouse positions in screen coordinates, so the edit's place on the screen is
    // needed to aim at it.
    GetWindowRect(edit, &onScreen);
    static constexpr unsigned kKeys[] = {VK_LEFT, VK_RIGHT,  VK_UP,     VK_DOWN, VK_HOME,  VK_END,
                                         VK_BACK, VK_DELETE, VK_RETURN, VK_TAB,  VK_PRIOR, VK_NEXT,
                                         'A',     'C',       'V',       'X',     'Z',      VK_INSERT};
    // Fewer operations than a bare text model would allow, as each one here also runs the message
    // loop.
    for (int operations = 0; !input.Empty() && operations < 60; ++operations) {
        switch (input.Small(10)) {
            case 0:
                desktop.host.Type(input.Text(8));
                break;
            case 1: {
                const unsigned modifiers = input.Small(8);
                desktop.host.Key(kKeys[input.Small(sizeof kKeys / sizeof kKeys[0])], modifiers);
                break;
            }
            case 2: {
                // Offsets run from -20 to 179 across and -20 to 79 down, so presses land on the
                // text, the border and outside the edit.
                const POINT at{onScreen.left + input.Small(200) - 20, onScreen.top + input.Small(100) - 20};
                if (input.Byte() & 1) {
                    desktop.host.Click(at);
                } else {
                    desktop.host.MouseDown(host::MouseButton::Left, at);
                    // The drag moves by -40 to 39 across and -20 to 19 down, enough to leave the
                    // edit while the button is held.
                    desktop.host.MouseMove({at.x + input.Small(80) - 40, at.y + input.Small(40) - 20});
                    desktop.host.MouseUp(host::MouseButton::Left, at);
                }
                break;
            }
            case 3:
                // Any 32-bit values are sent, including negative ones and a start after the end;
                // the check below still requires an ordered range inside the text.
                SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(input.Int()), input.Int());
                break;
            case 4: {
                // The string is a named local because the message carries only its address, which
                // must stay valid until SendMessageA returns.
                const std::string text = input.Text(24);
                SendMessageA(edit, EM_REPLACESEL, input.Byte() & 1, reinterpret_cast<LPARAM>(text.c_str()));
                break;
            }
            case 5: {
                const std::string text = input.Text(40);
                SetWindowTextA(edit, text.c_str());
                break;
            }
            case 6:
                SendMessageA(edit, EM_LIMITTEXT, static_cast<WPARAM>(input.Small(30)), 0);
                break;
            case 7:
                SendMessageA(edit, input.Byte() & 1 ? EM_UNDO : EM_SCROLLCARET, 0, 0);
                break;
            case 8:
                desktop.host.SetClipboardText(input.Text(30));
                break;
            default:
                // Gives -2 to 2 whole notches of 120, the standard wheel step, with 0 as a turn
                // that moves nothing.
                desktop.host.Wheel({onScreen.left + 5, onScreen.top + 5}, (input.Small(5) - 2) * 120);
                break;
        }
        // Pending input and messages are handled before the state is read, so the checks see the
        // outcome of the operation just made.
        desktop.instance.RunUntilIdle();
        DWORD start = 0, end = 0;
        SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        const std::string text = TextOf(edit);
        // The range is checked against text read back through the window, after the same
        // operation, so both describe one state.
        Check(start <= end && end <= text.size());
        Check(controls::edit_text::SnapToStop(text, start) == start &&
              controls::edit_text::SnapToStop(text, end) == end);
    }
    // The desktop outlives this input, so the edit is destroyed and what its destruction queued is
    // handled before the next one begins.
    DestroyWindow(edit);
    desktop.instance.RunUntilIdle();
    return 0;
}
