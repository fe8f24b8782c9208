// Scenario input as raw host events: pointer steps, key presses and typing.
#include "tools/scenario/input.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "platform/base/utf8.h"
#include "platform/host/virtual_keys.h"
#include "platform/user/messages.h"

namespace scenario {
namespace {

inline constexpr int kDragSteps = 8;
// The symbols above the digits are not here; KeyOfCharacter finds those in kShiftedDigits first,
// since they have a virtual key to report.
inline constexpr std::string_view kShiftedSymbols = "~_+{}|:\"<>?";

struct ModifierKey {
    unsigned bit;
    unsigned virtualKey;
};
// Pressed in this order, released in the reverse one.
inline constexpr std::array<ModifierKey, 3> kModifierKeys{{
    {host::kControl, VK_CONTROL},
    {host::kAlt, VK_MENU},
    {host::kShift, VK_SHIFT},
}};

POINT Offset(POINT origin, POINT point) { return {origin.x + point.x, origin.y + point.y}; }

// Collects the events of one step. The pointer is held by reference, so the position one step
// leaves behind is what the next step's first move is compared with.
class Recorder {
public:
    Recorder(POINT origin, Pointer& pointer) : m_origin(origin), m_pointer(pointer) {}

    void MoveTo(POINT local) {
        const POINT screen = Offset(m_origin, local);
        if (m_pointer.at && *m_pointer.at == screen) return;
        m_pointer.at = screen;
        m_events.push_back(host::MouseMoveEvent{screen, 0});
    }
    void Button(bool down) {
        // Needs a known position, since the optional is read unchecked; the steps call MoveTo
        // before any button or wheel event, which sets it.
        m_events.push_back(host::MouseButtonEvent{host::MouseButton::Left, down, *m_pointer.at, 0});
    }
    void Turn(int delta) { m_events.push_back(host::WheelEvent{*m_pointer.at, delta, 0}); }
    void Click(POINT local) {
        MoveTo(local);
        Button(true);
        Button(false);
    }
    // Presses the modifiers, then the key (with its text), releases all.
    void Stroke(const Key& key, std::string_view text) {
        // The modifier state as it stands after each event. For Ctrl+Shift+A it reads Ctrl,
        // Ctrl|Shift, the same for the key down and up, then Ctrl once Shift is released, and 0 at
        // the end.
        unsigned held = 0;
        for (const ModifierKey& modifier : kModifierKeys) {
            if ((key.modifiers & modifier.bit) == 0) continue;
            held |= modifier.bit;
            m_events.push_back(host::KeyEvent{modifier.virtualKey, true, held});
        }
        // A virtual key of 0 leaves out the key events but not the modifiers or the text: '~'
        // gives Shift down, the text, Shift up.
        if (key.virtualKey != 0) m_events.push_back(host::KeyEvent{key.virtualKey, true, held});
        if (!text.empty()) m_events.push_back(host::TextEvent{std::string(text)});
        if (key.virtualKey != 0) m_events.push_back(host::KeyEvent{key.virtualKey, false, held});
        for (auto modifier = kModifierKeys.rbegin(); modifier != kModifierKeys.rend(); ++modifier) {
            if ((key.modifiers & modifier->bit) == 0) continue;
            held &= ~modifier->bit;
            m_events.push_back(host::KeyEvent{modifier->virtualKey, false, held});
        }
    }
    std::vector<host::Event> Take() { return std::move(m_events); }

private:
    POINT m_origin;
    Pointer& m_pointer;
    std::vector<host::Event> m_events;
};

void Record(Recorder& recorder, const Type& type) {
    std::size_t offset = 0;
    while (offset < type.text.size()) {
        const std::size_t start = offset;
        // Decode moves `offset` past one character, which both ends the loop and marks the
        // character's bytes. A two-byte letter such as é goes out as one text event holding both
        // bytes, with no key event.
        const char32_t c = utf8::Decode(type.text, offset);
        const std::string_view text(type.text.data() + start, offset - start);
        recorder.Stroke(KeyOfCharacter(c).value_or(Key{}), text);
    }
}

// One overload per step, as std::visit wants.
struct Visitor {
    Recorder& recorder;
    void operator()(const Click& click) const { recorder.Click(click.at); }
    // Two full clicks and no event that says "double"; the second one adds no move, as the pointer
    // is already there.
    void operator()(const DoubleClick& click) const {
        recorder.Click(click.at);
        recorder.Click(click.at);
    }
    void operator()(const Move& move) const { recorder.MoveTo(move.to); }
    void operator()(const Drag& drag) const {
        recorder.MoveTo(drag.from);
        recorder.Button(true);
        // The last point is the drag's end, so the release happens there. When both ends are the
        // same, the moves drop out and a plain click remains.
        for (POINT point : DragPath(drag.from, drag.to)) recorder.MoveTo(point);
        recorder.Button(false);
    }
    void operator()(const ButtonDown& down) const {
        recorder.MoveTo(down.at);
        recorder.Button(true);
    }
    void operator()(const ButtonUp& up) const {
        recorder.MoveTo(up.at);
        recorder.Button(false);
    }
    void operator()(const Wheel& wheel) const {
        recorder.MoveTo(wheel.at);
        // One event per notch instead of one large delta: -3 notches give three events of
        // -WHEEL_DELTA, and 0 gives just the move.
        for (int i = 0; i < std::abs(wheel.notches); ++i) recorder.Turn(wheel.notches > 0 ? WHEEL_DELTA : -WHEEL_DELTA);
    }
    void operator()(const Press& press) const { recorder.Stroke(press.key, TextOfKey(press.key)); }
    void operator()(const Type& type) const { Record(recorder, type); }
    void operator()(const Wait&) const {}
    void operator()(const Shot&) const {}
};

}  // namespace

std::vector<POINT> DragPath(POINT from, POINT to) {
    std::vector<POINT> path;
    for (int step = 1; step <= kDragSteps; ++step) {
        // Multiplying before dividing makes the last step land exactly on `to`: from 0 to 10 the
        // steps are 1, 2, 3, 5, 6, 7, 8, 10.
        path.push_back({from.x + (to.x - from.x) * step / kDragSteps, from.y + (to.y - from.y) * step / kDragSteps});
    }
    return path;
}

std::vector<host::Event> InputEvents(const Action& action, POINT origin, Pointer& pointer) {
    Recorder recorder(origin, pointer);
    std::visit(Visitor{recorder}, action);
    return recorder.Take();
}

std::optional<Key> KeyOfCharacter(char32_t c) {
    // Letter keys are numbered by their capitals, so 'a' is key 'A' without Shift and 'A' is the
    // same key with it.
    if (c >= 'a' && c <= 'z') return Key{static_cast<unsigned>(c - 'a' + 'A'), 0};
    if (c >= 'A' && c <= 'Z') return Key{static_cast<unsigned>(c), host::kShift};
    if (c >= '0' && c <= '9') return Key{static_cast<unsigned>(c), 0};
    if (c == ' ') return Key{VK_SPACE, 0};
    // Guards the narrowing to char: without it U+0121 would be cut to 0x21 and be taken for '!'.
    if (c < 0x80) {
        const char ascii = static_cast<char>(c);
        if (const std::size_t digit = kShiftedDigits.find(ascii); digit != std::string_view::npos) {
            // The position in kShiftedDigits is the digit; TextOfKey reads the same table in the
            // other direction, so the two must agree on its order.
            return Key{static_cast<unsigned>('0' + digit), host::kShift};
        }
        if (kShiftedSymbols.find(ascii) != std::string_view::npos) return Key{0, host::kShift};
    }
    // Unshifted symbols such as '-' also end here; Record then sends their text with no key
    // events.
    return std::nullopt;
}

}  // namespace scenario
