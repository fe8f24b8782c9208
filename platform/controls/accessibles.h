// What the built-in controls say of themselves to assistive technology
// (platform/user/accessible.h). Each control's object owns one of these and
// answers WM_GETOBJECT with it; each reads its control through the control's
// own messages, so it holds nothing but the window (the edit also keeps the
// text it last announced). One file each, beside the
// control: button_accessible.cpp, static_accessible.cpp, edit_accessible.cpp,
// listbox_accessible.cpp, tree_view_accessible.cpp, tool_tip_accessible.cpp.
#pragma once

#include <optional>

#include "platform/user/accessible.h"

namespace controls {

// Push buttons, check boxes and group boxes; the click action.
class ButtonAccessible : public user::WindowAccessible {
public:
    using WindowAccessible::WindowAccessible;
    user::AccessibleRole Role(user::AccessibleItem item) const override;
    std::string Name(user::AccessibleItem item) const override;
    std::uint32_t States(user::AccessibleItem item) const override;
    std::vector<std::string> Actions(user::AccessibleItem item) const override;
    bool DoAction(user::AccessibleItem item, int index) override;
};

// A label; the text without its mnemonic marks; while shown, the label of
// the control after it.
class StaticAccessible : public user::WindowAccessible {
public:
    using WindowAccessible::WindowAccessible;
    user::AccessibleRole Role(user::AccessibleItem item) const override;
    std::string Name(user::AccessibleItem item) const override;
    std::vector<HWND> LabelFor(user::AccessibleItem item) const override;
};

// Editable text: the content, caret and selection, and replacing a range.
class EditAccessible : public user::WindowAccessible, public user::AccessibleText {
public:
    using WindowAccessible::WindowAccessible;
    user::AccessibleRole Role(user::AccessibleItem item) const override;
    std::string Name(user::AccessibleItem item) const override;
    std::uint32_t States(user::AccessibleItem item) const override;
    user::AccessibleText* Text() override { return this; }

    std::string Content() const override;
    int Caret() const override;
    std::pair<int, int> Selection() const override;
    bool SetSelection(int start, int end) override;
    bool Replace(int start, int end, std::string_view text) override;

    // Announces what changed in the text and where the caret went since the
    // last call, while anyone listens.
    void AnnounceChanges();

private:
    void Announce(user::AccessibleEvent event, int offset, std::string text) const;

    struct Announced {
        std::string text;
        int caret = 0;
    };
    std::optional<Announced> m_announced;
};

// A list whose rows (items by row index) are list items named by their text;
// selecting a row does what clicking it does.
class ListBoxAccessible : public user::WindowAccessible {
public:
    using WindowAccessible::WindowAccessible;
    user::AccessibleRole Role(user::AccessibleItem item) const override;
    std::string Name(user::AccessibleItem item) const override;
    std::uint32_t States(user::AccessibleItem item) const override;
    RECT Bounds(user::AccessibleItem item) const override;
    std::vector<user::AccessibleItem> Items(user::AccessibleItem parent) const override;
    bool Select(user::AccessibleItem item, bool selected) override;
};

// A tree whose items (by their handles) have levels, expanded states and the
// expand and collapse actions.
class TreeViewAccessible : public user::WindowAccessible {
public:
    using WindowAccessible::WindowAccessible;
    user::AccessibleRole Role(user::AccessibleItem item) const override;
    std::string Name(user::AccessibleItem item) const override;
    std::uint32_t States(user::AccessibleItem item) const override;
    RECT Bounds(user::AccessibleItem item) const override;
    std::vector<user::AccessibleItem> Items(user::AccessibleItem parent) const override;
    user::AccessibleItem ParentItem(user::AccessibleItem item) const override;
    int Level(user::AccessibleItem item) const override;
    std::vector<std::string> Actions(user::AccessibleItem item) const override;
    bool DoAction(user::AccessibleItem item, int index) override;
    bool Select(user::AccessibleItem item, bool selected) override;
};

// The tool tip popup, named by the text it shows.
class ToolTipAccessible : public user::WindowAccessible {
public:
    using WindowAccessible::WindowAccessible;
    user::AccessibleRole Role(user::AccessibleItem item) const override;
};

}  // namespace controls
