// Window attributes: the window longs (styles, id, user data, extra bytes),
// properties, text, and the enabled state.
#include <cstring>

#include "platform/base/utf8.h"
#include "platform/user/focus.h"
#include "platform/user/procedure_chain.h"
#include "platform/user/tree.h"

using namespace user;

namespace {

// Reads and changes what a window record carries: its longs, extra bytes, named properties,
// enabled state and parent. The long functions split on the sign of the index: negative ones reach
// named fields through ReadLong and WriteLong, the rest are byte offsets handled by ReadExtra and
// WriteExtra. Text is not touched directly but asked for or set by message, so the window's
// procedure has the say. EnableWindow also takes focus and capture away from a window it disables,
// and SetParent keeps both parents' child lists in step.
template <class T>
bool ReadExtra(const Window& window, int index, T& out) {
    // The whole value must fit: with 8 extra bytes a 4-byte value may start at 0 to 4, an 8-byte
    // one only at 0. The sign is tested first because the cast would turn a negative index into a
    // huge offset. On failure `out` is left as it was.
    if (index < 0 || static_cast<std::size_t>(index) + sizeof(T) > window.extraBytes.size()) return false;
    // Copied as bytes because an offset such as 2 need not be aligned for T.
    std::memcpy(&out, window.extraBytes.data() + index, sizeof(T));
    return true;
}

// Answers false and writes nothing when the value would run past the end; the extra bytes do not
// grow here.
template <class T>
bool WriteExtra(Window& window, int index, T value) {
    if (index < 0 || static_cast<std::size_t>(index) + sizeof(T) > window.extraBytes.size()) return false;
    std::memcpy(window.extraBytes.data() + index, &value, sizeof(T));
    return true;
}

LONG_PTR ReadLong(const Window& window, int index) {
    switch (index) {
        case GWL_STYLE:
            return static_cast<LONG>(window.style);
        case GWL_EXSTYLE:
            return static_cast<LONG>(window.exStyle);
        case GWL_ID:
            return window.id;
        case GWLP_USERDATA:
            return window.userData;
        case GWLP_HWNDPARENT:
            // One index serves both relations: the parent for a child, the owner for a top-level
            // window.
            return (window.IsChild() ? window.parent : window.owner).Value();
        default:
            return 0;
    }
}

// Answers the previous value.
LONG_PTR WriteLong(Window& window, int index, LONG_PTR value) {
    // Read before the switch, which overwrites the field.
    const LONG_PTR previous = ReadLong(window, index);
    switch (index) {
        case GWL_STYLE:
            window.style = static_cast<DWORD>(value);
            break;
        case GWL_EXSTYLE:
            window.exStyle = static_cast<DWORD>(value);
            break;
        case GWL_ID:
            window.id = value;
            break;
        case GWLP_USERDATA:
            window.userData = value;
            break;
        default:
            break;
    }
    return previous;
}

bool IsNamedIndex(int index) { return index < 0; }

}  // namespace

// A 0 can mean an unknown window, an offset out of range or a stored 0; the answer alone does not
// tell them apart.
LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) {
    Window* window = LookUp(hwnd);
    if (!window) return 0;
    if (IsNamedIndex(index)) return ReadLong(*window, index);
    LONG_PTR value = 0;
    return ReadExtra(*window, index, value) ? value : 0;
}

LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
    Window* window = LookUp(hwnd);
    if (!window) return 0;
    if (IsNamedIndex(index)) return WriteLong(*window, index, value);
    LONG_PTR previous = 0;
    // Out of range, `previous` keeps its 0 and WriteExtra refuses on the same test, so the call
    // changes nothing.
    ReadExtra(*window, index, previous);
    WriteExtra(*window, index, value);
    return previous;
}

// Named longs are cut to LONG here, so where pointers are wider, one kept in the user data has to
// be read with GetWindowLongPtrA.
LONG GetWindowLongA(HWND hwnd, int index) {
    Window* window = LookUp(hwnd);
    if (!window) return 0;
    if (IsNamedIndex(index)) return static_cast<LONG>(ReadLong(*window, index));
    LONG value = 0;
    return ReadExtra(*window, index, value) ? value : 0;
}

LONG SetWindowLongA(HWND hwnd, int index, LONG value) {
    Window* window = LookUp(hwnd);
    if (!window) return 0;
    if (IsNamedIndex(index)) {
        // Styles are 32-bit patterns; keep the bits, not the sign.
        const LONG_PTR wide =
            (index == GWL_STYLE || index == GWL_EXSTYLE) ? static_cast<LONG_PTR>(static_cast<DWORD>(value)) : value;
        return static_cast<LONG>(WriteLong(*window, index, wide));
    }
    LONG previous = 0;
    ReadExtra(*window, index, previous);
    WriteExtra(*window, index, value);
    return previous;
}

BOOL SetPropA(HWND hwnd, LPCSTR name, LPVOID value) {
    Window* window = LookUp(hwnd);
    if (!window || !name) return FALSE;
    // A name already present gets its value replaced in place, so a name has one entry and
    // RemovePropA can stop at the first match.
    for (auto& [key, stored] : window->props) {
        if (key == name) {
            stored = value;
            return TRUE;
        }
    }
    window->props.emplace_back(name, value);
    return TRUE;
}

// Null means either no such property or one stored with a null value.
LPVOID GetPropA(HWND hwnd, LPCSTR name) {
    Window* window = LookUp(hwnd);
    if (!window || !name) return nullptr;
    for (const auto& [key, stored] : window->props) {
        if (key == name) return stored;
    }
    return nullptr;
}

// Hands the stored pointer back and drops only the entry; what it points to is not freed.
LPVOID RemovePropA(HWND hwnd, LPCSTR name) {
    Window* window = LookUp(hwnd);
    if (!window || !name) return nullptr;
    for (auto it = window->props.begin(); it != window->props.end(); ++it) {
        if (it->first == name) {
            LPVOID value = it->second;
            window->props.erase(it);
            return value;
        }
    }
    return nullptr;
}

BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
    if (!IsWindow(hwnd)) return FALSE;
    return SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

int GetWindowTextA(HWND hwnd, LPSTR buffer, int capacity) {
    if (!buffer || capacity <= 0) return 0;
    // Terminated before anything can fail, so the caller has an empty string even when the window
    // is gone or its procedure ignores the message.
    buffer[0] = '\0';
    if (!IsWindow(hwnd)) return 0;
    return static_cast<int>(
        SendMessageA(hwnd, WM_GETTEXT, static_cast<WPARAM>(capacity), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND hwnd) { return static_cast<int>(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0)); }

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) { return SetWindowTextA(GetDlgItem(dialog, id), text); }

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int capacity) {
    return static_cast<UINT>(GetWindowTextA(GetDlgItem(dialog, id), buffer, capacity));
}

// Answers whether the window was disabled before.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* window = LookUp(hwnd);
    if (!window) return FALSE;
    const BOOL wasDisabled = (window->style & WS_DISABLED) ? TRUE : FALSE;
    // Both sides are 0 or 1, whatever nonzero value `enable` has: enabling with 5 gives !5 = 0,
    // which equals wasDisabled 0 for an enabled window, so nothing is sent.
    if (wasDisabled == !enable) return wasDisabled;
    if (enable) {
        window->style &= ~WS_DISABLED;
    } else {
        window->style |= WS_DISABLED;
        // Focus and capture may sit on a descendant, so the whole subtree is tested. Both are
        // given up after the style bit is set and before WM_ENABLE goes out.
        if (IsSelfOrDescendant(hwnd, GetFocus())) SetFocus(nullptr);
        if (IsSelfOrDescendant(hwnd, GetCapture())) ReleaseCapture();
    }
    Deliver(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

// Looks at the window's own bit alone; a child of a disabled parent still counts as enabled.
BOOL IsWindowEnabled(HWND hwnd) {
    Window* window = LookUp(hwnd);
    return window && !(window->style & WS_DISABLED) ? TRUE : FALSE;
}

// Moves a child under another parent; top-level windows keep their place. A
// parent being destroyed takes no child.
HWND SetParent(HWND child, HWND newParent) {
    Window* window = LookUp(child);
    Window* parent = LookUp(newParent);
    // Refusing the child itself and its descendants as the new parent keeps the tree free of
    // cycles.
    if (!window || !parent || !window->IsChild() || IsSelfOrDescendant(child, newParent) || IsBeingDestroyed(*parent))
        return nullptr;
    const HWND old = window->parent;
    if (Window* oldParent = LookUp(old)) {
        // The child's rectangle is invalidated in the old parent while the child still hangs
        // there, and in the new parent once it is attached. The rectangle itself is carried over
        // unchanged.
        if (IsShown(*window)) InvalidateRect(old, &window->rect, TRUE);
        std::erase(oldParent->children, child);
    }
    window->parent = newParent;
    // The child goes to the front of the list. Naming the current parent again therefore just
    // moves it to the front, since it was erased above.
    parent->children.insert(parent->children.begin(), child);
    if (IsShown(*window)) InvalidateRect(newParent, &window->rect, TRUE);
    return old;
}
