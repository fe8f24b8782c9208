// What a tool tip says of itself: the tool tip role; its window text is the
// tip it shows.
#include "platform/controls/accessibles.h"

namespace controls {

user::AccessibleRole ToolTipAccessible::Role(user::AccessibleItem) const { return user::AccessibleRole::ToolTip; }

}  // namespace controls
