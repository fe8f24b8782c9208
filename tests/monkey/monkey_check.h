// What the monkey checks after every step: the rows against what the step
// may have done to them, and the list's editing state against the screen.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/base/types.h"

class CSlatline;

namespace monkey {

struct Row {
    std::string text;
    DWORD_PTR data = 0;
    bool operator==(const Row&) const = default;
};
using Rows = std::vector<Row>;

Rows ReadRows(CSlatline& list);

// The changes a step may make to the rows, beyond none.
enum Effect : unsigned {
    kPermute = 1,          // Reorder rows (a drop, Alt+arrows).
    kEndEdit = 2,          // Rewrite the edited row's text, or delete it (or an empty row) when emptied.
    kDeleteCurrent = 4,    // Delete the current row (the Delete key).
    kAppendEmpty = 8,      // Append one empty row (an edit begun past the end).
    kDeleteSelected = 16,  // Delete the selected row (the toolbar's Delete).
};

struct Before {
    Rows rows;
    DWORD_PTR editedData = 0;          // The edited row's data, 0 when no edit is under way.
    DWORD_PTR currentData = 0;         // The current row's data, 0 when there is none.
    std::set<DWORD_PTR> selectedData;  // The selected rows' data: Shift and Ctrl select several.
};

// What went wrong, or nothing. Rows carry unique non-zero data; a row with
// data 0 is new.
std::optional<std::string> CheckEffect(const Before& before, const Rows& after, unsigned allowed);
std::optional<std::string> CheckExact(const Rows& expected, const Rows& after);

// The list's state: the edited row exists; the edit and the button are shown
// exactly while editing, over their row; no insertion mark outlives a drag.
std::optional<std::string> CheckEditingState(CSlatline& list, bool buttonHeld);

// Gives every row with data 0 a fresh unique value, wider than 32 bits so
// that data cut short shows: as a row with data of its own after a move, or
// here, as a label that does not read back whole.
inline constexpr DWORD_PTR kFirstLabel = DWORD_PTR{1} << 40;
std::optional<std::string> LabelNewRows(CSlatline& list, DWORD_PTR& nextLabel);

}  // namespace monkey
