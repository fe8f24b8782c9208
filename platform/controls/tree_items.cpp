// The tree view's item store and visible rows.
#include "platform/controls/tree_items.h"

#include <strings.h>

#include "platform/base/context.h"

namespace controls::tree {
namespace {

// Item handles are unique across every tree of the instance, so a handle of
// one tree never names an item of another; the values of TVI_ROOT and its
// kin are never handed out.
HTREEITEM NewHandle() {
    std::uint32_t& last = platform::Context::Current()->LastTreeItem();
    last = last + 1 >= TVI_ROOT.Value() ? 1 : last + 1;
    return HTREEITEM::FromValue(last);
}

}  // namespace

Item* Items::Find(HTREEITEM handle) const {
    const auto found = m_items.find(handle.Value());
    return found == m_items.end() ? nullptr : found->second.get();
}

Item* Items::Insert(Item* parent, HTREEITEM after, std::string text) {
    Item* first = parent ? parent->first : m_first;
    Item* before = nullptr;  // The sibling the new item goes in front of.
    if (after == TVI_FIRST) {
        before = first;
    } else if (after == TVI_SORT) {
        before = first;
        while (before && strcasecmp(before->text.c_str(), text.c_str()) <= 0) before = before->next;
    } else if (after != TVI_LAST) {
        Item* sibling = Find(after);
        if (!sibling || sibling->parent != parent) return nullptr;
        before = sibling->next;
    }
    auto owned = std::make_unique<Item>();
    Item* item = owned.get();
    item->handle = NewHandle();
    item->text = std::move(text);
    item->depth = parent ? parent->depth + 1 : 0;
    m_items.emplace(item->handle.Value(), std::move(owned));
    Link(parent, item, before);
    if (IsVisible(item)) m_rowsDirty = true;
    return item;
}

void Items::Link(Item* parent, Item* item, Item* before) {
    Item*& first = parent ? parent->first : m_first;
    Item*& last = parent ? parent->last : m_last;
    item->parent = parent;
    item->next = before;
    item->previous = before ? before->previous : last;
    (item->previous ? item->previous->next : first) = item;
    (before ? before->previous : last) = item;
}

void Items::Unlink(Item* item) {
    Item*& first = item->parent ? item->parent->first : m_first;
    Item*& last = item->parent ? item->parent->last : m_last;
    (item->previous ? item->previous->next : first) = item->next;
    (item->next ? item->next->previous : last) = item->previous;
}

void Items::Delete(Item* item) {
    if (IsVisible(item)) m_rowsDirty = true;
    Unlink(item);
    Forget(item);
}

// Frees the subtree without recursion, so a deep tree cannot exhaust the stack.
void Items::Forget(Item* root) {
    std::vector<Item*> pending{root};
    while (!pending.empty()) {
        Item* item = pending.back();
        pending.pop_back();
        for (Item* child = item->first; child; child = child->next) pending.push_back(child);
        m_items.erase(item->handle.Value());
    }
}

void Items::DeleteAll() {
    m_items.clear();
    m_first = m_last = nullptr;
    m_rows.clear();
    m_rowsDirty = false;
}

bool Items::IsVisible(const Item* item) const {
    for (const Item* up = item->parent; up; up = up->parent) {
        if (!up->IsExpanded()) return false;
    }
    return true;
}

bool Items::IsWithin(const Item* item, const Item* root) {
    for (; item; item = item->parent) {
        if (item == root) return true;
    }
    return false;
}

const std::vector<Item*>& Items::Rows() const {
    if (m_rowsDirty) {
        m_rows.clear();
        AppendRows(m_first);
        m_rowsDirty = false;
    }
    return m_rows;
}

// Walks the expanded part of the tree in display order, without recursion.
void Items::AppendRows(Item* item) const {
    while (item) {
        item->row = static_cast<int>(m_rows.size());
        m_rows.push_back(item);
        if (item->IsExpanded() && item->first) {
            item = item->first;
            continue;
        }
        while (item && !item->next) item = item->parent;
        if (item) item = item->next;
    }
}

int Items::RowOf(const Item* item) const {
    const std::vector<Item*>& rows = Rows();
    const int row = item ? item->row : -1;
    return row >= 0 && row < static_cast<int>(rows.size()) && rows[row] == item ? row : -1;
}

}  // namespace controls::tree
