// The push button's press, hold and release rules, apart from its window and
// its painting: what each input does to the pushed look and when a click
// comes of it. The window feeds it input and acts on the answers.
#pragma once

namespace controls::button {

enum class Inside { No, Yes };       // Whether the cursor is over the button.
enum class Outcome { None, Click };  // Whether the input clicked the button.

class ButtonBehavior {
public:
    // The left button went down on the button (the window captures the mouse).
    void MouseDown();
    // The cursor moved while the press lasts.
    void MouseMove(Inside inside);
    // The left button came up; a click when the press was still inside.
    Outcome MouseUp(Inside inside);
    void SpaceDown();
    // A click when Space went down on this button and nothing cancelled it.
    Outcome SpaceUp();
    // The capture or the focus went elsewhere, or the button was disabled:
    // the press ends without a click.
    void Cancel();
    // BM_SETSTATE: holds the pushed look on (or lets it go) whatever the input.
    void SetHeld(bool held) { m_held = held; }

    // Whether the button is drawn pushed.
    bool Pushed() const;
    bool TrackingMouse() const { return m_tracking == Tracking::Mouse; }

private:
    enum class Tracking { Idle, Mouse, Space };
    Tracking m_tracking = Tracking::Idle;
    Inside m_inside = Inside::No;
    bool m_held = false;
};

}  // namespace controls::button
