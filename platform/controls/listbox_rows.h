// The list box's rows: text, pointer-sized item data and the selected flag, kept in
// a balanced tree ordered by position. No window and no drawing; the list
// box's window class drives it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/types.h"
#include "platform/controls/listbox_row_memory.h"

namespace controls::listbox {

// A row as the rows keep it. Its text lives in the row's own allocation,
// NUL-terminated, so a row is read where the rows keep it and never copied.
struct Row {
    Row(std::string_view rowText, DWORD_PTR rowData) : text(rowText), data(rowData) {}
    Row(const Row&) = delete;
    Row& operator=(const Row&) = delete;

    std::string_view text;  // text.data()[text.size()] is '\0'.
    DWORD_PTR data = 0;
    bool selected = false;
};

enum class Match { Prefix, Exact };

// One row in the tree, with the size and selected count of its subtree
// (listbox_rows.cpp).
struct RowNode;

// Rows are 0-based; every call taking an index answers a bad one harmlessly
// (false, -1 or null) and changes nothing. Finding a row by index, inserting,
// deleting, moving and selecting cost O(log N) and never move other rows in
// memory: a row's address stays the same until the row is deleted. A row
// and its text take one slot of the rows' own memory.
class Rows {
public:
    Rows();
    ~Rows();
    Rows(Rows&& other) noexcept;
    Rows& operator=(Rows&& other) noexcept;

    int Count() const;
    bool IsRow(int index) const { return index >= 0 && index < Count(); }
    // The row at `index`, or null.
    const Row* At(int index) const;

    // Inserts before `index`; -1 or Count() appends. Answers the new row's
    // index, or -1 for an index past the end.
    int Insert(int index, std::string_view text, DWORD_PTR data = 0);
    // The index a case-insensitive sorted insertion of `text` would take.
    int SortedPosition(std::string_view text) const;
    bool Delete(int index);
    // Moves the row at `from` so that it ends up at index `to`.
    bool Move(int from, int to);
    void Clear();

    bool SetData(int index, DWORD_PTR data);
    void SetAllData(DWORD_PTR data);

    // Selection flags; the count is kept so that asking for it costs nothing.
    bool SetSelected(int index, bool selected);
    bool IsSelected(int index) const;
    int SelectedCount() const;
    // Clears every flag, visiting only the selected rows.
    void ClearSelection();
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
    std::uint32_t NextPriority();

    RowMemory m_memory;
    RowNode* m_root = nullptr;  // Owned: the nodes go back to m_memory with the rows.
    std::uint32_t m_priorityState = 0x9E3779B9u;
    unsigned m_selectionVersion = 0;
};

}  // namespace controls::listbox
