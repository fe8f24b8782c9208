// The changes a tree view announces to assistive technology; each costs a
// test of a flag while nobody listens.
#pragma once

#include "platform/user/user.h"

namespace controls::tree {

// `index` is the item's place among its parent's children, now or before it went.
void AnnounceItemAdded(HWND hwnd, HTREEITEM item, HTREEITEM parent, int index);
void AnnounceItemRemoved(HWND hwnd, HTREEITEM item, HTREEITEM parent, int index);
void AnnounceExpanded(HWND hwnd, HTREEITEM item, bool expanded);
// The caret moved to `caret` (null: none).
void AnnounceSelection(HWND hwnd, HTREEITEM caret);

}  // namespace controls::tree
