// The edit's text model driven by a stream of operations: whatever the bytes
// and the order, the caret and the anchor stay in the text on stops the
// model accepts, and the limit holds for what is typed.
#include <cstdint>

#include "platform/controls/edit_model.h"
#include "platform/controls/edit_text.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

// A trap ends the process, which the fuzzer records as a failing input, and unlike assert it stays
// active in builds that define NDEBUG.
void Check(bool condition) {
    if (!condition) __builtin_trap();
}

// An offset counts as a stop when snapping leaves it where it is. The bound is tested first, so an
// offset beyond the text fails without being snapped.
bool IsStop(const controls::EditModel& model, std::size_t offset) {
    return offset <= model.Text().size() && controls::edit_text::SnapToStop(model.Text(), offset) == offset;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace controls;
    fuzz::Input input(data, size);
    EditModel model;
    // The cap bounds the time one input can take. Bytes may run out in the middle of an operation;
    // its remaining reads then answer 0.
    for (int operations = 0; !input.Empty() && operations < 200; ++operations) {
        // Both choices are read before the switch, even for operations that ignore them, so each
        // operation starts with the same three bytes. For example 1, 0, 2 gives Extend::Yes, undo
        // mode 0 and SelectAll.
        const auto extend = input.Byte() & 1 ? Extend::Yes : Extend::No;
        const auto mode = static_cast<UndoMode>(input.Small(3));
        switch (input.Small(11)) {
            case 0:
                model.SetText(input.Text(40));
                break;
            case 1:
                // A negative Int becomes a huge size_t, so this also tries offsets far beyond the
                // text.
                model.SetSelection(static_cast<std::size_t>(input.Int()), static_cast<std::size_t>(input.Int()));
                break;
            case 2:
                model.SelectAll();
                break;
            case 3:
                model.SelectWordAt(static_cast<std::size_t>(input.Small(64)));
                break;
            case 4:
                model.Move(static_cast<Movement>(input.Small(8)), extend);
                break;
            case 5:
                model.MoveTo(static_cast<std::size_t>(input.Small(64)), extend);
                break;
            case 6: {
                // The length outside the selection, taken before the replacement changes it.
                // SetLimit can put the limit below the text already there: with limit 10, 30 bytes
                // and 5 selected, kept is 25, so the result may hold up to 25 bytes but no more.
                const std::size_t kept = model.Text().size() - (model.SelectionEnd() - model.SelectionStart());
                const std::string typed = input.Text(16);
                model.ReplaceSelection(typed, mode);
                Check(model.Text().size() <= std::max(model.Limit(), kept + 0));
                break;
            }
            case 7:
                model.Erase(input.Byte() & 1 ? Direction::Forward : Direction::Backward, mode);
                break;
            case 8:
                model.Undo();
                break;
            case 9:
                model.SetLimit(static_cast<std::size_t>(input.Small(48)));
                break;
            default:
                model.ForgetUndo();
                break;
        }
        Check(IsStop(model, model.Caret()) && IsStop(model, model.Anchor()));
    }
    return 0;
}
