// The list box's rows: text, 32-bit item data and the selected flag, in one
// array. No window and no drawing; the list box's window class drives it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types.h"

namespace controls::listbox {

struct Row {
    std::string text;
    DWORD data = 0;
    bool selected = false;
    friend bool operator==(const Row&, const Row&) = default;
};

enum class Match { Prefix, Exact };

// Rows are 0-based; every call taking an index answers a bad one harmlessly
// (false, -1 or null) and changes nothing. Insertion and deletion cost one
// move of the array at most; lookups by index cost nothing more.
class Rows {
public:
    int Count() const { return static_cast<int>(m_rows.size()); }
    bool IsRow(int index) const { return index >= 0 && index < Count(); }
    // The row at `index`, or null.
    const Row* At(int index) const { return IsRow(index) ? &m_rows[static_cast<std::size_t>(index)] : nullptr; }

    // Inserts before `index`; -1 or Count() appends. Answers the new row's
    // index, or -1 for an index past the end.
    int Insert(int index, std::string_view text, DWORD data = 0);
    // The index a case-insensitive sorted insertion of `text` would take.
    int SortedPosition(std::string_view text) const;
    bool Delete(int index);
    // Moves the row at `from` so that it ends up at index `to`.
    bool Move(int from, int to);
    void Clear();

    bool SetData(int index, DWORD data);
    void SetAllData(DWORD data);

    // Selection flags; the count is kept so that asking for it costs nothing.
    bool SetSelected(int index, bool selected);
    bool IsSelected(int index) const { return IsRow(index) && m_rows[static_cast<std::size_t>(index)].selected; }
    int SelectedCount() const { return m_selectedCount; }
    // Changes whenever any row's flag changes, so a caller can tell whether
    // an operation changed the selection.
    unsigned SelectionVersion() const { return m_selectionVersion; }
    // The lowest selected row, -1 when none.
    int FirstSelected() const;
    // Up to `limit` selected rows, ascending.
    std::vector<int> SelectedRows(std::size_t limit) const;

    // The first row after `start` (-1: from the top) whose text matches,
    // ignoring ASCII case, wrapping round to `start` itself; -1 when none.
    int Find(int start, std::string_view text, Match match) const;

private:
    std::vector<Row> m_rows;
    int m_selectedCount = 0;
    unsigned m_selectionVersion = 0;
};

}  // namespace controls::listbox
