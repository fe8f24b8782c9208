// The monkey's session: steps played on the demo dialog, each checked when
// the dialog is idle again.
#include "tests/monkey/monkey_session.h"

#include <memory>

#include "app/slatline_demo_dlg.h"
#include "platform/framework/platform.h"
#include "platform/host/headless/headless_host.h"
#include "res/resource.h"
#include "tests/monkey/monkey_check.h"
#include "tests/monkey/monkey_list_api.h"

namespace monkey {
namespace {

// Looked up afresh on each use instead of being cached, so a dialog that has closed shows up as a
// null handle in Turn.
HWND DemoDialog() { return FindWindowExA(HWND(), HWND(), WC_DIALOG, "Slatline Demo"); }

// FromHandlePermanent finds only a C++ object already attached to the window, and the cast gives
// null for another class; Turn treats either as a closed dialog.
CSlatline* ListOf(HWND dialog) {
    return dynamic_cast<CSlatline*>(CWnd::FromHandlePermanent(GetDlgItem(dialog, static_cast<int>(IDC_DIRLIST))));
}

// The folder-browse dialog the browse button opens, when it is open.
HWND OtherDialog(HWND demo) {
    for (HWND dialog = FindWindowExA(HWND(), HWND(), WC_DIALOG, nullptr); dialog;
         dialog = FindWindowExA(HWND(), dialog, WC_DIALOG, nullptr)) {
        if (dialog != demo && IsWindowVisible(dialog)) return dialog;
    }
    return HWND();
}

RECT ScreenRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// The client rectangle starts at 0, 0, so both corners are mapped: a client area of 200 by 100
// whose corner lies at 30, 40 on the screen becomes 30, 40, 230, 140.
RECT ClientOnScreen(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    MapWindowPoints(window, HWND(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// What a step may do to the rows: an exact result for the calls that have
// one, else the kinds of change its input may cause.
struct Expectation {
    // When set, this decides the check and `allowed` is ignored.
    std::optional<Rows> exact;
    // A mask of Effect bits; 0 means the rows must come out unchanged.
    unsigned allowed = 0;
};

// Plays one step per turn of the dialog's loop and judges it at the start of the following turn.
// Play leaves the snapshot in m_before and the permitted outcome in m_expectation, and Check reads
// both. The host, the step source and the outcome are held by reference and must outlive the
// driver.
class Driver {
public:
    Driver(host::HeadlessHost& host, const StepSource& next, Outcome& outcome)
        : m_host(host), m_next(next), m_outcome(outcome) {}

    // True once the source ran dry or a check failed: no dialog opens again.
    bool Finished() const { return m_finished; }

    // Runs in a new dialog's loop: each turn checks the step before and plays
    // the next, until the dialog closes.
    void Start() {
        // A turn queued for an earlier dialog carries the old number: if dialog 1 closes with
        // Turn(1) still waiting, Start makes the number 2 and that turn returns without touching
        // the new dialog.
        const auto generation = ++m_generation;
        // The step that closed the last dialog cannot be checked any more, and its snapshot must
        // not be compared with the new dialog's rows.
        m_checkPending = false;
        m_host.AddStep([this, generation] { Turn(generation); });
    }

private:
    void Turn(unsigned generation) {
        if (generation != m_generation) return;  // A step of a dialog a step closed.
        const HWND dialog = DemoDialog();
        CSlatline* list = dialog ? ListOf(dialog) : nullptr;
        if (!list) return;  // Closed: the dialog's loop ends with no step left.
        if (m_checkPending) {
            m_checkPending = false;
            if (std::optional<std::string> failure = Check(*list)) {
                m_outcome.failure = std::move(failure);
                Finish(dialog);
                return;
            }
        }
        // Labelling comes after the check, which recognises new rows by their data of 0, and
        // before Play takes its snapshot, which needs each row to have a label of its own.
        if (std::optional<std::string> failure = LabelNewRows(*list, m_nextLabel)) {
            m_outcome.failure = std::move(failure);
            Finish(dialog);
            return;
        }
        const Scene scene = SceneOf(dialog, *list);
        if (scene.pickerShown) ++m_outcome.pickerSteps;
        const std::optional<Step> step = m_next(scene);
        if (!step) {
            Finish(dialog);
            return;
        }
        Play(*step, *list);
        m_outcome.played.push_back(*step);
        m_checkPending = true;
        // The next turn is queued only after a step was played, so a failure or a dry source
        // leaves nothing waiting in this dialog.
        m_host.AddStep([this, generation] { Turn(generation); });
    }

    // The flag stops RunSession from opening another dialog, and EndDialog makes the current
    // DoModal return.
    void Finish(HWND dialog) {
        m_finished = true;
        EndDialog(dialog, IDCANCEL);
    }

    // The rows are judged first; the editing state is looked at only when they are right, so the
    // report names the row fault when both are wrong.
    std::optional<std::string> Check(CSlatline& list) {
        const Rows after = ReadRows(list);
        std::optional<std::string> failure = m_expectation.exact ? CheckExact(*m_expectation.exact, after)
                                                                 : CheckEffect(m_before, after, m_expectation.allowed);
        if (!failure) failure = CheckEditingState(list, m_buttonHeld);
        return failure;
    }

    Scene SceneOf(HWND dialog, CSlatline& list) const {
        const SlatlineTestApi api(list);
        Scene scene;
        scene.dialog = ScreenRect(dialog);
        scene.listClient = ClientOnScreen(list.GetSafeHwnd());
        scene.edit = ScreenRect(api.Edit());
        scene.button = ScreenRect(api.Button());
        scene.editShown = api.EditItem() != -1;
        scene.rows = list.GetCount();
        if (const HWND picker = OtherDialog(dialog)) {
            scene.picker = ScreenRect(picker);
            scene.pickerShown = true;
        }
        return scene;
    }

    // Records the rows and the edited, current and selected labels before any input goes out, then
    // sets what the step may change. Taken later, the snapshot could already contain the step's
    // effect and hide it from Check.
    void Play(const Step& step, CSlatline& list) {
        const SlatlineTestApi api(list);
        m_before.rows = ReadRows(list);
        // Answers 0 for an index outside the rows, such as the -1 that stands for no edited row,
        // and no labelled row carries 0.
        const auto dataOf = [&](int row) {
            return row >= 0 && row < static_cast<int>(m_before.rows.size())
                       ? m_before.rows[static_cast<std::size_t>(row)].data
                       : 0;
        };
        const bool editing = api.EditItem() != -1;
        m_before.editedData = editing ? dataOf(api.EditItem()) : 0;
        m_before.currentData = dataOf(api.Current());
        m_before.selectedData.clear();
        for (int row = 0; row < static_cast<int>(m_before.rows.size()); ++row) {
            if (list.SendMessage(LB_GETSEL, static_cast<WPARAM>(row), 0) > 0) m_before.selectedData.insert(dataOf(row));
        }
        // With nothing selected LB_GETCURSEL answers -1, which puts a 0 in the set. That permits
        // nothing, since every row in the snapshot has a non-zero label.
        m_before.selectedData.insert(dataOf(static_cast<int>(list.SendMessage(LB_GETCURSEL))));
        // Without this reset an exact result from an earlier call would still take precedence in
        // Check.
        m_expectation = {};
        const POINT at{step.a, step.b};
        // A release on the caption toolbar may run New (an empty row to edit) or Delete.
        const RECT toolbar = ScreenRect(GetDlgItem(DemoDialog(), static_cast<int>(IDC_DIRCAPTION)));
        // Computed for every step, but used only by the mouse cases below, where a and b are a
        // screen point; for other kinds they hold something else.
        const unsigned endsEdit = kEndEdit | (PtInRect(&toolbar, at) ? kAppendEmpty | kDeleteSelected : 0u);
        switch (step.kind) {
            case Kind::MouseMove:
                // Nothing is allowed here, so even in the middle of a drag the rows must stay put
                // until the release, which alone adds kPermute.
                m_host.MouseMove(at);
                break;
            case Kind::MouseDown:
                m_host.MouseDown(host::MouseButton::Left, at);
                m_buttonHeld = true;
                m_expectation.allowed = endsEdit;
                break;
            case Kind::MouseUp:
                m_host.MouseUp(host::MouseButton::Left, at);
                m_buttonHeld = false;
                m_expectation.allowed = endsEdit | kPermute;
                break;
            case Kind::Click:
                m_host.Click(at);
                m_buttonHeld = false;
                m_expectation.allowed = endsEdit | kPermute;
                break;
            case Kind::DoubleClick:
                m_host.DoubleClick(at);
                m_buttonHeld = false;
                m_expectation.allowed = endsEdit | kPermute;
                break;
            case Kind::Wheel:
                m_host.Wheel(at, step.c);
                break;
            case Kind::Key:
                m_expectation.allowed = PlayKey(step);
                break;
            case Kind::Type:
                m_host.Type(step.text);
                break;
            case Kind::Paste:
                // The text travels through the clipboard and Ctrl+V, with no change to the rows
                // allowed: it may land in the edit, but a row takes it only when the edit ends.
                m_host.SetClipboardText(step.text);
                m_host.Key('V', host::kControl);
                break;
            case Kind::CloseBox: {
                const std::vector<host::SurfaceId> surfaces = m_host.ZOrder();
                if (!surfaces.empty()) m_host.Post(host::CloseEvent{surfaces.front()});
                break;
            }
            case Kind::Wait:
                // Moves the host's clock forward by the step's amount. The amount must not be
                // negative, because the cast would turn -1 into an enormous wait.
                m_host.AdvanceTime(static_cast<std::uint64_t>(step.a));
                break;
            default:
                PlayCall(step, list);
                break;
        }
    }

    unsigned PlayKey(const Step& step) {
        const auto key = static_cast<unsigned>(step.a);
        const auto modifiers = static_cast<unsigned>(step.b);
        m_host.Key(key, modifiers);
        // Any key may end the edit: Enter and Escape in the edit, and on the
        // focused browse button Tab, the arrows and mnemonics move the focus.
        unsigned allowed = kEndEdit;
        if (key == VK_F2) allowed |= kAppendEmpty;
        if (key == VK_DELETE) allowed |= kDeleteCurrent;
        // The virtual keys for left, up, right and down are consecutive, so this range covers
        // exactly the four arrows.
        if ((modifiers & host::kAlt) && key >= VK_LEFT && key <= VK_DOWN) allowed |= kPermute;
        return allowed;
    }

    // Makes the call on the real list and repeats its intended effect on a copy of the rows. Cases
    // that break hand that copy to CheckExact; cases that return have no single exact result and
    // leave only a mask for CheckEffect.
    void PlayCall(const Step& step, CSlatline& list) {
        Rows rows = m_before.rows;
        const int count = static_cast<int>(rows.size());
        // An index outside the rows leaves the copy alone, so the list is expected to ignore such
        // a call.
        const auto isRow = [&](int row) { return row >= 0 && row < count; };
        const auto swap = [&](int first, int second) {
            // Whole rows change places, so the list has to carry the item data along with the
            // text.
            std::swap(rows[static_cast<std::size_t>(first)], rows[static_cast<std::size_t>(second)]);
        };
        const auto text = step.text.c_str();
        switch (step.kind) {
            case Kind::BeginEditing:
                list.BeginEditing(step.a);
                m_expectation.allowed = kAppendEmpty;
                return;
            case Kind::AddNewItem:
                list.AddNewItem();
                m_expectation.allowed = kAppendEmpty;
                return;
            case Kind::SwapItems:
                list.SwapItems(step.a, step.b);
                if (isRow(step.a) && isRow(step.b)) swap(step.a, step.b);
                break;
            case Kind::MoveItemUp:
                list.MoveItemUp(step.a);
                // The first row has nowhere to go: with three rows, moving row 2 up exchanges it
                // with row 1, and moving row 0 up must change nothing.
                if (step.a > 0 && isRow(step.a)) swap(step.a, step.a - 1);
                break;
            case Kind::MoveItemDown:
                list.MoveItemDown(step.a);
                if (step.a >= 0 && step.a < count - 1) swap(step.a, step.a + 1);
                break;
            case Kind::SetItemText:
                list.SetItemText(step.a, text);
                if (isRow(step.a)) rows[static_cast<std::size_t>(step.a)].text = step.text;
                break;
            case Kind::SetEditText:
                // The copy stays as it was: new text in the edit must not reach the row while the
                // edit goes on.
                list.SetEditText(step.text.c_str());
                break;
            case Kind::SetEditStyle:
                list.SetEditStyle(static_cast<DWORD>(step.a));
                m_expectation.allowed = kEndEdit;
                return;
            case Kind::DeleteString:
                list.SendMessage(LB_DELETESTRING, static_cast<WPARAM>(step.a), 0);
                if (isRow(step.a)) rows.erase(rows.begin() + step.a);
                break;
            case Kind::InsertString: {
                const LRESULT at =
                    list.SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(step.a), reinterpret_cast<LPARAM>(text));
                // The index the list answers is used, not the one asked for: inserting at -1 into
                // three rows appends and answers 3, while a negative answer means failure and no
                // new row. The row expects data 0 because it gets its label only in the next turn,
                // after the check.
                if (at >= 0 && at <= count) rows.insert(rows.begin() + at, Row{step.text, 0});
                break;
            }
            case Kind::ResetContent:
                list.SendMessage(LB_RESETCONTENT, 0, 0);
                rows.clear();
                break;
            case Kind::SetTopIndex:
                // Scrolling must leave the rows as they are, so the untouched copy becomes the
                // exact result.
                list.SendMessage(LB_SETTOPINDEX, static_cast<WPARAM>(step.a), 0);
                break;
            default:
                break;
        }
        m_expectation.exact = std::move(rows);
    }

    host::HeadlessHost& m_host;
    const StepSource& m_next;
    Outcome& m_outcome;
    unsigned m_generation = 0;
    bool m_checkPending = false;
    bool m_finished = false;
    bool m_buttonHeld = false;
    // Lives as long as the driver, so labels go on rising across dialogs and are not reused within
    // a session.
    DWORD_PTR m_nextLabel = kFirstLabel;
    Before m_before;
    Expectation m_expectation;
};

}  // namespace

Outcome RunSession(const StepSource& next) {
    Outcome outcome;
    host::HeadlessHost host;
    framework::Platform platform(host);
    Driver driver(host, next, outcome);
    // Input left over from a step that closed a dialog may close the next
    // one before it plays a step; only a dialog that never gets to play one
    // is a fault.
    int emptyDialogs = 0;
    // The second condition is needed for the failure set below, which does not pass through Finish
    // and so leaves the driver unfinished.
    while (!driver.Finished() && !outcome.failure) {
        const std::size_t playedBefore = outcome.played.size();
        CSlatlineDemoDlg dialog;
        // The first turn must be queued before DoModal, which does not return until the dialog has
        // closed.
        driver.Start();
        dialog.DoModal();
        ++outcome.dialogs;
        // Counts dialogs in a row that played nothing; one played step sets it back to 0, so four
        // empty dialogs followed by a working one are accepted.
        emptyDialogs = outcome.played.size() == playedBefore ? emptyDialogs + 1 : 0;
        if (emptyDialogs == 5) outcome.failure = "the demo dialog closes before it takes a step";
    }
    return outcome;
}

// Ignores the scene and hands out the steps in order, so the `played` list of an earlier outcome
// can be run again. The last step is checked too, because a turn judges the step before it asks
// for the next and learns there is none.
Outcome Replay(const std::vector<Step>& steps) {
    std::size_t played = 0;
    return RunSession([&](const Scene&) -> std::optional<Step> {
        if (played == steps.size()) return std::nullopt;
        return steps[played++];
    });
}

}  // namespace monkey
