// CSlatline's rows: measured from the default font of a plain display
// context, drawn as a filled band with the text 8 pixels in, the selected row
// in the active caption colour with a focus rectangle (as is a focused row
// without the selection), and placeholder rows as "--- Last Item".
#include "listctrl/slatline.h"

namespace {

constexpr int kTextIndent = 8;  // At scale 1; it grows with the text.
constexpr LPCTSTR kPlaceholderText = "--- Last Item";

}  // namespace

void CSlatline::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
    // No font is selected first: the height comes from the DC's own default
    // font, not from the list's font.
    CDC* dc = GetDC();
    TEXTMETRIC metrics{};
    dc->GetTextMetrics(&metrics);
    ReleaseDC(dc);
    lpMeasureItemStruct->itemHeight = static_cast<UINT>(metrics.tmHeight + metrics.tmExternalLeading);
}

void CSlatline::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    const DRAWITEMSTRUCT& item = *lpDrawItemStruct;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    // The keyboard focus on a row without the selection, or on an empty
    // list, has a focus rectangle of its own, so that a list reached by Tab
    // shows it has the focus; the rectangle inverts, so a focus request,
    // sent as the focus comes and as it goes, toggles it.
    if (item.itemAction == ODA_FOCUS) {
        if (!selected) ::DrawFocusRect(item.hDC, &item.rcItem);
        return;
    }
    if (item.itemID == static_cast<UINT>(-1)) return;
    if (item.itemAction < ODA_DRAWENTIRE || item.itemAction > ODA_SELECT) return;

    CDC* dc = CDC::FromHandle(item.hDC);
    CRect text(item.rcItem);
    text.left += ::MulDiv(kTextIndent, dc->GetDeviceCaps(LOGPIXELSY), 96);

    ::FillRect(item.hDC, &item.rcItem, SysColorBrushValue(selected ? COLOR_ACTIVECAPTION : COLOR_WINDOW));
    const COLORREF previousColour = dc->SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    dc->SetBkMode(TRANSPARENT);

    CString label;
    if (item.itemData == SL_LASTITEM_DATA) {
        label = kPlaceholderText;
    } else {
        GetText(static_cast<int>(item.itemID), label);
    }
    dc->DrawText(label, &text, DT_SINGLELINE | DT_VCENTER);

    if (selected) dc->SetTextColor(previousColour);
    if (selected || (item.itemState & ODS_FOCUS)) dc->DrawFocusRect(&item.rcItem);
}
