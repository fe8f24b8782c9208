// The list box's rows in a tree ordered by position (a treap): every node
// carries a random priority no higher than its parent's, which keeps the tree
// balanced in expectation, and the row count and selected count of its
// subtree, which find a row by index and the selected rows in O(log N).
// Insertion, deletion and moves relink nodes; no row is ever shifted.
#include "platform/controls/listbox_rows.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace controls::listbox {

struct RowNode {
    RowNode(std::string_view text, DWORD_PTR data, std::uint32_t rank) : row(text, data), priority(rank) {}

    Row row;
    std::uint32_t priority;
    int size = 1;      // Rows in this subtree.
    int selected = 0;  // Selected rows in this subtree.
    RowNode* left = nullptr;
    RowNode* right = nullptr;
};

namespace {

// A node and its text in one slot: the text follows the node.
std::size_t SlotBytes(std::size_t textSize) { return sizeof(RowNode) + textSize + 1; }

RowNode* NewNode(RowMemory& memory, std::string_view text, DWORD_PTR data, std::uint32_t priority) {
    void* slot = memory.Take(SlotBytes(text.size()));
    char* copy = static_cast<char*>(slot) + sizeof(RowNode);
    if (!text.empty()) std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    return new (slot) RowNode(std::string_view(copy, text.size()), data, priority);
}

void FreeNode(RowMemory& memory, RowNode* node) {
    const std::size_t bytes = SlotBytes(node->row.text.size());
    node->~RowNode();
    memory.Give(node, bytes);
}

// Frees a whole tree without recursing: a node with a left child is rotated
// right until the node at the top has none, and then freed.
void FreeTree(RowMemory& memory, RowNode* node) {
    while (node) {
        if (RowNode* left = node->left) {
            node->left = left->right;
            left->right = node;
            node = left;
        } else {
            RowNode* right = node->right;
            FreeNode(memory, node);
            node = right;
        }
    }
}

int SizeOf(const RowNode* node) { return node ? node->size : 0; }
int SelectedIn(const RowNode* node) { return node ? node->selected : 0; }

void Recount(RowNode& node) {
    node.size = SizeOf(node.left) + 1 + SizeOf(node.right);
    node.selected = SelectedIn(node.left) + (node.row.selected ? 1 : 0) + SelectedIn(node.right);
}

struct Halves {
    RowNode* first;
    RowNode* rest;
};

// Splits `tree` into its first `count` rows and the rest. A cut before or
// after the whole subtree ends the walk, so cutting at either end is free.
Halves Split(RowNode* tree, int count) {
    if (!tree || count <= 0) return {nullptr, tree};
    if (count >= tree->size) return {tree, nullptr};
    if (count <= SizeOf(tree->left)) {
        const Halves left = Split(tree->left, count);
        tree->left = left.rest;
        Recount(*tree);
        return {left.first, tree};
    }
    const Halves right = Split(tree->right, count - SizeOf(tree->left) - 1);
    tree->right = right.first;
    Recount(*tree);
    return {tree, right.rest};
}

// Joins two trees, every row of `first` before every row of `second`.
RowNode* Merge(RowNode* first, RowNode* second) {
    if (!first) return second;
    if (!second) return first;
    if (first->priority >= second->priority) {
        first->right = Merge(first->right, second);
        Recount(*first);
        return first;
    }
    second->left = Merge(first, second->left);
    Recount(*second);
    return second;
}

// Puts the lone `node` at `index` of the tree at `link`: it goes down past
// the nodes that outrank it, each of which gains it, and takes the place of
// the first one it outranks, whose subtree is split round it. An append
// splits nothing: the subtree it displaces becomes its left side whole.
void InsertAt(RowNode** link, int index, RowNode* node) {
    const int gained = node->row.selected ? 1 : 0;
    if (index == SizeOf(*link)) {
        // An append goes down the right edge, where no left side needs measuring.
        for (; *link && (*link)->priority >= node->priority; link = &(*link)->right) {
            ++(*link)->size;
            (*link)->selected += gained;
        }
        node->left = *link;
        node->right = nullptr;
        Recount(*node);
        *link = node;
        return;
    }
    while (*link && (*link)->priority >= node->priority) {
        RowNode& above = **link;
        ++above.size;
        above.selected += gained;
        const int leftSize = SizeOf(above.left);
        if (index <= leftSize) {
            link = &above.left;
        } else {
            index -= leftSize + 1;
            link = &above.right;
        }
    }
    const Halves halves = Split(*link, index);
    node->left = halves.first;
    node->right = halves.rest;
    Recount(*node);
    *link = node;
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
            node = node->left;
        } else {
            onPath(*node);
            index -= leftSize + 1;
            node = node->right;
        }
    }
    if (node) onPath(*node);
    return node;
}

const RowNode* NodeAt(const RowNode* root, int index) {
    if (index < 0) return nullptr;
    return Descend(root, index, [](const RowNode&) {});
}

// Unlinks the node at `index`, which must be a row, and hands it back alone.
RowNode* TakeAt(RowNode** link, int index) {
    const int lost = NodeAt(*link, index)->row.selected ? 1 : 0;
    for (;;) {
        RowNode& above = **link;
        const int leftSize = SizeOf(above.left);
        if (index == leftSize) break;
        --above.size;
        above.selected -= lost;
        if (index < leftSize) {
            link = &above.left;
        } else {
            index -= leftSize + 1;
            link = &above.right;
        }
    }
    RowNode* taken = *link;
    *link = Merge(taken->left, taken->right);
    taken->left = nullptr;
    taken->right = nullptr;
    Recount(*taken);
    return taken;
}

void ClearFlags(RowNode* node) {
    if (!node || node->selected == 0) return;
    node->row.selected = false;
    node->selected = 0;
    ClearFlags(node->left);
    ClearFlags(node->right);
}

void SetEveryData(RowNode* node, DWORD_PTR data) {
    if (!node) return;
    node->row.data = data;
    SetEveryData(node->left, data);
    SetEveryData(node->right, data);
}

void CollectSelected(const RowNode* node, int base, std::size_t limit, std::vector<int>& out) {
    if (!node || node->selected == 0 || out.size() >= limit) return;
    CollectSelected(node->left, base, limit, out);
    const int index = base + SizeOf(node->left);
    if (node->row.selected && out.size() < limit) out.push_back(index);
    CollectSelected(node->right, index + 1, limit, out);
}

// The first row from index `from` on, in order, that `wanted` accepts; -1 when none.
template <class Wanted>
int FirstFrom(const RowNode* node, int base, int from, const Wanted& wanted) {
    if (!node) return -1;
    const int index = base + SizeOf(node->left);
    if (from < index) {
        if (const int found = FirstFrom(node->left, base, from, wanted); found >= 0) return found;
    }
    if (from <= index && wanted(node->row)) return index;
    return FirstFrom(node->right, index + 1, from, wanted);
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
Rows::~Rows() { FreeTree(m_memory, m_root); }

Rows::Rows(Rows&& other) noexcept
    : m_memory(std::move(other.m_memory)),
      m_root(std::exchange(other.m_root, nullptr)),
      m_priorityState(other.m_priorityState),
      m_selectionVersion(other.m_selectionVersion) {}

Rows& Rows::operator=(Rows&& other) noexcept {
    if (this != &other) {
        FreeTree(m_memory, std::exchange(m_root, std::exchange(other.m_root, nullptr)));
        m_memory = std::move(other.m_memory);
        m_priorityState = other.m_priorityState;
        m_selectionVersion = other.m_selectionVersion;
    }
    return *this;
}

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

int Rows::Insert(int index, std::string_view text, DWORD_PTR data) {
    const int count = Count();
    if (index == -1) index = count;
    if (index < 0 || index > count) return -1;
    InsertAt(&m_root, index, NewNode(m_memory, text, data, NextPriority()));
    return index;
}

int Rows::SortedPosition(std::string_view text) const {
    int position = 0;
    for (const RowNode* node = m_root; node;) {
        if (FoldedLess(text, node->row.text)) {
            node = node->left;
        } else {
            position += SizeOf(node->left) + 1;
            node = node->right;
        }
    }
    return position;
}

bool Rows::Delete(int index) {
    if (!IsRow(index)) return false;
    RowNode* taken = TakeAt(&m_root, index);
    if (taken->row.selected) ++m_selectionVersion;
    FreeNode(m_memory, taken);
    return true;
}

bool Rows::Move(int from, int to) {
    if (!IsRow(from) || !IsRow(to)) return false;
    if (from != to) InsertAt(&m_root, to, TakeAt(&m_root, from));
    return true;
}

void Rows::Clear() {
    if (SelectedCount() > 0) ++m_selectionVersion;
    FreeTree(m_memory, std::exchange(m_root, nullptr));
    m_memory.Release();
}

bool Rows::SetData(int index, DWORD_PTR data) {
    RowNode* node = const_cast<RowNode*>(NodeAt(m_root, index));
    if (!node) return false;
    node->row.data = data;
    return true;
}

void Rows::SetAllData(DWORD_PTR data) { SetEveryData(m_root, data); }

bool Rows::SetSelected(int index, bool selected) {
    const RowNode* found = NodeAt(m_root, index);
    if (!found) return false;
    if (found->row.selected == selected) return true;
    const int change = selected ? 1 : -1;
    RowNode* node = Descend(m_root, index, [change](RowNode& onPath) { onPath.selected += change; });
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
    ClearFlags(m_root);
    ++m_selectionVersion;
}

int Rows::FirstSelected() const {
    int base = 0;
    for (const RowNode* node = m_root; node && node->selected > 0;) {
        if (SelectedIn(node->left) > 0) {
            node = node->left;
            continue;
        }
        base += SizeOf(node->left);
        if (node->row.selected) return base;
        ++base;
        node = node->right;
    }
    return -1;
}

std::vector<int> Rows::SelectedRows(std::size_t limit) const {
    std::vector<int> out;
    CollectSelected(m_root, 0, limit, out);
    return out;
}

int Rows::Find(int start, std::string_view text, Match match) const {
    const int count = Count();
    if (count == 0) return -1;
    if (start < -1 || start >= count) start = -1;
    const auto matches = [&](const Row& row) { return Matches(row.text, text, match); };
    const int found = FirstFrom(m_root, 0, start + 1, matches);
    if (found >= 0 || start < 0) return found;
    return FirstFrom(m_root, 0, 0, matches);  // Wraps round; finds nothing past `start` again.
}

}  // namespace controls::listbox
