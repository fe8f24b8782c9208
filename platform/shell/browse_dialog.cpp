// SHBrowseForFolderA: a modal dialog with the title, an optional status line,
// the namespace's tree, OK and Cancel. Its template is passed to the dialog
// manager directly.
#include "platform/shell/browse_dialog.h"

#include <algorithm>
#include <cstdint>

#include "platform/base/utf8.h"
#include "platform/user/dialog_manager.h"

namespace shell {
namespace {

// A folder's first batch fills the tree's view many times over; each later
// batch takes a few milliseconds, short of a pause a person notices.
inline constexpr std::size_t kFirstBatch = 256;
inline constexpr std::size_t kLaterBatch = 2000;
inline constexpr UINT_PTR kListTimer = 1;

// Positions and sizes are in dialog units with a margin of 7: the tree ends at 7 + 213 = 220 and
// Cancel at 170 + 50 = 220, in a dialog 227 wide. The tree is the first control with WS_TABSTOP.
constexpr DialogItemTemplate kItems[] = {
    {0, 0, WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 7, 6, 213, 20, kTitleId, WC_STATIC, ""},
    {0, 0, WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 7, 27, 213, 10, kStatusId, WC_STATIC, ""},
    {0, WS_EX_CLIENTEDGE,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | TVS_HASBUTTONS | TVS_HASLINES | TVS_SHOWSELALWAYS, 7,
     40, 213, 150, kTreeId, WC_TREEVIEW, ""},
    {0, 0, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 116, 197, 50, 14, IDOK, WC_BUTTON, "OK"},
    {0, 0, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 170, 197, 50, 14, IDCANCEL, WC_BUTTON, "Cancel"},
};

// DS_SETFONT makes the font given below count, and dialog units scale with that font, so changing
// it resizes the whole layout. The item count is computed from kItems and follows when a control
// is added.
constexpr DialogTemplate kTemplate = {
    0,
    0,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER,
    0,
    0,
    227,
    218,
    nullptr,
    nullptr,
    "Browse for Folder",
    8,
    0,
    0,
    1,
    "MS Sans Serif",
    kItems,
    static_cast<int>(sizeof(kItems) / sizeof(kItems[0])),
};

// Tree messages carry an item handle as a DWORD, in LPARAM or in the result; this function and
// ValueOf are the two directions of that conversion.
HTREEITEM ItemFrom(LPARAM value) { return HandleFromDword<HTREEITEM>(static_cast<DWORD>(value)); }
LPARAM ValueOf(HTREEITEM item) { return static_cast<LPARAM>(HandleToDword(item)); }

HTREEITEM TreeNext(HWND tree, WPARAM relation, HTREEITEM item) {
    return ItemFrom(SendMessageA(tree, TVM_GETNEXTITEM, relation, ValueOf(item)));
}

// Null until WM_INITDIALOG has stored the pointer, so BrowseProc leaves messages that arrive
// earlier to the default handling.
BrowseDialog* DialogOf(HWND dialog) { return reinterpret_cast<BrowseDialog*>(GetWindowLongPtrA(dialog, DWLP_USER)); }

INT_PTR BrowseProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        reinterpret_cast<BrowseDialog*>(lParam)->OnInitDialog(dialog);
        return TRUE;
    }
    BrowseDialog* browse = DialogOf(dialog);
    if (!browse) return FALSE;
    switch (message) {
        case WM_NOTIFY:
            SetWindowLongPtrA(dialog, DWLP_MSGRESULT, browse->OnNotify(*reinterpret_cast<const NMHDR*>(lParam)));
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) {
                // OK made unavailable chooses nothing, however it is asked for.
                if (!IsWindowEnabled(GetDlgItem(dialog, IDOK))) return TRUE;
                // The choice is read from the tree while its windows exist.
                browse->Confirm();
                EndDialog(dialog, IDOK);
                return TRUE;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            return FALSE;
        case WM_GETOBJECT:
            SetWindowLongPtrA(dialog, DWLP_MSGRESULT, user::AnswerAccessible(browse->Accessible(), lParam));
            return TRUE;
        case BFFM_SETSTATUSTEXTA:
            SetDlgItemTextA(dialog, kStatusId, reinterpret_cast<LPCSTR>(lParam));
            return TRUE;
        case BFFM_ENABLEOK:
            EnableWindow(GetDlgItem(dialog, IDOK), lParam != 0);
            return TRUE;
        case BFFM_SETSELECTIONA:
            browse->OnSetSelection(wParam != 0, lParam);
            return TRUE;
        case WM_TIMER:
            if (wParam != kListTimer) return FALSE;
            browse->ListMore();
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace

void BrowseDialog::OnInitDialog(HWND dialog) {
    m_dialog = dialog;
    m_accessible = user::DialogAccessible(dialog);
    m_tree = GetDlgItem(dialog, kTreeId);
    SetDlgItemTextA(dialog, kTitleId, m_info.lpszTitle ? m_info.lpszTitle : "");
    if (!(m_info.ulFlags & BIF_STATUSTEXT)) ShowWindow(GetDlgItem(dialog, kStatusId), SW_HIDE);
    const IdBytes root = BytesOf(m_info.pidlRoot);
    const HTREEITEM top = AddItem(TVI_ROOT, Folder{root, DisplayNameOf(Decode(AsList(root)))});
    SendMessageA(m_tree, TVM_EXPAND, TVE_EXPAND, ValueOf(top));
    SendMessageA(m_tree, TVM_SELECTITEM, TVGN_CARET, ValueOf(top));
    SetFocus(m_tree);
    if (m_info.lpfn) m_info.lpfn(dialog, BFFM_INITIALIZED, 0, m_info.lParam);
    if (!IsWindow(dialog)) return;
    m_reporting = true;
    ReportSelection();
}

HTREEITEM BrowseDialog::AddItem(HTREEITEM parent, Folder folder) {
    auto node = std::make_unique<Node>();
    node->folder = std::move(folder);
    TVINSERTSTRUCTA insert;
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN;
    insert.item.pszText = node->folder.displayName.data();
    // The tree keeps this raw pointer. It stays valid while m_nodes grows, since the vector moves
    // the owning pointers and not the nodes, but it must be taken before `node` is moved from
    // below.
    insert.item.lParam = reinterpret_cast<LPARAM>(node.get());
    // With I_CHILDRENCALLBACK the tree asks through TVN_GETDISPINFOA when it needs to know about
    // children, so inserting a row does not look into the folder.
    insert.item.cChildren = node->folder.mayHaveFolders ? I_CHILDRENCALLBACK : 0;
    m_nodes.push_back(std::move(node));
    return ItemFrom(SendMessageA(m_tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

BrowseDialog::Node* BrowseDialog::NodeOf(HTREEITEM item) const {
    TVITEMA record;
    record.mask = TVIF_PARAM | TVIF_HANDLE;
    record.hItem = item;
    if (!SendMessageA(m_tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&record))) return nullptr;
    return reinterpret_cast<Node*>(record.lParam);
}

// A folder's children are read and sorted the first time it is expanded;
// a first batch goes into the tree at once, with drawing off so that it
// costs one repaint, and the rest follow in batches from a timer, which the
// window manager delivers after the input and the painting that wait: the
// dialog shows and answers while a folder of 100,000 fills in.
void BrowseDialog::FillChildren(HTREEITEM item) {
    Node* node = NodeOf(item);
    if (!node || node->listed) return;
    node->listed = true;
    node->waiting = ListFoldersInOrder(node->folder.id);
    AddWaiting(item, kFirstBatch);
    if (!node->waiting.Done()) {
        m_listing.push_back(item);
        SetTimer(m_dialog, kListTimer, 0, nullptr);
    }
}

void BrowseDialog::AddWaiting(HTREEITEM item, std::size_t count) {
    Node* node = NodeOf(item);
    if (!node || node->waiting.Done()) return;
    std::vector<Folder> batch = node->waiting.TakeNext(count);
    SendMessageA(m_tree, WM_SETREDRAW, FALSE, 0);
    for (Folder& folder : batch) AddItem(item, std::move(folder));
    SendMessageA(m_tree, WM_SETREDRAW, TRUE, 0);
    if (node->waiting.Done()) node->waiting = {};
}

bool BrowseDialog::ListMore() {
    while (!m_listing.empty()) {
        const HTREEITEM item = m_listing.front();
        const Node* node = NodeOf(item);
        if (node && !node->waiting.Done()) {
            AddWaiting(item, kLaterBatch);
            return true;
        }
        m_listing.erase(m_listing.begin());
    }
    KillTimer(m_dialog, kListTimer);
    return false;
}

LRESULT BrowseDialog::OnNotify(const NMHDR& header) {
    if (header.hwndFrom != m_tree) return 0;
    switch (header.code) {
        case TVN_ITEMEXPANDINGA: {
            const auto& change = reinterpret_cast<const NMTREEVIEWA&>(header);
            if (change.action == TVE_EXPAND) FillChildren(change.itemNew.hItem);
            // FALSE lets the expansion go ahead, now with the children in place.
            return FALSE;
        }
        case TVN_GETDISPINFOA: {
            auto& info = const_cast<NMTVDISPINFOA&>(reinterpret_cast<const NMTVDISPINFOA&>(header));
            if (info.item.mask & TVIF_CHILDREN) {
                const Node* node = reinterpret_cast<const Node*>(info.item.lParam);
                info.item.cChildren = node && HasFolders(node->folder.id) ? 1 : 0;
                // Makes the tree store the answer, so that HasFolders is not run again for this
                // item.
                info.item.mask |= TVIF_DI_SETITEM;
            }
            return 0;
        }
        case TVN_SELCHANGEDA:
            if (m_reporting) ReportSelection();
            return 0;
        default:
            return 0;
    }
}

void BrowseDialog::EnableOkFor(const Node* node) {
    // Without this flag the button's state is left alone, so whatever the callback set with
    // BFFM_ENABLEOK stays.
    if (!(m_info.ulFlags & BIF_RETURNONLYFSDIRS)) return;
    const bool hasPath = node && PathOf(node->folder.id).has_value();
    EnableWindow(GetDlgItem(m_dialog, IDOK), hasPath);
}

// The callback hears of the caret's item, whose list stays the dialog's.
void BrowseDialog::ReportSelection() {
    const Node* node = NodeOf(TreeNext(m_tree, TVGN_CARET, HTREEITEM()));
    // Done before the callback runs, so that a BFFM_ENABLEOK sent from there has the last word.
    EnableOkFor(node);
    if (!m_info.lpfn || !node) return;
    m_info.lpfn(m_dialog, BFFM_SELCHANGED, reinterpret_cast<LPARAM>(node->folder.id.data()), m_info.lParam);
}

void BrowseDialog::OnSetSelection(bool byPath, LPARAM target) {
    if (!target) return;
    if (byPath) {
        SelectDownTo(std::string(reinterpret_cast<LPCSTR>(target)));
    } else {
        SelectDownTo(BytesOf(reinterpret_cast<LPCITEMIDLIST>(target)));
    }
}

namespace {

// A node's path in the form the paths asked for are brought to; none for a
// place without one.
std::optional<std::string> NormalPathOf(const Folder& folder) {
    const std::optional<std::string> path = PathOf(folder.id);
    return path ? NormalFolderPath(*path) : std::nullopt;
}

}  // namespace

// The child of `parent` whose path holds `path`, the deepest such place
// first (the home folder before the file system's root).
HTREEITEM BrowseDialog::ChildHolding(HTREEITEM parent, const std::string& path) {
    AddWaiting(parent, SIZE_MAX);
    HTREEITEM best;
    std::size_t bestLength = 0;
    for (HTREEITEM child = TreeNext(m_tree, TVGN_CHILD, parent); child; child = TreeNext(m_tree, TVGN_NEXT, child)) {
        const Node* node = NodeOf(child);
        if (!node) continue;
        if (const std::optional<std::string> own = NormalPathOf(node->folder)) {
            if (IsInside(path, *own) && own->size() >= bestLength) {
                best = child;
                bestLength = own->size();
            }
        } else if (!PathOf(node->folder.id) && !best) {
            // A place without a path (the Computer) may hold it further down.
            SendMessageA(m_tree, TVM_EXPAND, TVE_EXPAND, ValueOf(child));
            if (ChildHolding(child, path)) best = child;
        }
    }
    return best;
}

// A folder the listing leaves out (a hidden one) on the way down to `path`,
// which lies below `own`, the path of `item`: the next step is added.
HTREEITEM BrowseDialog::AddStepTowards(HTREEITEM item, const Node& node, const std::string& own,
                                       const std::string& path) {
    if (own == path || !IsInside(path, own)) return HTREEITEM();
    const std::size_t start = own == "/" ? 1 : own.size() + 1;
    const std::string name = path.substr(start, path.find('/', start) - start);
    const IdBytes id = Append(node.folder.id, ItemId{ItemKind::Child, name, ""});
    const std::optional<std::string> step = PathOf(id);
    if (!step || !IsFolderPath(*step)) return HTREEITEM();
    const HTREEITEM added = AddItem(item, Folder{id, DisplayNameOf(Decode(AsList(id)))});
    SendMessageA(m_tree, TVM_EXPAND, TVE_EXPAND, ValueOf(item));
    return added;
}

// Every step goes one place deeper along the path, so the walk ends.
bool BrowseDialog::SelectDownTo(const std::string& asked) {
    const std::optional<std::string> path = NormalFolderPath(asked);
    if (!path) return false;
    HTREEITEM item = TreeNext(m_tree, TVGN_ROOT, HTREEITEM());
    while (item) {
        const Node* node = NodeOf(item);
        if (!node) return false;
        const std::optional<std::string> own = NormalPathOf(node->folder);
        if (own && *own == *path) break;
        SendMessageA(m_tree, TVM_EXPAND, TVE_EXPAND, ValueOf(item));
        FillChildren(item);
        HTREEITEM next = ChildHolding(item, *path);
        if (!next && own) next = AddStepTowards(item, *node, *own, *path);
        item = next;
    }
    if (!item) return false;
    SendMessageA(m_tree, TVM_SELECTITEM, TVGN_CARET, ValueOf(item));
    SendMessageA(m_tree, TVM_ENSUREVISIBLE, 0, ValueOf(item));
    return true;
}

bool BrowseDialog::SelectDownTo(const IdBytes& list) {
    HTREEITEM item = TreeNext(m_tree, TVGN_ROOT, HTREEITEM());
    while (item) {
        const Node* node = NodeOf(item);
        if (!node) return false;
        const IdBytes& own = node->folder.id;
        if (own == list) break;
        SendMessageA(m_tree, TVM_EXPAND, TVE_EXPAND, ValueOf(item));
        FillChildren(item);
        AddWaiting(item, SIZE_MAX);
        HTREEITEM next;
        for (HTREEITEM child = TreeNext(m_tree, TVGN_CHILD, item); child && !next;
             child = TreeNext(m_tree, TVGN_NEXT, child)) {
            const Node* candidate = NodeOf(child);
            if (!candidate) continue;
            const IdBytes& id = candidate->folder.id;
            // A list holds another when the other's items lead it.
            if (id.size() <= list.size() && std::equal(id.begin(), id.end() - 2, list.begin())) next = child;
        }
        item = next;
    }
    if (!item) return false;
    SendMessageA(m_tree, TVM_SELECTITEM, TVGN_CARET, ValueOf(item));
    return true;
}

void BrowseDialog::Confirm() {
    const Node* node = NodeOf(TreeNext(m_tree, TVGN_CARET, HTREEITEM()));
    // The first confirmed choice stands. With no item selected nothing is recorded, and TakeChoice
    // then yields null even after OK.
    if (!node || m_choice) return;
    if (m_info.pszDisplayName) utf8::CopyTruncated(node->folder.displayName, m_info.pszDisplayName, MAX_PATH);
    m_choice = node->folder.id;
}

LPITEMIDLIST BrowseDialog::TakeChoice(bool confirmed) {
    if (!confirmed || !m_choice) return nullptr;
    return ToTaskMemory(*m_choice);
}

}  // namespace shell

LPITEMIDLIST SHBrowseForFolderA(const BROWSEINFOA* info) {
    if (!info) return nullptr;
    shell::BrowseDialog browse(*info);
    // The call is modal and returns after the dialog has ended, so `browse` on the stack, and the
    // caller's structure it refers to, outlast every message that uses them.
    const INT_PTR result = DialogBoxIndirectParamA(HINSTANCE(), &shell::kTemplate, info->hwndOwner, &shell::BrowseProc,
                                                   reinterpret_cast<LPARAM>(&browse));
    return browse.TakeChoice(result == IDOK);
}
