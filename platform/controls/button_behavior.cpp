// The push button's press, hold and release rules.
//
//   tracking  input               pushed look after     click  tracking after
//   --------  ------------------  --------------------  -----  --------------
//   any       left down           yes                   no     Mouse (inside)
//   Mouse     move inside         yes                   no     Mouse
//   Mouse     move outside        no                    no     Mouse
//   Mouse     left up inside      no                    yes    Idle
//   Mouse     left up outside     no                    no     Idle
//   Mouse     Space down / up     unchanged             no     Mouse
//   Idle      Space down          yes                   no     Space
//   Space     Space down (repeat) yes                   no     Space
//   Space     Space up            no                    yes    Idle
//   Idle      Space up            no                    no     Idle
//   any       capture or focus    no                    no     Idle
//             lost, disabled
//
// BM_SETSTATE holds the pushed look on top of these rules; it never clicks.
// The window takes the focus and the capture on the press, and releases the
// capture before it reports a click, so the click's handler may open a
// dialog.
#include "platform/controls/button_behavior.h"

namespace controls::button {

void ButtonBehavior::MouseDown() {
    m_tracking = Tracking::Mouse;
    m_inside = Inside::Yes;
}

void ButtonBehavior::MouseMove(Inside inside) {
    if (m_tracking == Tracking::Mouse) m_inside = inside;
}

Outcome ButtonBehavior::MouseUp(Inside inside) {
    if (m_tracking != Tracking::Mouse) return Outcome::None;
    m_tracking = Tracking::Idle;
    m_inside = Inside::No;
    return inside == Inside::Yes ? Outcome::Click : Outcome::None;
}

void ButtonBehavior::SpaceDown() {
    if (m_tracking == Tracking::Idle) m_tracking = Tracking::Space;
}

Outcome ButtonBehavior::SpaceUp() {
    if (m_tracking != Tracking::Space) return Outcome::None;
    m_tracking = Tracking::Idle;
    return Outcome::Click;
}

void ButtonBehavior::Cancel() {
    m_tracking = Tracking::Idle;
    m_inside = Inside::No;
}

bool ButtonBehavior::Pushed() const {
    if (m_held) return true;
    return m_tracking == Tracking::Space || (m_tracking == Tracking::Mouse && m_inside == Inside::Yes);
}

}  // namespace controls::button
