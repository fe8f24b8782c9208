// The edit's text model: selection, editing operations and the undo record.
#include "platform/controls/edit_model.h"

#include "platform/controls/edit_text.h"

namespace controls {

// Keeps the text, caret and anchor consistent through two funnels: caret moves end in Select, and
// edits end in Splice. Splice saves the undo state, changes the text, raises the version and notes
// the splice, so that a layout one version behind can follow it. SetText and Undo swap the whole
// text instead and drop the splice through TextReplaced. Callers learn from the returned Change
// whether text, selection or nothing changed.
std::string_view EditModel::SelectedText() const {
    return std::string_view(m_text).substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

Change EditModel::SetText(std::string_view text) {
    m_text.assign(text);
    TextReplaced();
    m_caret = m_anchor = 0;
    ForgetUndo();
    m_modified = false;
    return Change::Text;
}

Change EditModel::SetSelection(std::size_t anchor, std::size_t caret) {
    return Select(edit_text::SnapToStop(m_text, anchor), edit_text::SnapToStop(m_text, caret));
}

Change EditModel::SelectAll() { return Select(0, m_text.size()); }

Change EditModel::SelectWordAt(std::size_t offset) {
    const edit_text::Span word = edit_text::WordAt(m_text, offset);
    return Select(word.start, word.end);
}

Change EditModel::Move(Movement movement, Extend extend) {
    if (extend == Extend::No && HasSelection()) {
        if (movement == Movement::CharacterLeft) return Select(SelectionStart(), SelectionStart());
        if (movement == Movement::CharacterRight) return Select(SelectionEnd(), SelectionEnd());
    }
    const std::size_t target = MovementTarget(movement);
    return Select(extend == Extend::Yes ? m_anchor : target, target);
}

Change EditModel::MoveTo(std::size_t offset, Extend extend) {
    const std::size_t target = edit_text::SnapToStop(m_text, offset);
    return Select(extend == Extend::Yes ? m_anchor : target, target);
}

std::size_t EditModel::MovementTarget(Movement movement) const {
    switch (movement) {
        case Movement::CharacterLeft:
            return edit_text::PreviousStop(m_text, m_caret);
        case Movement::CharacterRight:
            return edit_text::NextStop(m_text, m_caret);
        case Movement::WordLeft:
            return edit_text::PreviousWordStart(m_text, m_caret);
        case Movement::WordRight:
            return edit_text::NextWordStart(m_text, m_caret);
        case Movement::LineStart: {
            const std::size_t feed = m_caret == 0 ? std::string::npos : m_text.rfind('\n', m_caret - 1);
            // The first stop after the LF; a stray byte after it is a stop of its own.
            return feed == std::string::npos ? 0 : edit_text::NextStop(m_text, feed);
        }
        case Movement::LineEnd: {
            const std::size_t feed = m_text.find('\n', m_caret);
            if (feed == std::string::npos) return m_text.size();
            return feed > m_caret && m_text[feed - 1] == '\r' ? feed - 1 : feed;
        }
        case Movement::TextStart:
            return 0;
        case Movement::TextEnd:
            return m_text.size();
    }
    return m_caret;
}

Change EditModel::Select(std::size_t anchor, std::size_t caret) {
    // Returning here leaves m_run alone, so a move that goes nowhere does not split a run of
    // typing into two undo units.
    if (anchor == m_anchor && caret == m_caret) return Change::None;
    m_anchor = anchor;
    m_caret = caret;
    m_run = Run::None;
    return Change::Selection;
}

Change EditModel::ReplaceSelection(std::string_view text, UndoMode mode) {
    const std::size_t start = SelectionStart();
    const std::size_t end = SelectionEnd();
    const std::size_t kept = m_text.size() - (end - start);
    // The selection's bytes are freed before the limit applies. With a limit of 10, 9 bytes of
    // text and 2 selected, 7 are kept and 3 may come in. Text already at or over the limit leaves
    // no room, without underflow.
    const std::size_t room = m_limit > kept ? m_limit - kept : 0;
    if (text.size() > room) text = text.substr(0, edit_text::SnapToStop(text, room));
    // Text cut down to nothing still erases a selection; only an empty replacement of an empty
    // range is no change.
    if (text.empty() && start == end) return Change::None;
    Splice(start, end, text, mode, mode == UndoMode::Typing ? Run::Typing : Run::None);
    return Change::Text;
}

Change EditModel::Erase(Direction direction, UndoMode mode) {
    const Run run = mode == UndoMode::Typing ? Run::Erasing : Run::None;
    if (HasSelection()) {
        Splice(SelectionStart(), SelectionEnd(), {}, mode, run);
        return Change::Text;
    }
    if (direction == Direction::Backward) {
        if (m_caret == 0) return Change::None;
        Splice(edit_text::BackspaceStop(m_text, m_caret), m_caret, {}, mode, run);
    } else {
        if (m_caret == m_text.size()) return Change::None;
        Splice(m_caret, edit_text::NextStop(m_text, m_caret), {}, mode, run);
    }
    return Change::Text;
}

Change EditModel::Undo() {
    if (!m_undo) return Change::None;
    // The current state is copied before m_undo's text is moved out, and it replaces m_undo only
    // after the old anchor and caret have been read.
    Snapshot current{m_text, m_anchor, m_caret};
    m_text = std::move(m_undo->text);
    TextReplaced();
    m_anchor = m_undo->anchor;
    m_caret = m_undo->caret;
    m_undo = std::move(current);
    m_run = Run::None;
    m_modified = true;
    return Change::Text;
}

void EditModel::TextReplaced() {
    ++m_textVersion;
    m_lastSplice.reset();
}

void EditModel::ForgetUndo() {
    m_undo.reset();
    m_run = Run::None;
}

void EditModel::RecordUndo(UndoMode mode, Run run) {
    if (mode == UndoMode::Forget) {
        ForgetUndo();
        return;
    }
    // Typing "a", "b" and "c" in turn saves a snapshot before "a" only, so one Undo removes all
    // three. A selection, a caret moved elsewhere or a switch between typing and erasing starts a
    // new snapshot.
    const bool continues = mode == UndoMode::Typing && run != Run::None && run == m_run && m_caret == m_runCaret &&
                           !HasSelection() && m_undo.has_value();
    if (!continues) m_undo = Snapshot{m_text, m_anchor, m_caret};
}

void EditModel::Splice(std::size_t start, std::size_t end, std::string_view insert, UndoMode mode, Run run) {
    // Must come first: it copies the text as it was and compares `run` with the previous m_run,
    // both of which change below.
    RecordUndo(mode, run);
    m_text.replace(start, end - start, insert);
    ++m_textVersion;
    m_lastSplice = TextSplice{start, end - start, insert.size()};
    // The splice may join a CR and an LF, or put stray continuation bytes
    // after the caret: it lands on the stop at or before its place.
    m_caret = m_anchor = edit_text::SnapToStop(m_text, start + insert.size());
    m_run = run;
    // Taken after snapping, so that the next keystroke compares equal with the place where the
    // caret really stands.
    m_runCaret = m_caret;
    m_modified = true;
}

}  // namespace controls
