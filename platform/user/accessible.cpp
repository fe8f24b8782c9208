// The window manager's general description of a window, and the one
// listener that hears the changes windows announce.
#include "platform/user/accessible.h"

#include "platform/user/dialog_internal.h"
#include "platform/user/window_manager.h"

namespace user {

// Describes a window from what the window manager holds about it, and passes changes on to the
// current manager's listener. The describing methods keep only the handle and ask afresh at each
// call, so their answers follow the window; they ignore the item, which leaves controls with items
// of their own to override them. The announcing functions fill an AccessibleChange and hand it
// over through one NotifyAccessible overload, within the caller's own call. Without a manager, or
// a listener that wants changes, they do nothing.
AccessibleRole WindowAccessible::Role(AccessibleItem) const {
    const LONG_PTR style = GetWindowLongPtrA(m_hwnd, GWL_STYLE);
    if (style & WS_CHILD) return AccessibleRole::Panel;
    if (!(style & WS_CAPTION)) return AccessibleRole::Window;
    const Window* window = LookUp(m_hwnd);
    return window && window->owner ? AccessibleRole::Dialog : AccessibleRole::Frame;
}

std::string WindowAccessible::Name(AccessibleItem) const {
    // The extra byte is room for the terminating zero; the second resize cuts the string to the
    // length actually copied.
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(m_hwnd)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(m_hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::uint32_t WindowAccessible::States(AccessibleItem) const {
    const LONG_PTR style = GetWindowLongPtrA(m_hwnd, GWL_STYLE);
    std::uint32_t states = 0;
    if (IsWindowEnabled(m_hwnd)) states |= kStateEnabled;
    if (style & WS_VISIBLE) states |= kStateVisible;
    // A child with WS_VISIBLE inside a hidden parent is visible but not showing.
    if (IsWindowVisible(m_hwnd)) states |= kStateShowing;
    if (style & WS_TABSTOP) states |= kStateFocusable;
    // The window holding the focus counts as focusable even without WS_TABSTOP.
    if (GetFocus() == m_hwnd) states |= kStateFocused | kStateFocusable;
    if (!(style & WS_CHILD)) {
        if (GetActiveWindow() == m_hwnd) states |= kStateActive;
        const dialog::DialogState* dialogState = dialog::StateOf(m_hwnd);
        // A dialog is modal only while its modal loop runs; a window without dialog state never
        // is.
        if (dialogState && dialogState->inModalLoop) states |= kStateModal;
    }
    return states;
}

RECT WindowAccessible::Bounds(AccessibleItem) const {
    RECT bounds;
    GetWindowRect(m_hwnd, &bounds);
    return bounds;
}

std::string WithoutMnemonicMarks(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skipping the mark and then copying what follows handles both cases: "Save && &Quit"
        // becomes "Save & Quit". An "&" at the very end has nothing to mark and stays.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    return plain;
}

void SetAccessibilityListener(AccessibilityListener* listener) {
    WindowManager* manager = Manager();
    // Without a manager the listener is not stored, so the call has to come once there is one.
    if (!manager) return;
    manager->SetAccessibility(listener);
    const int descriptor = listener ? listener->WakeDescriptor() : -1;
    // WatchReadable stands first so that the host also hears of -1, when the listener is removed
    // or has no descriptor; the other order would skip that call. Wakes then stay off whatever the
    // host answers.
    manager->SetAccessibilityWakes(manager->Host().WatchReadable(descriptor) && descriptor >= 0);
}

bool AccessibilityListening() {
    const WindowManager* manager = Manager();
    // The listener is asked each time, so it can start or stop wanting changes without being set
    // again.
    return manager && manager->Accessibility() && manager->Accessibility()->WantsChanges();
}

void NotifyAccessible(const AccessibleChange& change) {
    // The check also guarantees that neither the manager nor its listener is null here.
    if (AccessibilityListening()) Manager()->Accessibility()->OnAccessibleChange(change);
}

namespace {
// Leaves parent, state, offset and text at their defaults for the caller to fill in.
AccessibleChange ChangeOf(AccessibleEvent event, HWND hwnd, AccessibleItem item) {
    AccessibleChange change;
    change.event = event;
    change.hwnd = hwnd;
    change.item = item;
    return change;
}
}  // namespace

void NotifyAccessible(AccessibleEvent event, HWND hwnd, AccessibleItem item) {
    // Asking first saves building a change that nobody would hear.
    if (AccessibilityListening()) NotifyAccessible(ChangeOf(event, hwnd, item));
}

namespace {
void NotifyItem(AccessibleEvent event, HWND hwnd, AccessibleItem item, AccessibleItem parent, int index) {
    if (!AccessibilityListening()) return;
    AccessibleChange change = ChangeOf(event, hwnd, item);
    change.parent = parent;
    // The child index travels in offset, the field that text changes use for a byte position.
    change.offset = index;
    NotifyAccessible(change);
}
}  // namespace

void NotifyItemAdded(HWND hwnd, AccessibleItem item, AccessibleItem parent, int index) {
    NotifyItem(AccessibleEvent::ItemAdded, hwnd, item, parent, index);
}

// The index is the place the item had before it went, which the listener can no longer look up
// afterwards.
void NotifyItemRemoved(HWND hwnd, AccessibleItem item, AccessibleItem parent, int index) {
    NotifyItem(AccessibleEvent::ItemRemoved, hwnd, item, parent, index);
}

void NotifyStateChanged(HWND hwnd, AccessibleItem item, AccessibleState state, bool on) {
    if (!AccessibilityListening()) return;
    AccessibleChange change = ChangeOf(AccessibleEvent::StateChanged, hwnd, item);
    change.state = state;
    change.on = on;
    NotifyAccessible(change);
}

}  // namespace user
