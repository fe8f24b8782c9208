// The list box's row model and selection rules on their own, without a window.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "platform/controls/listbox_rows.h"
#include "platform/controls/listbox_selection.h"

// This program's allocations are counted, so that a test can tell how many
// a change of the rows makes.
namespace {
std::atomic<std::size_t> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
// The standard library's temporary buffers come from this one and go back
// through the operator delete below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
// Kept out of line: inlined into a caller, GCC takes the free for a mismatch
// with the operator new it sees there.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace controls::listbox {
namespace {

Rows RowsOf(std::vector<std::string> texts) {
    Rows rows;
    DWORD_PTR data = 100;
    for (const std::string& text : texts) rows.Insert(-1, text, data++);
    return rows;
}

std::vector<std::string> Texts(const Rows& rows) {
    std::vector<std::string> out;
    for (int i = 0; i < rows.Count(); ++i) out.emplace_back(rows.At(i)->text);
    return out;
}

TEST(ListBoxRows, InsertPlacesRowsAndAppendsOnMinusOne) {
    Rows rows = RowsOf({"a", "c"});
    EXPECT_EQ(rows.Insert(1, "b", 7), 1);
    EXPECT_EQ(rows.Insert(3, "d"), 3);  // Count() appends too.
    EXPECT_EQ(rows.Insert(-1, "e"), 4);
    EXPECT_EQ(Texts(rows), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(rows.At(1)->data, 7u);
    EXPECT_EQ(rows.At(2)->data, 101u);  // "c" kept its data as it moved down.
}

TEST(ListBoxRows, BadIndexesChangeNothing) {
    Rows rows = RowsOf({"a", "b"});
    rows.SetSelected(1, true);
    EXPECT_EQ(rows.Insert(3, "x"), -1);
    EXPECT_EQ(rows.Insert(-2, "x"), -1);
    EXPECT_FALSE(rows.Delete(2));
    EXPECT_FALSE(rows.Delete(-1));
    EXPECT_FALSE(rows.Move(0, 2));
    EXPECT_FALSE(rows.SetData(5, 1));
    EXPECT_FALSE(rows.SetSelected(-1, true));
    EXPECT_EQ(rows.At(2), nullptr);
    EXPECT_EQ(Texts(rows), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(rows.At(0)->data, 100u);
    EXPECT_EQ(rows.SelectedCount(), 1);
}

TEST(ListBoxRows, DeleteTakesTheRowItsDataAndItsSelection) {
    Rows rows = RowsOf({"a", "b", "c"});
    rows.SetSelected(1, true);
    EXPECT_TRUE(rows.Delete(1));
    EXPECT_EQ(Texts(rows), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(rows.At(1)->data, 102u);
    EXPECT_EQ(rows.SelectedCount(), 0);
    EXPECT_EQ(rows.FirstSelected(), -1);
}

TEST(ListBoxRows, MoveCarriesTextDataAndFlagBothWays) {
    Rows rows = RowsOf({"a", "b", "c", "d"});
    rows.SetSelected(0, true);
    EXPECT_TRUE(rows.Move(0, 2));
    EXPECT_EQ(Texts(rows), (std::vector<std::string>{"b", "c", "a", "d"}));
    EXPECT_EQ(rows.At(2)->data, 100u);
    EXPECT_TRUE(rows.IsSelected(2));
    EXPECT_EQ(rows.SelectedRows(10), (std::vector<int>{2}));  // The counts moved with the row.
    EXPECT_TRUE(rows.Move(3, 0));
    EXPECT_EQ(Texts(rows), (std::vector<std::string>{"d", "b", "c", "a"}));
    EXPECT_TRUE(rows.Move(1, 1));
    EXPECT_EQ(Texts(rows), (std::vector<std::string>{"d", "b", "c", "a"}));
    EXPECT_EQ(rows.FirstSelected(), 3);
    EXPECT_EQ(rows.SelectedCount(), 1);
}

TEST(ListBoxRows, SelectionCountAndVersionFollowRealChanges) {
    Rows rows = RowsOf({"a", "b", "c"});
    const unsigned start = rows.SelectionVersion();
    rows.SetSelected(2, false);  // Already clear: no change.
    EXPECT_EQ(rows.SelectionVersion(), start);
    rows.SetSelected(2, true);
    rows.SetSelected(0, true);
    EXPECT_NE(rows.SelectionVersion(), start);
    EXPECT_EQ(rows.SelectedCount(), 2);
    EXPECT_EQ(rows.FirstSelected(), 0);
    EXPECT_EQ(rows.SelectedRows(10), (std::vector<int>{0, 2}));
    EXPECT_EQ(rows.SelectedRows(1), (std::vector<int>{0}));
    rows.Clear();
    EXPECT_EQ(rows.SelectedCount(), 0);
}

// An insertion, a deletion or a move relinks rows instead of shifting the
// ones after it, so the rows that change address stay none at any row count.
TEST(ListBoxRows, ChangesMoveNoOtherRowInMemory) {
    for (const int count : {1000, 100000}) {
        Rows rows;
        for (int i = 0; i < count; ++i) rows.Insert(-1, "row " + std::to_string(i), static_cast<DWORD>(i));
        std::vector<const Row*> before;
        for (int i = 0; i < count; ++i) before.push_back(rows.At(i));
        rows.Insert(0, "first");
        rows.Insert(count / 2, "middle");
        rows.Delete(1);  // The old row 0.
        rows.Move(3, count - 1);
        int moved = 0;
        for (int i = 1; i < count; ++i) {
            const DWORD original = rows.At(i)->data;
            if (rows.At(i)->text != "middle" && before[original] != rows.At(i)) ++moved;
        }
        EXPECT_EQ(moved, 0) << count << " rows";
    }
}

// Rows live in blocks of their own: filling a list allocates a handful of
// times, not once a row; a deleted row's slot serves the next row of its
// size, and a move relinks without allocating. A text too long for the
// blocks' slots gets an allocation of its own.
TEST(ListBoxRows, RowsComeFromBlocksAndFreedSlotsServeAgain) {
    Rows rows;
    char text[32];
    const std::size_t before = allocations.load();
    for (int i = 0; i < 1000; ++i) {
        std::snprintf(text, sizeof text, "/usr/share/row-%06d", i);
        rows.Insert(-1, text);
    }
    EXPECT_LT(allocations.load() - before, 20u);
    const std::size_t filled = allocations.load();
    for (int i = 0; i < 500; ++i) rows.Delete(0);
    for (int i = 0; i < 500; ++i) rows.Insert(i, text);
    rows.Move(0, 999);
    rows.Move(500, 3);
    EXPECT_EQ(allocations.load(), filled);

    const std::string longText(2000, 'x');
    const std::size_t beforeLong = allocations.load();
    rows.Insert(7, longText);
    EXPECT_EQ(allocations.load() - beforeLong, 1u);
    EXPECT_EQ(rows.At(7)->text, longText);
    EXPECT_EQ(rows.At(6)->text, text);
    for (int i = 0; i < rows.Count(); ++i) {
        const std::string_view row = rows.At(i)->text;
        ASSERT_EQ(row.data()[row.size()], '\0') << i;  // LB_GETTEXT copies the terminator from here.
    }
}

// Random inserts (a third of them appends), deletes, moves and selection
// changes, checked against a plain list: the texts and the selected rows,
// which the tree finds through the counts it keeps on every path.
TEST(ListBoxRows, ATreeOfManyRowsAgreesWithASimpleList) {
    struct Expected {
        std::string text;
        bool selected = false;
    };
    Rows rows;
    std::vector<Expected> expected;
    unsigned seed = 7;
    const auto next = [&seed](unsigned bound) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % bound;
    };
    for (int step = 0; step < 4000; ++step) {
        const unsigned size = static_cast<unsigned>(expected.size());
        switch (next(5)) {
            case 0:
            case 1: {
                const int at = static_cast<int>(next(3) == 0 ? size : next(size + 1));
                const std::string text = std::to_string(step);
                rows.Insert(at, text);
                expected.insert(expected.begin() + at, Expected{text});
                break;
            }
            case 2: {
                if (size == 0) break;
                const int at = static_cast<int>(next(size));
                rows.Delete(at);
                expected.erase(expected.begin() + at);
                break;
            }
            case 3: {
                if (size == 0) break;
                const int at = static_cast<int>(next(size));
                Expected& row = expected[static_cast<std::size_t>(at)];
                row.selected = !row.selected;
                rows.SetSelected(at, row.selected);
                break;
            }
            default: {
                if (size == 0) break;
                const int from = static_cast<int>(next(size));
                const int to = static_cast<int>(next(2) == 0 ? size - 1 : next(size));
                rows.Move(from, to);
                const Expected moving = expected[static_cast<std::size_t>(from)];
                expected.erase(expected.begin() + from);
                expected.insert(expected.begin() + to, moving);
                break;
            }
        }
    }
    std::vector<std::string> texts;
    std::vector<int> selected;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        texts.push_back(expected[i].text);
        if (expected[i].selected) selected.push_back(static_cast<int>(i));
    }
    ASSERT_FALSE(selected.empty());
    EXPECT_EQ(Texts(rows), texts);
    EXPECT_EQ(rows.SelectedRows(expected.size()), selected);
    EXPECT_EQ(rows.SelectedCount(), static_cast<int>(selected.size()));
    EXPECT_EQ(rows.FirstSelected(), selected.front());
}

TEST(ListBoxRows, FindIgnoresCaseStartsAfterTheRowAndWraps) {
    const Rows rows = RowsOf({"Apple", "banana", "apricot", "Band"});
    struct Case {
        int start;
        const char* text;
        Match match;
        int expected;
    };
    const Case cases[] = {
        {-1, "ap", Match::Prefix, 0},   {0, "ap", Match::Prefix, 2},       {2, "ap", Match::Prefix, 0},
        {-1, "BAN", Match::Prefix, 1},  {1, "ban", Match::Prefix, 3},      {-1, "band", Match::Exact, 3},
        {-1, "ban", Match::Exact, -1},  {-1, "cherry", Match::Prefix, -1}, {3, "band", Match::Exact, 3},
        {99, "apple", Match::Exact, 0}, {-1, "", Match::Prefix, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rows.Find(c.start, c.text, c.match), c.expected) << c.start << " " << c.text;
    }
}

TEST(ListBoxRows, SortedPositionIgnoresCase) {
    const Rows rows = RowsOf({"alpha", "Beta", "delta"});
    EXPECT_EQ(rows.SortedPosition("charlie"), 2);
    EXPECT_EQ(rows.SortedPosition("ALPHA"), 1);
    EXPECT_EQ(rows.SortedPosition("a"), 0);
    EXPECT_EQ(rows.SortedPosition("zulu"), 3);
}

TEST(ListBoxSelection, SelectOnlyClearsOthersAndMovesCaretAndAnchor) {
    Rows rows = RowsOf({"a", "b", "c", "d"});
    Selection selection;
    rows.SetSelected(0, true);
    rows.SetSelected(3, true);
    selection.SelectOnly(rows, 2);
    EXPECT_EQ(rows.SelectedRows(10), (std::vector<int>{2}));
    EXPECT_EQ(selection.Caret(), 2);
    EXPECT_EQ(selection.Anchor(), 2);
    selection.SelectOnly(rows, -1);
    EXPECT_EQ(rows.SelectedCount(), 0);
    EXPECT_EQ(selection.Caret(), 2);  // Clearing leaves the caret.
    selection.SelectOnly(rows, 9);    // Not a row: nothing changes.
    EXPECT_EQ(selection.Caret(), 2);
}

TEST(ListBoxSelection, RangesFromTheAnchorReplaceOrAdd) {
    Rows rows = RowsOf({"a", "b", "c", "d", "e"});
    Selection selection;
    selection.SelectOnly(rows, 3);
    selection.SelectFromAnchor(rows, 1, KeepOthers::No);
    EXPECT_EQ(rows.SelectedRows(10), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(selection.Caret(), 1);
    EXPECT_EQ(selection.Anchor(), 3);
    selection.SelectFromAnchor(rows, 4, KeepOthers::No);  // Shrinks past the anchor to the other side.
    EXPECT_EQ(rows.SelectedRows(10), (std::vector<int>{3, 4}));
    selection.Toggle(rows, 0);
    selection.SelectFromAnchor(rows, 1, KeepOthers::Yes);
    EXPECT_EQ(rows.SelectedRows(10), (std::vector<int>{0, 1, 3, 4}));
}

TEST(ListBoxSelection, CurrentRowPrefersASelectedCaret) {
    Rows rows = RowsOf({"a", "b", "c", "d"});
    Selection selection;
    EXPECT_EQ(selection.CurrentRow(rows), -1);
    rows.SetSelected(1, true);
    rows.SetSelected(3, true);
    selection.SetCaret(3);
    EXPECT_EQ(selection.CurrentRow(rows), 3);
    selection.SetCaret(2);  // Not selected: the lowest selected row answers.
    EXPECT_EQ(selection.CurrentRow(rows), 1);
}

TEST(ListBoxSelection, CaretAndAnchorFollowTheirRows) {
    Rows rows = RowsOf({"a", "b", "c", "d"});
    Selection selection;
    selection.SetCaret(2);
    selection.SetAnchor(1);
    selection.RowInserted(2);
    EXPECT_EQ(selection.Caret(), 3);
    EXPECT_EQ(selection.Anchor(), 1);
    selection.RowDeleted(0, 4);
    EXPECT_EQ(selection.Caret(), 2);
    EXPECT_EQ(selection.Anchor(), 0);
    selection.RowDeleted(2, 2);  // The caret's row went and it was the last: it stays on the new last row.
    EXPECT_EQ(selection.Caret(), 1);
    selection.RowDeleted(0, 0);
    EXPECT_EQ(selection.Caret(), -1);
    EXPECT_EQ(selection.Anchor(), -1);
}

}  // namespace
}  // namespace controls::listbox
