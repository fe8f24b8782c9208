// What windows say of themselves to assistive technology, and the changes
// they announce. A window answers WM_GETOBJECT (lParam kAccessibleObjectId)
// with the address of an Accessible it owns, valid while the window lives; a
// window that does not answer is described by the window manager's general
// WindowAccessible (title, styles, visibility, focus, child windows). The
// items a control draws itself (rows, tree items, tool-bar buttons) are named
// by ids the control gives them. Nothing here knows how the description
// reaches a screen reader: the bridge in platform/access/ reads it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/user/user.h"

#pragma GCC visibility push(default)

inline constexpr UINT WM_GETOBJECT = 0x003D;
inline constexpr LPARAM kAccessibleObjectId = 0x534C4131;

namespace user {

enum class AccessibleRole {
    Unknown,
    Frame,
    Dialog,
    Window,
    Panel,
    PushButton,
    CheckBox,
    RadioButton,
    Label,
    Text,
    List,
    ListItem,
    Tree,
    TreeItem,
    ToolBar,
    ToolTip,
    Menu,
    MenuItem,
    ScrollBar,
};

// One bit each; an Accessible answers the set that holds now.
enum AccessibleState : std::uint32_t {
    kStateEnabled = 1u << 0,
    kStateFocusable = 1u << 1,
    kStateFocused = 1u << 2,
    kStateVisible = 1u << 3,  // Shown itself, whatever its ancestors are.
    kStateShowing = 1u << 4,  // On the screen: it and every ancestor shown.
    kStateActive = 1u << 5,   // The active top-level window.
    kStateModal = 1u << 6,
    kStateSelectable = 1u << 7,
    kStateSelected = 1u << 8,
    kStateMultiSelectable = 1u << 9,
    kStateExpandable = 1u << 10,
    kStateExpanded = 1u << 11,
    kStateEditable = 1u << 12,
    kStateSingleLine = 1u << 13,
    kStateMultiLine = 1u << 14,
    kStateCurrent = 1u << 15,  // A list's caret row.
    kStateChecked = 1u << 16,
    kStatePressed = 1u << 17,
    kStateDefault = 1u << 18,  // The dialog's default push button.
    kStateReadOnly = 1u << 19,
    // Named by its place, not by itself (a list's row): a reader keeps no
    // copy of what it said, since the next row may take the place.
    kStateTransient = 1u << 20,
};

// An item a window draws itself, by the id its window gives it;
// kWindowItem names the window itself.
using AccessibleItem = std::int64_t;
inline constexpr AccessibleItem kWindowItem = -1;

// The text of a control that holds some (the edit), with byte offsets into
// its UTF-8; the bridge counts characters itself.
class AccessibleText {
public:
    virtual ~AccessibleText() = default;
    virtual std::string Content() const = 0;
    virtual int Caret() const = 0;
    // The selection as [start, end); start == end when nothing is selected.
    virtual std::pair<int, int> Selection() const = 0;
    // Each answers false when the control refused (read-only, out of range).
    virtual bool SetSelection(int start, int end) = 0;
    virtual bool Replace(int start, int end, std::string_view text) = 0;
};

class Accessible {
public:
    virtual ~Accessible() = default;

    virtual AccessibleRole Role(AccessibleItem item) const = 0;
    virtual std::string Name(AccessibleItem item) const = 0;
    virtual std::string Description(AccessibleItem) const { return {}; }
    virtual std::uint32_t States(AccessibleItem item) const = 0;
    // Screen coordinates.
    virtual RECT Bounds(AccessibleItem item) const = 0;
    // The items under `parent` (kWindowItem: the window's own top items); a
    // window's child windows follow its items.
    virtual std::vector<AccessibleItem> Items(AccessibleItem) const { return {}; }
    virtual AccessibleItem ParentItem(AccessibleItem) const { return kWindowItem; }
    // The depth of a tree item, 0 at the top.
    virtual int Level(AccessibleItem) const { return 0; }
    // The actions' names, the default one first; DoAction answers whether it ran.
    virtual std::vector<std::string> Actions(AccessibleItem) const { return {}; }
    virtual bool DoAction(AccessibleItem, int) { return false; }
    // Selects or deselects an item; false when the window has no selection.
    virtual bool Select(AccessibleItem, bool) { return false; }
    // The window's text, for a control whose text is its content; null otherwise.
    virtual AccessibleText* Text() { return nullptr; }
    // The windows this one is the label of (a static names the control after
    // it); a window's labels are found among its siblings.
    virtual std::vector<HWND> LabelFor(AccessibleItem) const { return {}; }
};

// The window manager's description of any window from its record: a frame
// (or a dialog when it has an owner) for a top-level window, a panel for a
// child; its text as its name; the states its styles, visibility, focus and
// activation give. Controls derive from it and say what sets them apart.
class WindowAccessible : public Accessible {
public:
    explicit WindowAccessible(HWND hwnd) : m_hwnd(hwnd) {}
    AccessibleRole Role(AccessibleItem item) const override;
    std::string Name(AccessibleItem item) const override;
    std::uint32_t States(AccessibleItem item) const override;
    RECT Bounds(AccessibleItem item) const override;

protected:
    HWND Hwnd() const { return m_hwnd; }

private:
    HWND m_hwnd;
};

// A label's text as it reads: "&&" is an ampersand, a single "&" marks the
// mnemonic and is dropped.
std::string WithoutMnemonicMarks(std::string_view text);

// A top-level window that is a dialog, whoever owns it (the folder-browse
// dialog, which may have no owner).
class DialogAccessible : public WindowAccessible {
public:
    using WindowAccessible::WindowAccessible;
    AccessibleRole Role(AccessibleItem) const override { return AccessibleRole::Dialog; }
};

// Hands `use` what hwnd says of itself: its own Accessible, or the general
// description when it has none. Answers `use`'s result.
template <class Use>
auto WithAccessible(HWND hwnd, Use&& use) {
    if (auto* own = reinterpret_cast<Accessible*>(SendMessageA(hwnd, WM_GETOBJECT, 0, kAccessibleObjectId)))
        return use(*own);
    WindowAccessible general(hwnd);
    return use(general);
}

// The answer a window gives WM_GETOBJECT for its description.
inline LRESULT AnswerAccessible(Accessible& accessible, LPARAM lParam) {
    return lParam == kAccessibleObjectId ? reinterpret_cast<LRESULT>(&accessible) : 0;
}

// Changes announced to assistive technology.
enum class AccessibleEvent {
    Focused,    // The focus moved to the window (or to `item` in it).
    Activated,  // A top-level window became the active one.
    Deactivated,
    Shown,
    Hidden,
    Destroyed,
    NameChanged,
    StateChanged,  // `state` turned on or off.
    SelectionChanged,
    ItemAdded,     // `item` is now under `parent`, as its child `offset`.
    ItemRemoved,   // `item` is gone from under `parent`, where it was child `offset`.
    TextInserted,  // `text` at byte `offset`.
    TextRemoved,   // `text` was at byte `offset`.
    CaretMoved,    // To byte `offset`.
};

struct AccessibleChange {
    AccessibleEvent event = AccessibleEvent::Focused;
    HWND hwnd;
    AccessibleItem item = kWindowItem;
    AccessibleItem parent = kWindowItem;  // ItemAdded, ItemRemoved: the item's parent, its place there in `offset`.
    std::uint32_t state = 0;
    bool on = false;
    int offset = 0;
    std::string text;
};

// Receives the current instance's changes; the bridge is the one listener.
class AccessibilityListener {
public:
    virtual ~AccessibilityListener() = default;
    virtual void OnAccessibleChange(const AccessibleChange& change) = 0;
    // Whether anyone hears the changes now; while not, none is gathered.
    virtual bool WantsChanges() const = 0;
    // Called whenever the queue is empty, before the window manager waits;
    // answers whether it did something, which may have queued messages.
    virtual bool OnIdle() = 0;
    // A descriptor that is readable when OnIdle has work (its connection), or -1.
    virtual int WakeDescriptor() const { return -1; }
};

// While a listener is set whose descriptor the host cannot watch, a wait
// for input ends after this long at most, so that the listener is served.
inline constexpr std::uint64_t kAccessibilityServiceMs = 10;

// Sets (or, with null, removes) the current instance's listener.
void SetAccessibilityListener(AccessibilityListener* listener);
// Whether a listener wants changes; controls ask before they gather a
// change's text.
bool AccessibilityListening();
// Passes a change to the listener, if there is one.
void NotifyAccessible(const AccessibleChange& change);
void NotifyAccessible(AccessibleEvent event, HWND hwnd, AccessibleItem item = kWindowItem);
// An item now under `parent` as its child `index`, or gone from there. The
// announcer knows the place, so the listener need not count siblings.
void NotifyItemAdded(HWND hwnd, AccessibleItem item, AccessibleItem parent, int index);
void NotifyItemRemoved(HWND hwnd, AccessibleItem item, AccessibleItem parent, int index);
// A state of the window (or of its item) turned on or off.
void NotifyStateChanged(HWND hwnd, AccessibleItem item, AccessibleState state, bool on);

}  // namespace user

#pragma GCC visibility pop
