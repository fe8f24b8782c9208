// What an edit says of itself: editable text with its caret and selection,
// named by the label before it; and the changes it announces, found by
// comparing the text with the one last announced.
#include "platform/base/utf8.h"
#include "platform/controls/accessibles.h"
#include "platform/controls/api/edit.h"
#include "platform/controls/api/static.h"
#include "platform/controls/edit_control.h"

namespace controls {

using namespace user;

AccessibleRole EditAccessible::Role(AccessibleItem) const { return AccessibleRole::Text; }

// A dialog's edit is named by the static just before it in the tab order.
std::string EditAccessible::Name(AccessibleItem) const {
    const HWND previous = GetWindow(Hwnd(), GW_HWNDPREV);
    char className[32];
    if (!previous || !GetClassNameA(previous, className, sizeof className) || std::string_view(className) != WC_STATIC)
        return {};
    return WithAccessible(previous, [](Accessible& label) { return label.Name(kWindowItem); });
}

std::uint32_t EditAccessible::States(AccessibleItem item) const {
    const LONG_PTR style = GetWindowLongPtrA(Hwnd(), GWL_STYLE);
    std::uint32_t states = WindowAccessible::States(item) | kStateFocusable;
    states |= (style & ES_READONLY) ? std::uint32_t{kStateReadOnly} : kStateEditable;
    states |= (style & ES_MULTILINE) ? std::uint32_t{kStateMultiLine} : kStateSingleLine;
    return states;
}

std::string EditAccessible::Content() const {
    const EditControl* edit = EditControl::FromWindow(Hwnd());
    return edit ? edit->Model().Text() : std::string();
}

int EditAccessible::Caret() const {
    const EditControl* edit = EditControl::FromWindow(Hwnd());
    return edit ? static_cast<int>(edit->Model().Caret()) : 0;
}

std::pair<int, int> EditAccessible::Selection() const {
    const EditControl* edit = EditControl::FromWindow(Hwnd());
    if (!edit) return {0, 0};
    return {static_cast<int>(edit->Model().SelectionStart()), static_cast<int>(edit->Model().SelectionEnd())};
}

bool EditAccessible::SetSelection(int start, int end) {
    const int size = static_cast<int>(Content().size());
    if (start < 0 || end < 0 || start > size || end > size) return false;
    SendMessageA(Hwnd(), EM_SETSEL, static_cast<WPARAM>(start), end);
    return true;
}

bool EditAccessible::Replace(int start, int end, std::string_view text) {
    if (GetWindowLongPtrA(Hwnd(), GWL_STYLE) & ES_READONLY) return false;
    AnnounceChanges();  // What the change is measured from.
    if (!SetSelection(std::min(start, end), std::max(start, end))) return false;
    const std::string copy(text);
    SendMessageA(Hwnd(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(copy.c_str()));
    return true;
}

void EditAccessible::Announce(AccessibleEvent event, int offset, std::string text) const {
    AccessibleChange change;
    change.event = event;
    change.hwnd = Hwnd();
    change.offset = offset;
    change.text = std::move(text);
    NotifyAccessible(change);
}

void EditAccessible::AnnounceChanges() {
    if (!AccessibilityListening()) {
        m_announced.reset();
        return;
    }
    const std::string now = Content();
    const int caret = Caret();
    if (m_announced && m_announced->text != now) {
        const std::string& before = m_announced->text;
        std::size_t head = 0;
        while (head < before.size() && head < now.size() && before[head] == now[head]) ++head;
        std::size_t tail = 0;
        while (tail < before.size() - head && tail < now.size() - head &&
               before[before.size() - 1 - tail] == now[now.size() - 1 - tail]) {
            ++tail;
        }
        // The change's ends fall on whole characters.
        while (head > 0 && !utf8::IsLeadByte(static_cast<unsigned char>(before[head]))) --head;
        while (tail > 0 && !utf8::IsLeadByte(static_cast<unsigned char>(before[before.size() - tail]))) --tail;
        const auto at = static_cast<int>(head);
        if (before.size() - tail > head)
            Announce(AccessibleEvent::TextRemoved, at, before.substr(head, before.size() - tail - head));
        if (now.size() - tail > head)
            Announce(AccessibleEvent::TextInserted, at, now.substr(head, now.size() - tail - head));
    }
    if (!m_announced || m_announced->caret != caret) Announce(AccessibleEvent::CaretMoved, caret, {});
    m_announced = Announced{now, caret};
}

}  // namespace controls
