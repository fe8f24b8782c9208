// The edit control's text model: UTF-8 text, caret and selection anchor, the
// editing operations, a one-level undo, the text limit and the modify flag.
// No window and no drawing: the edit's window class (edit_control.h) drives it
// and repaints by what each operation reports.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/controls/edit_layout.h"

namespace controls {

// What an operation changed, so the view knows what to repaint and whether
// to notify. Text implies that the selection may have moved too.
enum class Change { None, Selection, Text };

enum class Extend { No, Yes };  // Whether a caret move drags the selection along.

// How a text change enters the undo record.
enum class UndoMode {
    Typing,    // Joins the previous change when it is typing (or erasing) that goes on at the caret.
    Separate,  // A unit of its own (paste, cut, a replace asked for by a message).
    Forget,    // Cannot be undone: the undo record is cleared.
};

enum class Movement { CharacterLeft, CharacterRight, WordLeft, WordRight, LineStart, LineEnd, TextStart, TextEnd };

enum class Direction { Backward, Forward };

class EditModel {
public:
    // The limit when none is set: the largest a 32-bit signed count can say.
    static constexpr std::size_t kDefaultLimit = 0x7FFFFFFE;

    const std::string& Text() const { return m_text; }
    std::size_t Caret() const { return m_caret; }
    std::size_t Anchor() const { return m_anchor; }
    std::size_t SelectionStart() const { return m_caret < m_anchor ? m_caret : m_anchor; }
    std::size_t SelectionEnd() const { return m_caret < m_anchor ? m_anchor : m_caret; }
    bool HasSelection() const { return m_caret != m_anchor; }
    std::string_view SelectedText() const;

    // Replaces the whole text (not limited), puts the caret at 0 with no
    // selection, clears the undo record and the modify flag.
    Change SetText(std::string_view text);

    // Offsets are snapped to caret stops and clamped to the text.
    Change SetSelection(std::size_t anchor, std::size_t caret);
    Change SelectAll();
    Change SelectWordAt(std::size_t offset);
    // A move without Extend over a selection collapses it: Left to its start,
    // Right to its end; the other moves start from the caret.
    Change Move(Movement movement, Extend extend);
    Change MoveTo(std::size_t offset, Extend extend);

    // Replaces the selection with as much of `text` as the limit lets in (cut
    // at a caret stop); the caret lands after it. None when nothing changed.
    Change ReplaceSelection(std::string_view text, UndoMode mode);
    // Erases the selection, or else one character (a "\r\n" pair counts as one).
    Change Erase(Direction direction, UndoMode mode);

    // Swaps the text and selection with the state before the last change, so
    // undoing twice redoes. None when there is nothing to undo.
    Change Undo();
    bool CanUndo() const { return m_undo.has_value(); }
    void ForgetUndo();

    // 0 restores the default. Text already longer stays; it only stops growing.
    void SetLimit(std::size_t bytes) { m_limit = bytes == 0 ? kDefaultLimit : bytes; }
    std::size_t Limit() const { return m_limit; }

    bool Modified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }

    // Counts up with every change of the text, so that what was laid out
    // for it can tell whether it is still current.
    unsigned TextVersion() const { return m_textVersion; }
    // The last change as a splice, or none when the whole text was replaced.
    const std::optional<TextSplice>& LastSplice() const { return m_lastSplice; }

private:
    struct Snapshot {
        std::string text;
        std::size_t anchor = 0;
        std::size_t caret = 0;
    };
    // The kind of the last change, so that typing on at the caret joins it.
    enum class Run { None, Typing, Erasing };

    std::size_t MovementTarget(Movement movement) const;
    Change Select(std::size_t anchor, std::size_t caret);
    void RecordUndo(UndoMode mode, Run run);
    void Splice(std::size_t start, std::size_t end, std::string_view insert, UndoMode mode, Run run);
    void TextReplaced();

    std::string m_text;
    std::size_t m_caret = 0;
    std::size_t m_anchor = 0;
    std::optional<Snapshot> m_undo;
    Run m_run = Run::None;
    std::size_t m_runCaret = 0;
    std::size_t m_limit = kDefaultLimit;
    bool m_modified = false;
    unsigned m_textVersion = 0;
    std::optional<TextSplice> m_lastSplice;
};

}  // namespace controls
