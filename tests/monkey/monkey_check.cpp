// The monkey's checks of the rows and of the list's editing state.
#include "tests/monkey/monkey_check.h"

#include <map>
#include <set>
#include <sstream>

#include "tests/monkey/monkey_list_api.h"

namespace monkey {
namespace {

// Each row prints its data before its text, so a report tells a row that moved (same number, new
// place) from one whose text changed.
std::string Show(const Rows& rows) {
    std::ostringstream out;
    for (const Row& row : rows) out << "[" << row.data << " \"" << row.text << "\"] ";
    return out.str();
}

std::string Failure(const std::string& what, const Rows& before, const Rows& after) {
    return what + "\n  before: " + Show(before) + "\n  after:  " + Show(after);
}

// The rectangle a window covers, in the list's client coordinates.
RECT InList(HWND window, HWND list) {
    // GetWindowRect answers screen coordinates, while LB_GETITEMRECT answers the list's client
    // coordinates; mapping both corners here lets CheckEditingState compare the two directly.
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(HWND(), list, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

bool Shown(HWND window) { return (static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)) & WS_VISIBLE) != 0; }

}  // namespace

Rows ReadRows(CSlatline& list) {
    Rows rows;
    const int count = list.GetCount();
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        CString text;
        list.GetText(i, text);
        rows.push_back({text.Str(), list.GetItemData(i)});
    }
    return rows;
}

// Works in two passes, matching rows by data rather than by place: first each row of `after`
// against the old ones, then each old row that was not seen again. It relies on the rows in
// `before` having been through LabelNewRows, because rows sharing one label would collapse into
// one map entry.
std::optional<std::string> CheckEffect(const Before& before, const Rows& after, unsigned allowed) {
    std::map<DWORD_PTR, const Row*> old;
    for (const Row& row : before.rows) old[row.data] = &row;
    std::set<DWORD_PTR> seen;
    std::vector<DWORD_PTR> keptOrder;
    int added = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        const Row& row = after[i];
        if (row.data == 0) {
            ++added;
            const bool appended = (allowed & kAppendEmpty) && i + 1 == after.size() && row.text.empty();
            if (!appended || added > 1) return Failure("a row appeared", before.rows, after);
            continue;
        }
        if (!seen.insert(row.data).second) return Failure("item data on two rows", before.rows, after);
        const auto it = old.find(row.data);
        // This also catches data cut to 32 bits: a label of 2^40 + 5 would come back as 5, which
        // no old row carries.
        if (it == old.end()) return Failure("a row appeared with data of its own", before.rows, after);
        // With no edit under way editedData is 0, and rows with data 0 have left the loop above,
        // so no row counts as edited then.
        const bool edited = (allowed & kEndEdit) && row.data == before.editedData;
        if (row.text != it->second->text && !edited) return Failure("a row's text changed", before.rows, after);
        keptOrder.push_back(row.data);
    }
    int removed = 0;
    for (const Row& row : before.rows) {
        if (seen.count(row.data)) continue;
        ++removed;
        // An empty row may also go through an edit that began and ended
        // within the step (a double-click after a click, then a click).
        const bool endedEdit = (allowed & kEndEdit) && (row.data == before.editedData || row.text.empty());
        const bool mayGo = endedEdit || ((allowed & kDeleteCurrent) && row.data == before.currentData) ||
                           ((allowed & kDeleteSelected) && before.selectedData.count(row.data));
        // The toolbar's Delete may follow the end of an edit in the same click,
        // and a double-click on it deletes twice.
        const int mayRemove = (allowed & kDeleteSelected) ? 3 : 1;
        if (!mayGo || removed > mayRemove) return Failure("a row was lost", before.rows, after);
    }
    // Only surviving rows are compared, so a deletion alone is no move: from 1, 2, 3 to 1, 3 both
    // orders are 1, 3, while 3, 1 would fail. A new row never enters keptOrder.
    if (!(allowed & kPermute)) {
        std::vector<DWORD_PTR> oldOrder;
        for (const Row& row : before.rows) {
            if (seen.count(row.data)) oldOrder.push_back(row.data);
        }
        if (oldOrder != keptOrder) return Failure("rows moved", before.rows, after);
    }
    return std::nullopt;
}

// Compares text and data in order, so a row that kept its text but lost its label fails too. The
// report prints the expected rows under "before".
std::optional<std::string> CheckExact(const Rows& expected, const Rows& after) {
    if (expected == after) return std::nullopt;
    return Failure("the rows are not what the call makes", expected, after);
}

std::optional<std::string> CheckEditingState(CSlatline& list, bool buttonHeld) {
    const SlatlineTestApi api(list);
    const HWND hwnd = list.GetSafeHwnd();
    const int edited = api.EditItem();
    const bool editing = edited != -1;
    if (edited < -1 || edited >= list.GetCount()) return "the edited row " + std::to_string(edited) + " does not exist";
    if (Shown(api.Edit()) != editing) return editing ? "an edit with no edit shown" : "the edit is shown with no edit";
    const bool wantsButton = editing && (api.EditStyle() & SLS_BROWSEBUTTON);
    if (Shown(api.Button()) != wantsButton) return wantsButton ? "the button is missing" : "the button is shown";
    if (editing) {
        RECT row{};
        list.SendMessage(LB_GETITEMRECT, static_cast<WPARAM>(edited), reinterpret_cast<LPARAM>(&row));
        const RECT edit = InList(api.Edit(), hwnd);
        // The edit overlaps its row by 2 pixels above and below and starts 5 to the right: a row
        // with top 20, bottom 36 and left 0 needs an edit with top 18, bottom 38 and left 5. The
        // right edge is left unchecked.
        if (edit.top != row.top - 2 || edit.bottom != row.bottom + 2 || edit.left != row.left + 5) {
            return "the edit is not over row " + std::to_string(edited);
        }
        if (wantsButton && InList(api.Button(), hwnd).top != row.top - 2) {
            return "the button is not over row " + std::to_string(edited);
        }
    }
    // Last() is -1 when there is no mark; with the button down a drag may be under way, so a mark
    // is accepted.
    if (!buttonHeld && api.Last() != -1) return "an insertion mark outlives its drag";
    return std::nullopt;
}

// Rows that already have a label keep it, since CheckEffect follows them by it. The caller's
// counter moves on with each label, so none is given twice.
std::optional<std::string> LabelNewRows(CSlatline& list, DWORD_PTR& nextLabel) {
    const int count = list.GetCount();
    for (int i = 0; i < count; ++i) {
        if (list.GetItemData(i) != 0) continue;
        const DWORD_PTR label = nextLabel++;
        list.SetItemData(i, label);
        if (list.GetItemData(i) != label) return "row " + std::to_string(i) + " does not keep its item data whole";
    }
    return std::nullopt;
}

}  // namespace monkey
