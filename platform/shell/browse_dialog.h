// The folder-browse dialog's state while it runs: the tree of the namespace
// under the root, filled as the user expands it, the item each tree row
// stands for, and the caller's callback.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls/controls.h"
#include "platform/shell/namespace.h"
#include "platform/user/accessible.h"

namespace shell {

// Control ids of the dialog's template.
inline constexpr int kTitleId = 0x3742;
inline constexpr int kStatusId = 0x3743;
inline constexpr int kTreeId = 0x3741;

class BrowseDialog {
public:
    explicit BrowseDialog(const BROWSEINFOA& info) : m_info(info) {}
    BrowseDialog(const BrowseDialog&) = delete;
    BrowseDialog& operator=(const BrowseDialog&) = delete;

    // The dialog procedure's work, by message.
    void OnInitDialog(HWND dialog);
    LRESULT OnNotify(const NMHDR& header);
    void OnSetSelection(bool byPath, LPARAM target);
    // The next batch of a folder listed in part; false when none is left.
    bool ListMore();
    // OK: the caret's item becomes the choice, its name goes into the
    // caller's buffer.
    void Confirm();
    // The choice's list in task-allocator memory, or null.
    LPITEMIDLIST TakeChoice(bool confirmed);
    // What the dialog says of itself to assistive technology: a dialog,
    // whether or not it has an owner.
    user::Accessible& Accessible() { return m_accessible; }

private:
    struct Node {
        Folder folder;
        bool listed = false;
        FolderList waiting;  // Listed, not in the tree yet.
    };

    HTREEITEM AddItem(HTREEITEM parent, Folder folder);
    Node* NodeOf(HTREEITEM item) const;
    void FillChildren(HTREEITEM item);
    // Adds `count` of the folders `item` still waits for (all when more).
    void AddWaiting(HTREEITEM item, std::size_t count);
    void ReportSelection();
    void EnableOkFor(const Node* node);
    // Expands down from the root to the deepest item that holds the target
    // and selects it; a hidden folder on the way is added to its parent. A
    // path is taken with its separators made single; a relative one, or one
    // through "." or "..", selects nothing.
    bool SelectDownTo(const std::string& path);
    bool SelectDownTo(const IdBytes& list);
    HTREEITEM ChildHolding(HTREEITEM parent, const std::string& path);
    HTREEITEM AddStepTowards(HTREEITEM item, const Node& node, const std::string& own, const std::string& path);

    const BROWSEINFOA& m_info;
    HWND m_dialog;
    HWND m_tree;
    std::vector<std::unique_ptr<Node>> m_nodes;  // Each tree item's lParam is its node.
    std::vector<HTREEITEM> m_listing;            // Items with folders waiting, the oldest first.
    std::optional<IdBytes> m_choice;
    bool m_reporting = false;  // Selection changes reach the callback once initialisation is over.
    user::DialogAccessible m_accessible{HWND()};
};

}  // namespace shell
