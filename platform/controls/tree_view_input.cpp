// The tree view's keyboard and mouse: arrows, Home, End, Page Up and Down,
// plus and minus, Left to the parent or collapse, Right to expand or the
// first child, a typed name's first letters; a press selects, a press on a
// button or a double-click expands or collapses.
#include <strings.h>

#include <algorithm>

#include "platform/base/utf8.h"
#include "platform/controls/tree_view_window.h"

namespace controls::tree {
namespace {

// Characters typed within this time continue the same name.
inline constexpr DWORD kTypingPauseMs = 1000;

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && strncasecmp(text.c_str(), prefix.c_str(), prefix.size()) == 0;
}

}  // namespace

LRESULT TreeView::OnKeyDown(UINT key) {
    const std::vector<Item*>& rows = m_items.Rows();
    if (rows.empty()) return 0;
    const int row = m_items.RowOf(m_caret);
    const int page = std::max(1, m_scroll.PageRows() - 1);
    const int last = static_cast<int>(rows.size()) - 1;
    Item* target = nullptr;
    switch (key) {
        case VK_UP:
            target = ItemAtRow(row < 0 ? 0 : std::max(0, row - 1));
            break;
        case VK_DOWN:
            target = ItemAtRow(row < 0 ? 0 : std::min(last, row + 1));
            break;
        case VK_HOME:
            target = ItemAtRow(0);
            break;
        case VK_END:
            target = ItemAtRow(last);
            break;
        case VK_PRIOR:
            target = ItemAtRow(std::max(0, row - page));
            break;
        case VK_NEXT:
            target = ItemAtRow(std::min(last, std::max(row, 0) + page));
            break;
        case VK_LEFT:
            if (!m_caret) break;
            if (m_caret->IsExpanded()) {
                Expand(m_caret, TVE_COLLAPSE, TVC_BYKEYBOARD);
                return 0;
            }
            target = m_caret->parent;
            break;
        case VK_RIGHT:
            if (!m_caret) break;
            if (!m_caret->IsExpanded()) {
                Expand(m_caret, TVE_EXPAND, TVC_BYKEYBOARD);
                return 0;
            }
            target = m_caret->first;
            break;
        default:
            return 0;
    }
    if (target) Select(target, TVC_BYKEYBOARD);
    return 0;
}

// Plus and minus expand and collapse; other printable characters extend the
// typed name, and the caret goes to the next visible item that starts with it.
LRESULT TreeView::OnChar(UINT character) {
    if (!m_caret && m_items.Rows().empty()) return 0;
    if (character == '+' || character == '-') {
        if (m_caret) Expand(m_caret, character == '+' ? TVE_EXPAND : TVE_COLLAPSE, TVC_BYKEYBOARD);
        return 0;
    }
    if (character < ' ' || character == 0x7F) return 0;
    const DWORD now = GetTickCount();
    if (now - m_typedAt > kTypingPauseMs) m_typed.clear();
    m_typedAt = now;
    utf8::Append(m_typed, static_cast<char32_t>(character));
    // A first letter moves on from the caret; a longer name may stay on it.
    Item* found = FindByPrefix(m_typed, m_typed.size() > 1);
    if (!found && m_typed.size() > 1) {
        // Repeating one letter walks through the items starting with it.
        std::string single;
        utf8::Append(single, static_cast<char32_t>(character));
        if (m_typed.find_first_not_of(single) == std::string::npos) found = FindByPrefix(single, false);
    }
    if (found) Select(found, TVC_BYKEYBOARD);
    return 0;
}

Item* TreeView::FindByPrefix(const std::string& prefix, bool includeCaret) {
    const std::vector<Item*>& rows = m_items.Rows();
    const int count = static_cast<int>(rows.size());
    const int caret = m_items.RowOf(m_caret);
    const int start = caret < 0 ? 0 : (includeCaret ? caret : caret + 1);
    for (int i = 0; i < count; ++i) {
        Item* item = rows[(start + i) % count];
        if (StartsWith(item->text, prefix)) return item;
    }
    return nullptr;
}

LRESULT TreeView::OnButtonDown(POINT client, bool doubleClick) {
    const HWND self = m_hwnd;
    if (GetFocus() != self) {
        SetFocus(self);
        if (!IsWindow(self)) return 0;
    }
    TVHITTESTINFO hit;
    hit.pt = client;
    OnHitTest(&hit);
    Item* item = m_items.Find(hit.hItem);
    if (!item) return 0;
    if (hit.flags & TVHT_ONITEMBUTTON) {
        Expand(item, TVE_TOGGLE, TVC_BYMOUSE);
        return 0;
    }
    if (!(hit.flags & (TVHT_ONITEM | TVHT_ONITEMRIGHT | TVHT_ONITEMINDENT))) return 0;
    const HTREEITEM handle = item->handle;
    if (!Select(item, TVC_BYMOUSE) || !IsWindow(self)) return 0;
    if (doubleClick && (hit.flags & TVHT_ONITEM) && m_items.Find(handle) == item) Expand(item, TVE_TOGGLE, TVC_BYMOUSE);
    return 0;
}

}  // namespace controls::tree
