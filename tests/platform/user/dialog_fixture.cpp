// The dialog tests' stand-in controls, recording procedure and helpers.
#include "tests/platform/user/dialog_fixture.h"

namespace dialog_test {
namespace {

// Provides small window procedures that answer the dialog manager's questions, and the plumbing to
// drive a dialog with them. The constructor registers the classes, a TemplateBuilder lays out the
// items, and CreateModeless opens the dialog with m_record as its parameter. Key then queues input
// and pumps it through IsDialogMessageA; a click comes back as WM_COMMAND, which
// RecordingDialogProc writes into that record.
inline constexpr UINT kSetStyle = 0x00F4;  // The button's BM_SETSTYLE.
inline constexpr UINT kClick = 0x00F5;     // The button's BM_CLICK.

LRESULT PushButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
    switch (message) {
        case WM_GETDLGCODE:
            // The dialog manager finds the default button by this answer, so it must follow the
            // style as it is now.
            return DLGC_BUTTON | ((style & 0xF) == kDefault ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
        case kSetStyle:
            // Only the low four bits hold the button type: 0x50010001 with a wParam of 0 becomes
            // 0x50010000, no longer default but still a visible tab stop.
            SetWindowLongA(hwnd, GWL_STYLE, static_cast<LONG>((style & ~0xFu) | (wParam & 0xF)));
            return 0;
        case WM_SETFONT:
            SetPropA(hwnd, "font", reinterpret_cast<void*>(wParam));
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(GetPropA(hwnd, "font"));
        case WM_LBUTTONDOWN:
            SetFocus(hwnd);
            return 0;
        case WM_LBUTTONUP:  // A click, without the real button's tracking.
        case kClick:
            // The notification code in the high word is 0, as for a real button's click.
            SendMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(hwnd)), 0),
                         static_cast<LPARAM>(HandleToDword(hwnd)));
            return 0;
        default:
            return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

LRESULT EditBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // DLGC_HASSETSEL is what makes the dialog manager select the text when the focus arrives by
    // keyboard.
    if (message == WM_GETDLGCODE) return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT LabelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETDLGCODE) return DLGC_STATIC;
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

void Register(LPCSTR name, WNDPROC proc) {
    WNDCLASSA windowClass;
    windowClass.lpfnWndProc = proc;
    windowClass.lpszClassName = name;
    RegisterClassA(&windowClass);
}

}  // namespace

INT_PTR RecordingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // Kept in the dialog itself, so that later messages, which don't carry the parameter, find
        // the record.
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        auto* record = reinterpret_cast<DialogRecord*>(lParam);
        record->initFocus = HandleFromDword<HWND>(static_cast<DWORD>(wParam));
        record->dialog = dialog;
        return record->initAnswer;
    }
    auto* record = reinterpret_cast<DialogRecord*>(GetWindowLongPtrA(dialog, DWLP_USER));
    // Messages can come before WM_INITDIALOG, when the record is still null.
    if (message != WM_COMMAND || !record) return FALSE;
    const int id = LOWORD(wParam);
    record->commands.push_back(id);
    // A handler replaces the default ending altogether: with one set, IDOK leaves the dialog open
    // unless the handler ends it.
    if (record->onCommand) {
        record->onCommand(dialog, id);
    } else if (id == IDOK || id == IDCANCEL) {
        EndDialog(dialog, id);
    }
    return TRUE;
}

TemplateBuilder::TemplateBuilder(short cx, short cy, DWORD style) {
    m_template.style = style;
    m_template.cx = cx;
    m_template.cy = cy;
    m_template.caption = "Test dialog";
}

TemplateBuilder& TemplateBuilder::At(short x, short y) {
    m_template.x = x;
    m_template.y = y;
    return *this;
}

TemplateBuilder& TemplateBuilder::Add(LPCSTR className, DWORD id, DWORD style, short x, short y, short cx, short cy,
                                      LPCSTR text) {
    DialogItemTemplate item;
    item.className = className;
    item.id = id;
    item.style = style;
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    item.text = text;
    m_items.push_back(item);
    return *this;
}

const DialogTemplate* TemplateBuilder::Get() {
    // The pointer is taken only here because each Add may move the vector's storage. It points
    // into the builder, so the builder must outlive its use, and Get must be called again after
    // another Add.
    m_template.items = m_items.data();
    m_template.itemCount = static_cast<int>(m_items.size());
    return &m_template;
}

DialogTest::DialogTest() {
    Register(kPushButton, &PushButtonProc);
    Register(kEditBox, &EditBoxProc);
    Register(kLabel, &LabelProc);
}

HWND DialogTest::CreateModeless(TemplateBuilder& builder, HWND owner) {
    HWND dialog = CreateDialogIndirectParamA(HINSTANCE(), builder.Get(), owner, &RecordingDialogProc,
                                             reinterpret_cast<LPARAM>(&m_record));
    // Handles what creation left in the queue, so tests start from a settled focus.
    Pump(dialog);
    return dialog;
}

void DialogTest::Pump(HWND dialog) {
    MSG msg;
    while (PeekMessageA(&msg, HWND(), 0, 0, PM_REMOVE)) {
        // A true answer means the message has been dealt with; dispatching it as well would
        // deliver it twice.
        if (IsDialogMessageA(dialog, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void DialogTest::Key(HWND dialog, unsigned key, unsigned modifiers) {
    Host().Key(key, modifiers);
    Pump(dialog);
}

int DialogTest::IdOfFocus() const { return GetFocus() ? GetDlgCtrlID(GetFocus()) : 0; }

}  // namespace dialog_test
