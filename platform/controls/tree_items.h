// The tree view's items: a hierarchy of linked items named by checked
// handles, and the visible rows (the items whose ancestors are all
// expanded), rebuilt only when something that they depend on changed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/controls/api/tree_view.h"

namespace controls::tree {

struct Item {
    HTREEITEM handle;
    std::string text;
    LPARAM param = 0;
    int image = 0;
    int selectedImage = 0;
    int children = 0;    // 0, 1 or I_CHILDRENCALLBACK.
    UINT state = 0;      // TVIS_ bits.
    int depth = 0;       // 0 for a top-level item.
    int row = -1;        // Its place among the visible rows when last built.
    int textWidth = -1;  // Its text's width in the tree's font, once measured.
    Item* parent = nullptr;
    Item* first = nullptr;  // First and last child.
    Item* last = nullptr;
    Item* next = nullptr;  // Siblings.
    Item* previous = nullptr;

    bool IsExpanded() const { return (state & TVIS_EXPANDED) != 0; }
};

class Items {
public:
    // The item a handle names in this tree: null for a null, stale or other
    // tree's handle.
    Item* Find(HTREEITEM handle) const;
    std::size_t Count() const { return m_items.size(); }
    Item* FirstTop() const { return m_first; }

    // Inserts an item under `parent` (null: the top level) after `after`
    // (an item among parent's children, TVI_FIRST, TVI_LAST or TVI_SORT);
    // null when `after` is none of those.
    Item* Insert(Item* parent, HTREEITEM after, std::string text);
    // Removes the item and everything under it.
    void Delete(Item* item);
    void DeleteAll();

    // Every ancestor expanded.
    bool IsVisible(const Item* item) const;
    // Whether `item` lies in the subtree of `root` (itself included).
    static bool IsWithin(const Item* item, const Item* root);
    // The visible rows, top to bottom, and an item's row (-1 when hidden).
    const std::vector<Item*>& Rows() const;
    int RowOf(const Item* item) const;
    // An expansion or collapse changed which items are visible.
    void RowsChanged() { m_rowsDirty = true; }
    // Calls `visit` with every item, in no particular order.
    template <typename Visit>
    void ForEach(Visit visit) {
        for (auto& [key, item] : m_items) visit(*item);
    }

private:
    void Link(Item* parent, Item* item, Item* before);
    void Unlink(Item* item);
    void Forget(Item* item);
    void AppendRows(Item* first) const;

    std::unordered_map<std::uint32_t, std::unique_ptr<Item>> m_items;
    Item* m_first = nullptr;  // Top-level items.
    Item* m_last = nullptr;
    mutable std::vector<Item*> m_rows;
    mutable bool m_rowsDirty = false;
};

}  // namespace controls::tree
