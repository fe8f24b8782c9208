/*
 * Translates the program's own roles and state flags into the numbers and names AT-SPI2 uses.
 * Roles go through a switch; states go through one table that is read in two ways, by AtspiState
 * for the name an event carries and by AtspiStates for a whole set of flags packed into two words.
 * Two bus states have no flag of their own and are derived while packing. Nothing here keeps state
 * between calls.
 */
#include "platform/access/atspi_codes.h"

#include <utility>

namespace accessibility {

using user::AccessibleRole;

// RoleName in interfaces.cpp switches on these same numbers, so a role added here needs its name
// there too.
std::uint32_t AtspiRole(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::Frame:
            return 23;
        case AccessibleRole::Dialog:
            return 16;
        case AccessibleRole::Window:
            return 69;
        case AccessibleRole::Panel:
            return 39;
        case AccessibleRole::PushButton:
            return 43;
        case AccessibleRole::CheckBox:
            return 7;
        case AccessibleRole::RadioButton:
            return 44;
        case AccessibleRole::Label:
            return 29;
        case AccessibleRole::Text:
            return 61;
        case AccessibleRole::List:
            return 31;
        case AccessibleRole::ListItem:
            return 32;
        case AccessibleRole::Tree:
            return 65;
        case AccessibleRole::TreeItem:
            return 91;
        case AccessibleRole::ToolBar:
            return 63;
        case AccessibleRole::ToolTip:
            return 64;
        case AccessibleRole::Menu:
            return 33;
        case AccessibleRole::MenuItem:
            return 35;
        case AccessibleRole::ScrollBar:
            return 48;
        case AccessibleRole::Unknown:
            break;
    }
    return 67;
}

namespace {

// Our states beside the bus's bit numbers and event names. A list's caret
// row is its active descendant: "active" on the bus.
constexpr std::pair<user::AccessibleState, AtspiStateName> kStates[] = {
    {user::kStateEnabled, {8, "enabled"}},       {user::kStateFocusable, {11, "focusable"}},
    {user::kStateFocused, {12, "focused"}},      {user::kStateVisible, {30, "visible"}},
    {user::kStateShowing, {25, "showing"}},      {user::kStateActive, {1, "active"}},
    {user::kStateModal, {16, "modal"}},          {user::kStateSelectable, {22, "selectable"}},
    {user::kStateSelected, {23, "selected"}},    {user::kStateMultiSelectable, {18, "multiselectable"}},
    {user::kStateExpandable, {9, "expandable"}}, {user::kStateExpanded, {10, "expanded"}},
    {user::kStateEditable, {7, "editable"}},     {user::kStateSingleLine, {26, "single-line"}},
    {user::kStateMultiLine, {17, "multi-line"}}, {user::kStateCurrent, {1, "active"}},
    {user::kStateChecked, {4, "checked"}},       {user::kStatePressed, {20, "pressed"}},
    {user::kStateDefault, {39, "is-default"}},   {user::kStateReadOnly, {43, "read-only"}},
    {user::kStateTransient, {28, "transient"}},
};

constexpr int kSensitive = 24;
constexpr int kCollapsed = 5;

}  // namespace

// Matches exactly one flag; a combination of flags finds no row and comes back as "invalid".
AtspiStateName AtspiState(user::AccessibleState state) {
    for (const auto& [ours, theirs] : kStates) {
        if (ours == state) return theirs;
    }
    return {0, "invalid"};
}

std::array<std::uint32_t, 2> AtspiStates(std::uint32_t states) {
    std::array<std::uint32_t, 2> words{};
    // Bit 39 lands in word 1 as bit 7, since 39 / 32 is 1 and 39 % 32 is 7.
    const auto set = [&](int bit) { words[static_cast<std::size_t>(bit / 32)] |= 1u << (bit % 32); };
    for (const auto& [ours, theirs] : kStates) {
        if (states & ours) set(theirs.bit);
    }
    if (states & user::kStateEnabled) set(kSensitive);
    // Expandable alone sets bits 9 and 5, giving 0x220 in word 0; with expanded it sets 9 and 10,
    // giving 0x600.
    if ((states & user::kStateExpandable) && !(states & user::kStateExpanded)) set(kCollapsed);
    return words;
}

}  // namespace accessibility
