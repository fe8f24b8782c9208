// The list box's rows in a tree ordered by position (a treap): every node
// carries a random priority no higher than its parent's, which keeps the tree
// balanced in expectation, and the row count and selected count of its
// subtree, which find a row by index and the selected rows in O(log N).
// Insertion, deletion and moves relink nodes; no row is ever shifted.
#include "platform/controls/listbox_rows.h"

#include <algorithm>
#include <utility>

namespace controls::listbox {

struct RowNode {
    Row row;
    std::uint32_t priority = 0;
    int size = 1;      // Rows in this subtree.
    int selected = 0;  // Selected rows in this subtree.
    std::unique_ptr<RowNode> left;
    std::unique_ptr<RowNode> right;
};

namespace {

using Link = std::unique_ptr<RowNode>;

int SizeOf(const Link& node) { return node ? node->size : 0; }
int SelectedIn(const Link& node) { return node ? node->selected : 0; }

void Recount(RowNode& node) {
    node.size = SizeOf(node.left) + 1 + SizeOf(node.right);
    node.selected = SelectedIn(node.left) + (node.row.selected ? 1 : 0) + SelectedIn(node.right);
}

// Splits `tree` into its first `count` rows and the rest.
std::pair<Link, Link> Split(Link tree, int count) {
    if (!tree) return {};
    if (count <= SizeOf(tree->left)) {
        auto [first, rest] = Split(std::move(tree->left), count);
        tree->left = std::move(rest);
        Recount(*tree);
        return {std::move(first), std::move(tree)};
    }
    auto [first, rest] = Split(std::move(tree->right), count - SizeOf(tree->left) - 1);
    tree->right = std::move(first);
    Recount(*tree);
    return {std::move(tree), std::move(rest)};
}

// Joins two trees, every row of `first` before every row of `second`.
Link Merge(Link first, Link second) {
    if (!first) return second;
    if (!second) return first;
    if (first->priority >= second->priority) {
        first->right = Merge(std::move(first->right), std::move(second));
        Recount(*first);
        return first;
    }
    second->left = Merge(std::move(first), std::move(second->left));
    Recount(*second);
    return second;
}

// Puts the lone `node` at `index` of `tree`: it goes down past the nodes that
// outrank it and takes the place of the first one it outranks, whose subtree
// is split round it.
void InsertAt(Link& tree, int index, Link node) {
    if (!tree || node->priority > tree->priority) {
        auto [first, rest] = Split(std::move(tree), index);
        node->left = std::move(first);
        node->right = std::move(rest);
        Recount(*node);
        tree = std::move(node);
        return;
    }
    // The node lands below: this subtree gains it, whatever the path.
    ++tree->size;
    tree->selected += node->row.selected ? 1 : 0;
    const int leftSize = SizeOf(tree->left);
    if (index <= leftSize) {
        InsertAt(tree->left, index, std::move(node));
    } else {
        InsertAt(tree->right, index - leftSize - 1, std::move(node));
    }
}

// Unlinks the node at `index`, which must be a row, and hands it back alone.
Link TakeAt(Link& tree, int index) {
    const int leftSize = SizeOf(tree->left);
    if (index == leftSize) {
        Link taken = std::move(tree);
        tree = Merge(std::move(taken->left), std::move(taken->right));
        Recount(*taken);
        return taken;
    }
    Link taken = index < leftSize ? TakeAt(tree->left, index) : TakeAt(tree->right, index - leftSize - 1);
    Recount(*tree);
    return taken;
}

// The node at `index` (null past the end), calling `onPath` on every node
// from the root down to it.
template <class Node, class OnPath>
Node* Descend(Node* node, int index, OnPath onPath) {
    while (node) {
        const int leftSize = SizeOf(node->left);
        if (index == leftSize) break;
        if (index < leftSize) {
            onPath(*node);
            node = node->left.get();
        } else {
            onPath(*node);
            index -= leftSize + 1;
            node = node->right.get();
        }
    }
    if (node) onPath(*node);
    return node;
}

const RowNode* NodeAt(const Link& root, int index) {
    if (index < 0) return nullptr;
    return Descend(root.get(), index, [](const RowNode&) {});
}

void ClearFlags(RowNode* node) {
    if (!node || node->selected == 0) return;
    node->row.selected = false;
    node->selected = 0;
    ClearFlags(node->left.get());
    ClearFlags(node->right.get());
}

void SetEveryData(RowNode* node, DWORD data) {
    if (!node) return;
    node->row.data = data;
    SetEveryData(node->left.get(), data);
    SetEveryData(node->right.get(), data);
}

void CollectSelected(const RowNode* node, int base, std::size_t limit, std::vector<int>& out) {
    if (!node || node->selected == 0 || out.size() >= limit) return;
    CollectSelected(node->left.get(), base, limit, out);
    const int index = base + SizeOf(node->left);
    if (node->row.selected && out.size() < limit) out.push_back(index);
    CollectSelected(node->right.get(), index + 1, limit, out);
}

// The first row from index `from` on, in order, that `wanted` accepts; -1 when none.
template <class Wanted>
int FirstFrom(const RowNode* node, int base, int from, const Wanted& wanted) {
    if (!node) return -1;
    const int index = base + SizeOf(node->left);
    if (from < index) {
        if (const int found = FirstFrom(node->left.get(), base, from, wanted); found >= 0) return found;
    }
    if (from <= index && wanted(node->row)) return index;
    return FirstFrom(node->right.get(), index + 1, from, wanted);
}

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

Rows::Rows() = default;
Rows::~Rows() = default;
Rows::Rows(Rows&&) noexcept = default;
Rows& Rows::operator=(Rows&&) noexcept = default;

int Rows::Count() const { return SizeOf(m_root); }

const Row* Rows::At(int index) const {
    const RowNode* node = NodeAt(m_root, index);
    return node ? &node->row : nullptr;
}

// A fixed seed keeps the tree's shape, and so every run, repeatable.
std::uint32_t Rows::NextPriority() {
    m_priorityState ^= m_priorityState << 13;
    m_priorityState ^= m_priorityState >> 17;
    m_priorityState ^= m_priorityState << 5;
    return m_priorityState;
}

int Rows::Insert(int index, std::string_view text, DWORD data) {
    if (index == -1) index = Count();
    if (index < 0 || index > Count()) return -1;
    auto node = std::make_unique<RowNode>();
    node->row.text = text;
    node->row.data = data;
    node->priority = NextPriority();
    InsertAt(m_root, index, std::move(node));
    return index;
}

int Rows::SortedPosition(std::string_view text) const {
    int position = 0;
    for (const RowNode* node = m_root.get(); node;) {
        if (FoldedLess(text, node->row.text)) {
            node = node->left.get();
        } else {
            position += SizeOf(node->left) + 1;
            node = node->right.get();
        }
    }
    return position;
}

bool Rows::Delete(int index) {
    if (!IsRow(index)) return false;
    const Link taken = TakeAt(m_root, index);
    if (taken->row.selected) ++m_selectionVersion;
    return true;
}

bool Rows::Move(int from, int to) {
    if (!IsRow(from) || !IsRow(to)) return false;
    if (from != to) InsertAt(m_root, to, TakeAt(m_root, from));
    return true;
}

void Rows::Clear() {
    if (SelectedCount() > 0) ++m_selectionVersion;
    m_root.reset();
}

bool Rows::SetData(int index, DWORD data) {
    RowNode* node = const_cast<RowNode*>(NodeAt(m_root, index));
    if (!node) return false;
    node->row.data = data;
    return true;
}

void Rows::SetAllData(DWORD data) { SetEveryData(m_root.get(), data); }

bool Rows::SetSelected(int index, bool selected) {
    const RowNode* found = NodeAt(m_root, index);
    if (!found) return false;
    if (found->row.selected == selected) return true;
    const int change = selected ? 1 : -1;
    RowNode* node = Descend(m_root.get(), index, [change](RowNode& onPath) { onPath.selected += change; });
    node->row.selected = selected;
    ++m_selectionVersion;
    return true;
}

bool Rows::IsSelected(int index) const {
    const RowNode* node = NodeAt(m_root, index);
    return node && node->row.selected;
}

int Rows::SelectedCount() const { return SelectedIn(m_root); }

void Rows::ClearSelection() {
    if (SelectedCount() == 0) return;
    ClearFlags(m_root.get());
    ++m_selectionVersion;
}

int Rows::FirstSelected() const {
    int base = 0;
    for (const RowNode* node = m_root.get(); node && node->selected > 0;) {
        if (SelectedIn(node->left) > 0) {
            node = node->left.get();
            continue;
        }
        base += SizeOf(node->left);
        if (node->row.selected) return base;
        ++base;
        node = node->right.get();
    }
    return -1;
}

std::vector<int> Rows::SelectedRows(std::size_t limit) const {
    std::vector<int> out;
    CollectSelected(m_root.get(), 0, limit, out);
    return out;
}

int Rows::Find(int start, std::string_view text, Match match) const {
    const int count = Count();
    if (count == 0) return -1;
    if (start < -1 || start >= count) start = -1;
    const auto matches = [&](const Row& row) { return Matches(row.text, text, match); };
    const int found = FirstFrom(m_root.get(), 0, start + 1, matches);
    if (found >= 0 || start < 0) return found;
    return FirstFrom(m_root.get(), 0, 0, matches);  // Wraps round; finds nothing past `start` again.
}

}  // namespace controls::listbox
