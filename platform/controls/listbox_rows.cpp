// The list box's row array: insertion, deletion, moves, item data, selection
// flags and the case-insensitive search of LB_FINDSTRING.
#include "platform/controls/listbox_rows.h"

#include <algorithm>
#include <cassert>

namespace controls::listbox {
namespace {

char Fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameFolded(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Fold(x) == Fold(y); });
}

bool Matches(std::string_view text, std::string_view wanted, Match match) {
    if (match == Match::Exact) return SameFolded(text, wanted);
    return text.size() >= wanted.size() && SameFolded(text.substr(0, wanted.size()), wanted);
}

bool FoldedLess(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Fold(x) < Fold(y); });
}

}  // namespace

int Rows::Insert(int index, std::string_view text, DWORD data) {
    if (index == -1) index = Count();
    if (index < 0 || index > Count()) return -1;
    m_rows.insert(m_rows.begin() + index, Row{std::string(text), data, false});
    return index;
}

int Rows::SortedPosition(std::string_view text) const {
    auto at = std::upper_bound(m_rows.begin(), m_rows.end(), text,
                               [](std::string_view t, const Row& row) { return FoldedLess(t, row.text); });
    return static_cast<int>(at - m_rows.begin());
}

bool Rows::Delete(int index) {
    if (!IsRow(index)) return false;
    if (m_rows[static_cast<std::size_t>(index)].selected) {
        --m_selectedCount;
        ++m_selectionVersion;
    }
    m_rows.erase(m_rows.begin() + index);
    return true;
}

bool Rows::Move(int from, int to) {
    if (!IsRow(from) || !IsRow(to)) return false;
    auto first = m_rows.begin();
    if (from < to) {
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else {
        std::rotate(first + to, first + from, first + from + 1);
    }
    return true;
}

void Rows::Clear() {
    if (m_selectedCount > 0) ++m_selectionVersion;
    m_rows.clear();
    m_selectedCount = 0;
}

bool Rows::SetData(int index, DWORD data) {
    if (!IsRow(index)) return false;
    m_rows[static_cast<std::size_t>(index)].data = data;
    return true;
}

void Rows::SetAllData(DWORD data) {
    for (Row& row : m_rows) row.data = data;
}

bool Rows::SetSelected(int index, bool selected) {
    if (!IsRow(index)) return false;
    Row& row = m_rows[static_cast<std::size_t>(index)];
    if (row.selected != selected) {
        m_selectedCount += selected ? 1 : -1;
        ++m_selectionVersion;
    }
    row.selected = selected;
    assert(m_selectedCount >= 0 && m_selectedCount <= Count());
    return true;
}

int Rows::FirstSelected() const {
    if (m_selectedCount == 0) return -1;
    auto at = std::find_if(m_rows.begin(), m_rows.end(), [](const Row& row) { return row.selected; });
    return static_cast<int>(at - m_rows.begin());
}

std::vector<int> Rows::SelectedRows(std::size_t limit) const {
    std::vector<int> out;
    for (int i = 0; i < Count() && out.size() < limit && out.size() < static_cast<std::size_t>(m_selectedCount); ++i) {
        if (m_rows[static_cast<std::size_t>(i)].selected) out.push_back(i);
    }
    return out;
}

int Rows::Find(int start, std::string_view text, Match match) const {
    const int count = Count();
    if (count == 0) return -1;
    if (start < -1 || start >= count) start = -1;
    for (int step = 1; step <= count; ++step) {
        const int index = (start + step) % count;
        if (Matches(m_rows[static_cast<std::size_t>(index)].text, text, match)) return index;
    }
    return -1;
}

}  // namespace controls::listbox
