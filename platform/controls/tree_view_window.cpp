// The tree view's window class: registration (its object follows the
// control-object pattern, control_object.h), the routing switch, the TVM_
// requests and the notifications to the parent.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/base/utf8.h"
#include "platform/controls/object_class.h"
#include "platform/controls/paint_scopes.h"
#include "platform/controls/tree_view_window.h"

namespace controls::tree {
namespace {

// Handles travel through messages as 32-bit values, so only the low 32 bits of lParam are read;
// Answer does the reverse for results.
HTREEITEM ItemOf(LPARAM lParam) { return HandleFromDword<HTREEITEM>(static_cast<DWORD>(lParam)); }
LRESULT Answer(HTREEITEM item) { return static_cast<LRESULT>(HandleToDword(item)); }

// The item's fields a record asks for, copied into it.
void FillRecord(TVITEMA& record, const Item& item) {
    // A cchTextMax of zero or less must be stopped here: cast to size_t, a negative one would
    // become a huge buffer length.
    if ((record.mask & TVIF_TEXT) && record.pszText && record.cchTextMax > 0) {
        utf8::CopyTruncated(item.text, record.pszText, static_cast<std::size_t>(record.cchTextMax));
    }
    if (record.mask & TVIF_PARAM) record.lParam = item.param;
    if (record.mask & TVIF_IMAGE) record.iImage = item.image;
    if (record.mask & TVIF_SELECTEDIMAGE) record.iSelectedImage = item.selectedImage;
    // A zero stateMask means all state bits. An item that is selected (0x02) and expanded (0x20)
    // gives 0x22 with a zero mask, but 0x20 with a mask of TVIS_EXPANDED.
    if (record.mask & TVIF_STATE) record.state = item.state & (record.stateMask ? record.stateMask : ~0u);
    if (record.mask & TVIF_CHILDREN) record.cChildren = item.children;
    // The handle is filled in whatever the mask says, so a record that asked for nothing else
    // still names its item.
    record.hItem = item.handle;
}

// The record's fields written into the item; selection and expansion are the
// tree's own and change only through their requests.
void TakeRecord(Item& item, const TVITEMA& record) {
    // A text flag with a null pointer leaves the old text as it is.
    if ((record.mask & TVIF_TEXT) && record.pszText) {
        item.text = record.pszText;
        // -1 marks the width as not measured; TextWidth measures the new text the next time it is
        // asked.
        item.textWidth = -1;
    }
    if (record.mask & TVIF_PARAM) item.param = record.lParam;
    if (record.mask & TVIF_IMAGE) item.image = record.iImage;
    if (record.mask & TVIF_SELECTEDIMAGE) item.selectedImage = record.iSelectedImage;
    if (record.mask & TVIF_CHILDREN) item.children = record.cChildren;
    if (record.mask & TVIF_STATE) {
        // Of the bits the caller names, only bold gets through. With a stateMask of bold and
        // expanded and a state of expanded alone, bold is cleared and the item's expansion stays
        // as it was.
        const UINT settable = record.stateMask & TVIS_BOLD;
        item.state = (item.state & ~settable) | (record.state & settable);
    }
}

}  // namespace

void RegisterTreeViewClass() {
    // CS_DBLCLKS is what makes Windows send WM_LBUTTONDBLCLK; without it Route would get a second
    // WM_LBUTTONDOWN instead.
    RegisterObjectClass<TreeView>(
        {.name = WC_TREEVIEW, .style = CS_DBLCLKS, .background = SysColorBrushValue(COLOR_WINDOW)});
}

LRESULT TreeView::Route(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case TVM_INSERTITEMA:
            return OnInsertItem(reinterpret_cast<const TVINSERTSTRUCTA*>(lParam));
        case TVM_DELETEITEM:
            return OnDeleteItem(ItemOf(lParam));
        case TVM_EXPAND:
            return OnExpand(wParam, ItemOf(lParam));
        case TVM_GETITEMRECT:
            return OnGetItemRect(static_cast<BOOL>(wParam), reinterpret_cast<RECT*>(lParam));
        case TVM_GETCOUNT:
            return static_cast<LRESULT>(m_items.Count());
        case TVM_GETNEXTITEM:
            return OnGetNextItem(wParam, ItemOf(lParam));
        case TVM_SELECTITEM:
            return OnSelectItem(wParam, ItemOf(lParam));
        case TVM_GETITEMA:
            return OnGetItem(reinterpret_cast<TVITEMA*>(lParam));
        case TVM_SETITEMA:
            return OnSetItem(reinterpret_cast<const TVITEMA*>(lParam));
        case TVM_GETVISIBLECOUNT:
            return m_scroll.PageRows();
        case TVM_HITTEST:
            return OnHitTest(reinterpret_cast<TVHITTESTINFO*>(lParam));
        case TVM_ENSUREVISIBLE:
            return OnEnsureVisible(ItemOf(lParam));
        case WM_VSCROLL:
            return m_scroll.OnVScroll(LOWORD(wParam));
        case WM_HSCROLL:
            return m_columns.OnHScroll(LOWORD(wParam), m_redraw);
        case WM_MOUSEWHEEL:
            return m_scroll.OnMouseWheel(GET_WHEEL_DELTA_WPARAM(wParam));
        case WM_NCCALCSIZE:
        case WM_WINDOWPOSCHANGED:
            m_scroll.ClientChanged();
            return DefWindowProcA(m_hwnd, message, wParam, lParam);
        case WM_SIZE:
            m_scroll.ClientChanged();
            m_scroll.KeepTopInRange();
            SyncColumns();
            InvalidateAll();
            return 0;
        case WM_KEYDOWN:
            return OnKeyDown(static_cast<UINT>(wParam));
        case WM_CHAR:
            return OnChar(static_cast<UINT>(wParam));
        case WM_LBUTTONDOWN:
            return OnButtonDown(CPoint(lParam), false);
        case WM_LBUTTONDBLCLK:
            return OnButtonDown(CPoint(lParam), true);
        case WM_PAINT:
            return OnPaint();
        case WM_SETFONT:
            return OnSetFont(HandleFromDword<HFONT>(static_cast<DWORD>(wParam)), LOWORD(lParam));
        case WM_GETFONT:
            return static_cast<LRESULT>(HandleToDword(m_font));
        case WM_SETREDRAW:
            return OnSetRedraw(wParam, lParam);
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            // Both focus messages share this code. The flag is set before the caret's row is
            // invalidated, because drawing picks the highlight by it; with no caret,
            // InvalidateItem gets null.
            m_focused = message == WM_SETFOCUS;
            InvalidateItem(m_caret);
            return 0;
        case WM_GETDLGCODE:
            // In a dialog, this keeps arrow keys and characters coming to OnKeyDown and OnChar
            // instead of moving the focus or choosing a control by its mnemonic.
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_GETOBJECT:
            return user::AnswerAccessible(m_accessible, lParam);
        default:
            return DefWindowProcA(m_hwnd, message, wParam, lParam);
    }
}

DWORD TreeView::Style() const { return static_cast<DWORD>(GetWindowLongA(m_hwnd, GWL_STYLE)); }

// Sends WM_NOTIFY to the parent and puts its reply in answer, if one is wanted; without a parent
// the reply is 0, which callers take as consent. The result tells whether the window outlived the
// call. On false, a caller must return without touching members, and even on true it must look up
// again the items it holds, since the parent can send requests back while it handles the
// notification.
bool TreeView::Notify(NMHDR& header, UINT code, LRESULT* answer) {
    // Kept in a local so that the IsWindow test after the send does not have to read a member.
    const HWND self = m_hwnd;
    header.hwndFrom = self;
    header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(self));
    header.code = code;
    const HWND parent = GetParent(self);
    const LRESULT result =
        parent ? SendMessageA(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header)) : 0;
    if (answer) *answer = result;
    return IsWindow(self) != FALSE;
}

// An item whose children the owner tells is asked when it is drawn or
// expanded; an answer marked TVIF_DI_SETITEM is kept.
bool TreeView::HasChildren(Item* item) {
    // Real children settle the question before the stored count or the owner is consulted.
    if (item->first) return true;
    // A stored count is believed even with nothing inserted yet: an item with children set to 1
    // can be expanded, which gives the owner the chance to fill it during TVN_ITEMEXPANDING.
    if (item->children != I_CHILDRENCALLBACK) return item->children != 0;
    NMTVDISPINFOA info;
    info.item.mask = TVIF_CHILDREN;
    info.item.hItem = item->handle;
    info.item.lParam = item->param;
    const HTREEITEM handle = item->handle;
    // The handle, not the pointer, is looked up after the call, as the owner may have deleted the
    // item while answering. The order matters: m_items is read only if the window is still there.
    if (!Notify(info.hdr, TVN_GETDISPINFOA) || m_items.Find(handle) != item) return false;
    if (info.item.mask & TVIF_DI_SETITEM) item->children = info.item.cChildren;
    return info.item.cChildren != 0;
}

// Adds an item and answers its handle, or 0 on failure. A null parent handle and TVI_ROOT both
// mean the top level, while a parent handle that is not found fails the insert rather than falling
// back to the top.
LRESULT TreeView::OnInsertItem(const TVINSERTSTRUCTA* insert) {
    if (!insert) return 0;
    Item* parent = nullptr;
    if (insert->hParent && insert->hParent != TVI_ROOT) {
        parent = m_items.Find(insert->hParent);
        if (!parent) return 0;
    }
    const TVITEMA& record = insert->item;
    const bool textGiven = (record.mask & TVIF_TEXT) && record.pszText;
    Item* item = m_items.Insert(parent, insert->hInsertAfter, textGiven ? record.pszText : "");
    if (!item) return 0;
    AnnounceAdded(item);
    // The caller's record is const, so the text flag is taken off a copy; the other fields then go
    // through the same TakeRecord that OnSetItem uses.
    TVITEMA rest = record;
    rest.mask &= ~TVIF_TEXT;  // Taken already.
    TakeRecord(*item, rest);
    if (m_items.IsVisible(item)) {
        // With drawing off, the rows are laid out once, when it comes back
        // on: a batch of thousands of inserts costs one layout, not one each.
        if (m_redraw) AfterRowsChanged();
    } else if (parent && m_items.IsVisible(parent)) {
        InvalidateItem(parent);  // Its button may appear.
    }
    return Answer(item->handle);
}

namespace {
// Counts the siblings before the item, so the first has index 0 and the third 2. The cost grows
// with the position in the list.
int IndexAmongSiblings(const Item* item) {
    int index = 0;
    for (const Item* before = item->previous; before; before = before->previous) ++index;
    return index;
}
HTREEITEM ParentHandle(const Item* item) { return item->parent ? item->parent->handle : HTREEITEM(); }
}  // namespace

void TreeView::AnnounceAdded(const Item* item) {
    // The test comes first to spare the walk in IndexAmongSiblings: appending 1000 items under one
    // parent would otherwise take 499,500 steps just for indices that nobody hears.
    if (user::AccessibilityListening())
        AnnounceItemAdded(m_hwnd, item->handle, ParentHandle(item), IndexAmongSiblings(item));
}

void TreeView::AnnounceRemoved(const Item* item) {
    if (user::AccessibilityListening())
        AnnounceItemRemoved(m_hwnd, item->handle, ParentHandle(item), IndexAmongSiblings(item));
}

// The top items go last first, so that each one's index holds as it goes.
void TreeView::AnnounceAllRemoved() {
    if (!user::AccessibilityListening()) return;
    const Item* last = m_items.FirstTop();
    while (last && last->next) last = last->next;
    // With three top items the indices go out as 2, 1, 0. Items below them are not announced one
    // by one.
    for (const Item* item = last; item; item = item->previous) AnnounceRemoved(item);
}

// A null handle or TVI_ROOT empties the whole tree; any other handle deletes that item with its
// subtree. In both cases the caret is dropped before the items go, so that m_caret never points at
// a deleted one, and the parent hears of it only once the tree is consistent again.
LRESULT TreeView::OnDeleteItem(HTREEITEM handle) {
    if (!handle || handle == TVI_ROOT) {
        const bool hadCaret = m_caret != nullptr;
        m_caret = nullptr;
        // Announced while the items still exist, because their handles and sibling indices are
        // read from them.
        AnnounceAllRemoved();
        m_items.DeleteAll();
        m_scroll.ResetTop();
        InvalidateAll();
        // The parent gets only the "changed" notification, without a "changing" one before it, so
        // it cannot refuse. It comes last because the parent may do anything in reply, even
        // destroy the window.
        if (hadCaret) {
            NMTREEVIEWA change;
            change.action = TVC_UNKNOWN;
            Notify(change.hdr, TVN_SELCHANGEDA);
        }
        return TRUE;
    }
    Item* item = m_items.Find(handle);
    if (!item) return FALSE;
    // A caret inside the deleted subtree moves next to it, as a person expects.
    Item* caretAfter = m_caret;
    // The next sibling is preferred, then the previous one, then the parent. Of A, B and C,
    // deleting B moves the caret to C and deleting C moves it to B; an only child gives it to its
    // parent, and a lone top item leaves none.
    if (Items::IsWithin(m_caret, item))
        caretAfter = item->next ? item->next : item->previous ? item->previous : item->parent;
    // The parent and the visibility are read now, as the item cannot be asked after Delete.
    Item* parent = item->parent;
    const bool wasVisible = m_items.IsVisible(item);
    if (Items::IsWithin(m_caret, item)) m_caret = nullptr;
    AnnounceRemoved(item);
    m_items.Delete(item);
    // The parent has lost its last child, so its stored count must follow or its button would
    // stay. A count left to the owner is not overwritten.
    if (parent && !parent->first && parent->children != I_CHILDRENCALLBACK) parent->children = 0;
    if (wasVisible) AfterRowsChanged();
    const HWND self = m_hwnd;
    // Select notifies the parent, which may refuse; the tree then stays without a caret. The
    // window may also be gone afterwards, which is why the return uses the local handle.
    if (caretAfter != m_caret) Select(caretAfter, TVC_UNKNOWN);
    return IsWindow(self);
}

// Expands, collapses or toggles an item, asking the parent first and telling it afterwards. True
// means the change was made and both window and item are still there. False covers an unknown
// code, nothing to change, a refusal, or an item or window lost on the way, so a caller must not
// go on using its item pointer after false.
bool TreeView::Expand(Item* item, WPARAM code, UINT action) {
    const bool expand = code == TVE_EXPAND || (code == TVE_TOGGLE && !item->IsExpanded());
    if (code != TVE_EXPAND && code != TVE_COLLAPSE && code != TVE_TOGGLE) return false;
    if (expand == item->IsExpanded()) return false;
    // HasChildren may ask the owner and so lose the item; it answers false then, and the item is
    // not touched again.
    if (expand && !HasChildren(item)) return false;
    const HTREEITEM handle = item->handle;
    NMTREEVIEWA change;
    change.action = expand ? TVE_EXPAND : TVE_COLLAPSE;
    change.itemNew.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
    change.itemNew.hItem = handle;
    change.itemNew.state = item->state;
    change.itemNew.lParam = item->param;
    LRESULT refused = 0;
    // A nonzero reply refuses the change. The parent often adds the children during this call, so
    // item->first is read only after it.
    if (!Notify(change.hdr, TVN_ITEMEXPANDINGA, &refused) || refused || m_items.Find(handle) != item) return false;
    if (expand) {
        item->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
        // An item that turned out to have nothing under it loses its button.
        if (!item->first) {
            // TVIS_EXPANDEDONCE stays set; only the expansion itself is taken back, so the state
            // announced and notified below is the real one.
            item->state &= ~TVIS_EXPANDED;
            item->children = 0;
        }
    } else {
        item->state &= ~TVIS_EXPANDED;
    }
    AnnounceExpanded(m_hwnd, handle, item->IsExpanded());
    // An item hidden under a collapsed ancestor changes no rows, so the layout is spared.
    if (m_items.IsVisible(item)) {
        m_items.RowsChanged();
        AfterRowsChanged();
    }
    // The record still holds the state from before the change, so it is refreshed for the second
    // notification.
    change.itemNew.state = item->state;
    if (!Notify(change.hdr, TVN_ITEMEXPANDEDA) || m_items.Find(handle) != item) return false;
    // A caret inside what collapsed comes up to the collapsed item.
    if (!expand && m_caret != item && Items::IsWithin(m_caret, item)) Select(item, action);
    // The Select above runs only on a collapse and may cost the item; this block runs only on an
    // expansion, so the item checked after the notification is still good here.
    if (expand) {
        // Show as many of the new children as fit, keeping the item itself in view.
        const int row = m_items.RowOf(item);
        if (Item* last = item->last; row >= 0 && last) {
            const int lastRow = m_items.RowOf(last);
            // The order decides what wins: the item's own row comes second, so it stays in view
            // when its children need more than a page.
            m_scroll.EnsureVisible(lastRow >= 0 ? lastRow : row);
            m_scroll.EnsureVisible(row);
        }
    }
    return true;
}

LRESULT TreeView::OnExpand(WPARAM code, HTREEITEM handle) {
    Item* item = m_items.Find(handle);
    if (!item) return FALSE;
    Expand(item, code, TVC_UNKNOWN);
    return TRUE;
}

// Moves the caret to item, or clears it for null. The parent may refuse at the first notification;
// after that the old item is deselected, the new one marked, its ancestors expanded and its row
// scrolled into view, and the parent is told. Selecting the current caret succeeds without any
// notification. False means the selection was refused or overtaken, or that the window is gone.
bool TreeView::Select(Item* item, UINT action) {
    if (item == m_caret) return true;
    const HTREEITEM newHandle = item ? item->handle : HTREEITEM();
    NMTREEVIEWA change;
    change.action = action;
    change.itemOld.mask = change.itemNew.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
    if (m_caret) FillRecord(change.itemOld, *m_caret);
    if (item) FillRecord(change.itemNew, *item);
    LRESULT refused = 0;
    if (!Notify(change.hdr, TVN_SELCHANGINGA, &refused) || refused) return false;
    // The parent may have deleted the new item meanwhile, or moved the caret
    // itself: the item deselected is the one it left there.
    if (newHandle && m_items.Find(newHandle) != item) return false;
    if (m_caret) {
        // Filled again, because the parent may have moved the caret or changed the old item during
        // the first notification.
        FillRecord(change.itemOld, *m_caret);
        m_caret->state &= ~TVIS_SELECTED;
        InvalidateItem(m_caret);
    }
    m_caret = item;
    if (item) {
        // The caret is already set here, so an Expand running inside this call sees the new one.
        // If the parent selects something else meanwhile, that nested Select has done its own
        // announcing, and this one stops.
        item->state |= TVIS_SELECTED;
        // An expansion may select another item or delete this one.
        if (ExpandAncestors(newHandle, action) != item || m_caret != item) return false;
        m_scroll.EnsureVisible(m_items.RowOf(item));
        KeepInViewSideways(item);
        KeepInViewSideways(item);
        InvalidateItem(item);
    }
    AnnounceSelection(m_hwnd, newHandle);
    // Both records were filled before the selected bits changed, the old one while still selected
    // and the new one not yet, so the bits are put right by hand.
    change.itemOld.state &= ~TVIS_SELECTED;
    change.itemNew.state |= item ? TVIS_SELECTED : 0;
    return Notify(change.hdr, TVN_SELCHANGEDA);
}

LRESULT TreeView::OnSelectItem(WPARAM relation, HTREEITEM handle) {
    Item* item = m_items.Find(handle);
    if (handle && !item) return FALSE;
    if (relation == TVGN_CARET) return Select(item, TVC_UNKNOWN);
    if (relation == TVGN_FIRSTVISIBLE && item) {
        for (Item* up = item->parent; up; up = up->parent) {
            // Unlike the caret, the first visible row is not reached by expanding: an item under a
            // collapsed ancestor has no row, and the request fails.
            if (!up->IsExpanded()) return FALSE;
        }
        m_scroll.SetTop(m_items.RowOf(item));
        return TRUE;
    }
    return FALSE;
}

// The first switch answers relations that need no starting item; the second needs one and answers
// 0 if the handle is not found. TVGN_CHILD is in both: for a null or root handle it gives the
// first top item, otherwise the item's first child.
LRESULT TreeView::OnGetNextItem(WPARAM relation, HTREEITEM handle) {
    const std::vector<Item*>& rows = m_items.Rows();
    Item* item = m_items.Find(handle);
    switch (relation) {
        case TVGN_ROOT:
            return Answer(m_items.FirstTop() ? m_items.FirstTop()->handle : HTREEITEM());
        case TVGN_CARET:
            return Answer(m_caret ? m_caret->handle : HTREEITEM());
        case TVGN_FIRSTVISIBLE:
            return Answer(ItemAtRow(m_scroll.Top()) ? ItemAtRow(m_scroll.Top())->handle : HTREEITEM());
        case TVGN_LASTVISIBLE:
            // This is the last row of the whole expanded tree, not the last one that fits in the
            // window.
            return Answer(rows.empty() ? HTREEITEM() : rows.back()->handle);
        case TVGN_CHILD:
            if (!handle || handle == TVI_ROOT)
                return Answer(m_items.FirstTop() ? m_items.FirstTop()->handle : HTREEITEM());
            break;
        default:
            break;
    }
    if (!item) return 0;
    Item* answer = nullptr;
    switch (relation) {
        case TVGN_NEXT:
            answer = item->next;
            break;
        case TVGN_PREVIOUS:
            answer = item->previous;
            break;
        case TVGN_PARENT:
            answer = item->parent;
            break;
        case TVGN_CHILD:
            answer = item->first;
            break;
        case TVGN_NEXTVISIBLE:
            // The check for a hidden item is needed: its row of -1 plus 1 would be 0 and wrongly
            // answer the first row. Past the last row, ItemAtRow gives null.
            answer = m_items.RowOf(item) >= 0 ? ItemAtRow(m_items.RowOf(item) + 1) : nullptr;
            break;
        case TVGN_PREVIOUSVISIBLE:
            answer = m_items.RowOf(item) >= 0 ? ItemAtRow(m_items.RowOf(item) - 1) : nullptr;
            break;
        default:
            break;
    }
    return Answer(answer ? answer->handle : HTREEITEM());
}

LRESULT TreeView::OnGetItem(TVITEMA* record) {
    if (!record) return FALSE;
    Item* item = m_items.Find(record->hItem);
    if (!item) return FALSE;
    FillRecord(*record, *item);
    return TRUE;
}

LRESULT TreeView::OnSetItem(const TVITEMA* record) {
    if (!record) return FALSE;
    Item* item = m_items.Find(record->hItem);
    if (!item) return FALSE;
    TakeRecord(*item, *record);
    InvalidateItem(item);
    return TRUE;
}

LRESULT TreeView::OnGetItemRect(BOOL textOnly, RECT* inOut) {
    if (!inOut) return FALSE;
    // The item's handle comes in the rectangle's first 32 bits.
    std::uint32_t value;
    static_assert(sizeof(RECT) >= sizeof(value));
    // The same memory is input and output, so the handle is copied out before the rectangle is
    // written; memcpy reads it without treating a RECT as another type.
    std::memcpy(&value, inOut, sizeof(value));
    const HTREEITEM handle = HTREEITEM::FromValue(value);
    Item* item = m_items.Find(handle);
    // An unknown handle is not tested apart: the row is expected to be negative for a null item as
    // for a hidden one.
    const int row = m_items.RowOf(item);
    if (row < 0) return FALSE;
    *inOut = textOnly ? TextRect(item) : m_scroll.RowRect(row);
    return TRUE;
}

LRESULT TreeView::OnHitTest(TVHITTESTINFO* info) {
    if (!info) return 0;
    // Cleared first, so that a miss does not hand back the caller's old handle.
    info->hItem = HTREEITEM();
    RECT client;
    GetClientRect(m_hwnd, &client);
    if (!PtInRect(&client, info->pt)) {
        info->flags = TVHT_NOWHERE;
        return 0;
    }
    Item* item = ItemAtRow(m_scroll.RowAtY(info->pt.y));
    if (!item) {
        info->flags = TVHT_NOWHERE;
        return 0;
    }
    const int left = ItemLeft(item);
    const int x = info->pt.x;
    const RECT text = TextRect(item);
    // The zones are tested from right to left, so each test needs only its left edge. The gap
    // between picture and text counts as the icon, and the indent just left of the picture as the
    // button, if the item's level can have one.
    if (x >= text.right) {
        info->flags = TVHT_ONITEMRIGHT;
    } else if (x >= text.left) {
        info->flags = TVHT_ONITEMLABEL;
    } else if (x >= left) {
        info->flags = TVHT_ONITEMICON;
    } else if (x >= left - Scaled(kIndent) && (Style() & TVS_HASBUTTONS) &&
               (item->parent || (Style() & TVS_LINESATROOT))) {
        info->flags = TVHT_ONITEMBUTTON;
    } else {
        info->flags = TVHT_ONITEMINDENT;
    }
    info->hItem = item->handle;
    return Answer(item->handle);
}

LRESULT TreeView::OnEnsureVisible(HTREEITEM handle) {
    Item* item = ExpandAncestors(handle, TVC_UNKNOWN);
    // The item is null if it was deleted during the expansions, and still hidden if the parent
    // refused one of them.
    if (!item || !m_items.IsVisible(item)) return FALSE;
    m_scroll.EnsureVisible(m_items.RowOf(item));
    return TRUE;
}

// Each expansion notifies the parent, which may delete any item; so the
// ancestors are named by their handles, taken before the first one, and
// every item is found again after each expansion.
Item* TreeView::ExpandAncestors(HTREEITEM handle, UINT action) {
    std::vector<HTREEITEM> ancestors;
    if (Item* item = m_items.Find(handle)) {
        // The nearest ancestor comes first. For an item in B in A, both collapsed, B is expanded
        // while still hidden, which lays out nothing, and A then brings all the rows at once.
        for (Item* up = item->parent; up; up = up->parent) ancestors.push_back(up->handle);
    }
    for (const HTREEITEM up : ancestors) {
        Item* ancestor = m_items.Find(up);
        if (!ancestor || (!ancestor->IsExpanded() && !Expand(ancestor, TVE_EXPAND, action))) break;
    }
    return m_items.Find(handle);
}

LRESULT TreeView::OnSetFont(HFONT font, BOOL redraw) {
    m_font = font;
    // The row height and every text width belong to the old font, so they are dropped before
    // anything below measures again.
    m_rowHeight.reset();
    m_items.ForEach([](Item& item) { item.textWidth = -1; });
    m_scroll.KeepTopInRange();
    SyncColumns();
    if (redraw) InvalidateAll();
    return 0;
}

LRESULT TreeView::OnSetRedraw(WPARAM wParam, LPARAM lParam) {
    // The flag is set before InvalidateAll, which does nothing while it is off, and DefWindowProcA
    // must have turned drawing back on before the invalidation can take effect.
    m_redraw = wParam != 0;
    DefWindowProcA(m_hwnd, WM_SETREDRAW, wParam, lParam);
    if (m_redraw) {
        m_scroll.KeepTopInRange();
        InvalidateAll();
    }
    return 0;
}

// Rows are the font's height with a pixel above and below, and at least the
// picture's height.
int TreeView::RowHeight() {
    // Measured once and kept until the font changes. With a picture of 16 and Scaled(2) giving 2,
    // a font 20 high makes rows of 22 and one 13 high makes rows of 18.
    if (!m_rowHeight) {
        WindowDC dc(m_hwnd);
        DcStateScope state(dc.Dc());
        SelectObject(dc.Dc(), m_font ? HGDIOBJ(m_font) : GetStockObject(SYSTEM_FONT));
        TEXTMETRICA metrics;
        GetTextMetricsA(dc.Dc(), &metrics);
        m_rowHeight = std::max(static_cast<int>(metrics.tmHeight), Scaled(kPictureSize)) + Scaled(2);
    }
    return *m_rowHeight;
}

// Client coordinates, with the sideways scroll taken off; ContentLeft and ContentRight are in
// content coordinates and do not change with scrolling.
int TreeView::ItemLeft(const Item* item) const { return ContentLeft(item) - m_columns.Left(); }

int TreeView::ContentLeft(const Item* item) const {
    // Lines at the root take a column of their own: an item of depth 2 starts at column 3 with
    // them and at column 2 without.
    const int column = item->depth + ((Style() & (TVS_LINESATROOT)) ? 1 : 0);
    return column * Scaled(kIndent) + Scaled(kTextMargin);
}

int TreeView::ContentRight(Item* item) {
    // This sum must match the right edge in TextRect and the text drawn in DrawText, or the
    // sideways range would cut text off or leave a gap.
    return ContentLeft(item) + Scaled(kPictureSize + kTextGap) + TextWidth(item) + 2 * Scaled(kTextMargin);
}

// The widest of the rows shown sets how far the view scrolls sideways.
void TreeView::SyncColumns() {
    int width = 0;
    // Every row is visited, but a text is measured only if its cached width was dropped. Without
    // rows the width is 0.
    for (Item* item : m_items.Rows()) width = std::max(width, ContentRight(item));
    m_columns.SetContentWidth(width, m_redraw);
}

// The item's picture and text come into view, the picture first.
void TreeView::KeepInViewSideways(Item* item) {
    // The margin is taken off again, so an item in column 0 asks for position 0 and the view
    // scrolls fully back to the left.
    m_columns.EnsureVisible(ContentLeft(item) - Scaled(kTextMargin), ContentRight(item), m_redraw);
}

int TreeView::TextWidth(Item* item) {
    if (item->textWidth >= 0) return item->textWidth;
    WindowDC dc(m_hwnd);
    DcStateScope state(dc.Dc());
    SelectObject(dc.Dc(), m_font ? HGDIOBJ(m_font) : GetStockObject(SYSTEM_FONT));
    // What is measured is the text as it is drawn, not the stored one, since marks may be wider
    // than the characters they replace.
    const std::string shown = ShownText(item);
    SIZE size;
    GetTextExtentPoint32A(dc.Dc(), shown.c_str(), static_cast<int>(shown.size()), &size);
    item->textWidth = size.cx;
    return size.cx;
}

// A name is shown on its row's one line: its control characters as marks.
std::string TreeView::ShownText(const Item* item) { return utf8::WithVisibleControls(item->text); }

// The item must have a row. OnGetItemRect checks this first, and OnHitTest takes its item from a
// row.
RECT TreeView::TextRect(Item* item) {
    RECT rect = m_scroll.RowRect(m_items.RowOf(item));
    rect.left = ItemLeft(item) + Scaled(kPictureSize + kTextGap);
    rect.right = rect.left + TextWidth(item) + 2 * Scaled(kTextMargin);
    return rect;
}

Item* TreeView::ItemAtRow(int row) {
    const std::vector<Item*>& rows = m_items.Rows();
    // Any row out of range gives null, which lets callers ask for the row before the first or
    // after the last without checking.
    return row >= 0 && row < static_cast<int>(rows.size()) ? rows[row] : nullptr;
}

void TreeView::InvalidateItem(Item* item) {
    const int row = m_items.RowOf(item);
    // Nothing is invalidated while drawing is off, as OnSetRedraw repaints everything when it
    // comes back on, nor for an item without a row.
    if (!m_redraw || row < 0) return;
    const RECT rect = m_scroll.RowRect(row);
    InvalidateRect(m_hwnd, &rect, TRUE);
}

void TreeView::InvalidateAll() {
    if (m_redraw) InvalidateRect(m_hwnd, nullptr, TRUE);
}

// For changes that move rows: the top row is brought back into range and the sideways range
// measured before the whole view is invalidated, since the rows below the change move as well.
void TreeView::AfterRowsChanged() {
    m_scroll.KeepTopInRange();
    SyncColumns();
    InvalidateAll();
}

}  // namespace controls::tree
