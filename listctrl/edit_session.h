// The in-place edit session of a CSlatline: which row is edited and what the
// session is doing with it. The control does the work (showing, asking its
// hooks, writing rows); the session says what each report or call may do.
//
//            BeginEditing                      "..." clicked
//     Idle ───────────────▶ Editing ─────────────────────────▶ Browsing
//      ▲                    │   ▲ ◀──────────────────────────── │
//      │                    │   │        the browse hook returns │
//      │   Esc, Enter,      │   │                                │ SetEditStyle
//      │   focus leaves     ▼   │                                ▼ from the hook
//      └──── taken down ── Ending ◀──── (ends the edit, then back to Browsing)
//
// Ending runs from asking the end hook to the edit taken down. The edited
// row deleted, or the list reset, by anyone but the control closes the row
// without writing it: from Editing straight to Idle; inside Ending or
// Browsing the session stays there until that step returns.
//
//   what comes            Idle      Editing        Browsing       Ending
//   BeginEditing          edit      -              -              -
//   an in-place report    answer    answer         answer         ignored
//   SetEditStyle          rebuild   end, rebuild   end, restyle   restyle
//
// (A hook that runs after the row was closed under it may begin a new edit;
// the step it runs in goes on.)
//
// An in-place report in Ending comes from the edit's own taking down (the
// focus it hands back leaving the pair) or from the end hook's dialog; the
// edit is ending already and ends once. Outside Idle the in-place pair stays
// as it is: one of its handlers is still running.
#pragma once

#pragma GCC visibility push(default)

class EditSession {
public:
    enum class State { Idle, Editing, Browsing, Ending };

    State Now() const { return m_state; }
    // The row being edited; -1 when no row is.
    int Row() const { return m_row; }
    bool IsOpen() const { return m_row != -1; }

    // A step under way (a browse hook that starts another edit) goes on.
    void Open(int row) {
        m_row = row;
        if (m_state == State::Idle) m_state = State::Editing;
    }
    // The edited row went elsewhere (a row inserted or deleted above it, a move).
    void Follow(int row) { m_row = row; }
    // The row is done with; the step under way (Ending, Browsing) finishes first.
    void Close() {
        m_row = -1;
        if (m_state == State::Editing) m_state = State::Idle;
    }

    // A step of the session for the life of a scope: Browsing while the
    // browse hook runs, Ending from asking the end hook to the edit taken
    // down. Afterwards the session is back where it was, or Idle when the
    // row closed meanwhile.
    class Step {
    public:
        Step(EditSession& session, State state) : m_session(session), m_previous(session.m_state) {
            session.m_state = state;
        }
        ~Step() {
            const bool closed = m_previous == State::Editing && !m_session.IsOpen();
            m_session.m_state = closed ? State::Idle : m_previous;
        }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        EditSession& m_session;
        State m_previous;
    };

    // True while the control rewrites rows itself, which is not a change
    // under the edit; and while it puts the in-place pair over the row, whose
    // messages are no reason to look again.
    bool rewritingRows = false;
    bool placingInPlace = false;

private:
    State m_state = State::Idle;
    int m_row = -1;
};

#pragma GCC visibility pop
