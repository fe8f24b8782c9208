// Making a dialog from its template: font, base units, the frame's size and
// place, the controls in template order, WM_INITDIALOG and the first focus.
#include <algorithm>
#include <cstring>

#include "platform/gdi/engine.h"
#include "platform/user/dialog_internal.h"

namespace user::dialog {
namespace {

inline constexpr int kBaseDpi = 96;

HFONT TemplateFont(const DialogTemplate& t, LONG pixels) {
    if (!(t.style & DS_SETFONT)) return HFONT();
    LOGFONTA font;
    font.lfHeight = -pixels;
    font.lfWeight = t.weight;
    font.lfItalic = t.italic;
    font.lfCharSet = t.charset;
    if (t.typeface) std::strncpy(font.lfFaceName, t.typeface, LF_FACESIZE - 1);
    return CreateFontIndirectA(&font);
}

// Dialog units come from the template's font at 96 pixels per inch, times the
// scale: the font rounds its ascent and descent apart at each size, which
// would leave a dialog at scale 2 short of twice its size by a pixel a line.
SIZE BaseUnits(const DialogTemplate& t, HFONT font) {
    const int dpi = gdi::Engine::Current().Dpi();
    if (dpi == kBaseDpi || !(t.style & DS_SETFONT)) return MeasureBaseUnits(font);
    const gdi::OwnedObject<HFONT> baseFont(TemplateFont(t, MulDiv(t.pointSize, kBaseDpi, 72)));
    const SIZE base = MeasureBaseUnits(baseFont.Get() ? baseFont.Get() : font);
    return SIZE{MulDiv(base.cx, dpi, kBaseDpi), MulDiv(base.cy, dpi, kBaseDpi)};
}

std::unique_ptr<DialogState> NewState(const DialogTemplate& t) {
    auto state = std::make_unique<DialogState>();
    state->ownedFont = gdi::OwnedObject<HFONT>(TemplateFont(t, gdi::Engine::Current().PixelsOfPoints(t.pointSize)));
    state->font = state->ownedFont.Get() ? state->ownedFont.Get() : GdiHandleCast<HFONT>(GetStockObject(SYSTEM_FONT));
    state->baseUnits = BaseUnits(t, state->font);
    return state;
}

RECT ToPixels(SIZE units, int x, int y, int cx, int cy) {
    return RECT{MulDiv(x, units.cx, 4), MulDiv(y, units.cy, 8), MulDiv(x + cx, units.cx, 4),
                MulDiv(y + cy, units.cy, 8)};
}

POINT CentredOn(const RECT& area, SIZE size) {
    return POINT{area.left + (area.right - area.left - size.cx) / 2, area.top + (area.bottom - area.top - size.cy) / 2};
}

// A top-level dialog stays on the work area: one that would stick out on
// the right or at the bottom moves back in, and one larger than the area
// keeps its top-left corner on it, so its caption and close box are always
// within reach.
POINT KeptOn(const RECT& work, POINT place, SIZE size) {
    place.x = std::max<LONG>(work.left, std::min<LONG>(place.x, work.right - size.cx));
    place.y = std::max<LONG>(work.top, std::min<LONG>(place.y, work.bottom - size.cy));
    return place;
}

// The whole window in screen (or, for a child dialog, parent client)
// coordinates. x = y = 0 without an owner, or DS_CENTER, centres the dialog
// on the work area or over the owner; otherwise the template's place is
// relative to the owner's client area (or the screen). A top-level dialog
// is then kept on the work area.
RECT FrameRect(const DialogTemplate& t, SIZE units, HWND owner) {
    RECT frame{0, 0, MulDiv(t.cx, units.cx, 4), MulDiv(t.cy, units.cy, 8)};
    AdjustWindowRectEx(&frame, t.style, FALSE, t.exStyle);
    const SIZE size{frame.right - frame.left, frame.bottom - frame.top};
    RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    POINT place{MulDiv(t.x, units.cx, 4), MulDiv(t.y, units.cy, 8)};
    const bool child = (t.style & WS_CHILD) != 0;
    if (t.style & DS_CENTER) {
        RECT area = work;
        if (owner && !child) GetWindowRect(owner, &area);
        place = CentredOn(area, size);
    } else if (!owner && t.x == 0 && t.y == 0) {
        place = CentredOn(work, size);
    } else if (owner && !child) {
        ClientToScreen(owner, &place);
    }
    if (!child) place = KeptOn(work, place, size);
    return RECT{place.x, place.y, place.x + size.cx, place.y + size.cy};
}

// A control that cannot be made fails the whole dialog.
bool CreateControls(HWND dialog, const DialogTemplate& t, HINSTANCE instance, DialogState& state) {
    for (int i = 0; i < t.itemCount; ++i) {
        const DialogItemTemplate& item = t.items[i];
        if (!item.className) return false;
        const RECT r = ToPixels(state.baseUnits, item.x, item.y, item.cx, item.cy);
        HWND control = CreateWindowExA(item.exStyle, item.className, item.text ? item.text : "", item.style | WS_CHILD,
                                       r.left, r.top, r.right - r.left, r.bottom - r.top, dialog,
                                       HMENU::FromValue(item.id), instance, nullptr);
        if (!control) return false;
        // Template order is the Z order, top first, and with it the tab order.
        SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
        SendMessageA(control, WM_SETFONT, HandleToDword(state.font), FALSE);
        if (state.defaultId == 0 && (DialogCode(control, nullptr) & DLGC_DEFPUSHBUTTON)) {
            state.defaultId = static_cast<WORD>(item.id);
            state.defaultLook = control;
        }
    }
    return true;
}

// WM_INITDIALOG names the first tab stop; TRUE gives it the focus.
void InitDialog(HWND dialog, LPARAM initParam) {
    HWND first = GetNextDlgTabItem(dialog, HWND(), FALSE);
    const LRESULT setFocus = SendMessageA(dialog, WM_INITDIALOG, HandleToDword(first), initParam);
    DialogState* state = StateOf(dialog);
    if (!setFocus || !first || !state || !IsWindow(first)) return;
    state->savedFocus = first;
    FocusControl(dialog, first);
}

HWND OwnerWindow(const DialogTemplate& t, HWND owner) {
    if (!owner || (t.style & WS_CHILD)) return owner;
    HWND root = GetAncestor(owner, GA_ROOT);
    return root ? root : owner;
}

}  // namespace
}  // namespace user::dialog

HWND CreateDialogIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATE dialogTemplate, HWND owner, DLGPROC proc,
                                LPARAM initParam) {
    using namespace user::dialog;
    if (!dialogTemplate || dialogTemplate->itemCount < 0 || (dialogTemplate->itemCount && !dialogTemplate->items))
        return HWND();
    if (!EnsureDialogClass()) return HWND();
    const DialogTemplate& t = *dialogTemplate;
    owner = OwnerWindow(t, owner);
    auto state = NewState(t);
    const RECT frame = FrameRect(t, state->baseUnits, owner);
    LPCSTR className = t.windowClass ? t.windowClass : WC_DIALOG;
    HWND dialog =
        CreateWindowExA(t.exStyle, className, t.caption ? t.caption : "", t.style & ~WS_VISIBLE, frame.left, frame.top,
                        frame.right - frame.left, frame.bottom - frame.top, owner, HMENU(), instance, nullptr);
    if (!dialog) return HWND();
    if (!HasDialogClass(dialog)) {  // A template's own class must keep the dialog's procedure.
        DestroyWindow(dialog);
        return HWND();
    }
    DialogState& kept = *state;
    AttachState(dialog, std::move(state));
    SetWindowLongPtrA(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(proc));
    SendMessageA(dialog, WM_SETFONT, HandleToDword(kept.font), FALSE);
    if (!CreateControls(dialog, t, instance, kept)) {
        DestroyWindow(dialog);
        return HWND();
    }
    InitDialog(dialog, initParam);
    if (IsWindow(dialog) && (t.style & WS_VISIBLE)) ShowWindow(dialog, SW_SHOWNORMAL);
    return IsWindow(dialog) ? dialog : HWND();
}
