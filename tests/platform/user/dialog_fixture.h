// The dialog tests' fixture: stand-in control classes (a push button and an
// edit that answer WM_GETDLGCODE as the real ones do), a dialog procedure
// that records commands, a template builder, and a pump that feeds a
// modeless dialog's messages through IsDialogMessageA.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/user/dialog_manager.h"
#include "tests/support/platform_test.h"

namespace dialog_test {

// BS_ type 1 = default push button; takes the focus on a press and clicks on the release.
inline constexpr LPCSTR kPushButton = "TestPushButton";
inline constexpr LPCSTR kEditBox = "TestEditBox";  // Wants characters and arrows, selects on Tab.
inline constexpr LPCSTR kLabel = "TestLabel";      // A static: DLGC_STATIC.
inline constexpr DWORD kDefault = 0x0001;
inline constexpr DWORD kTabButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

// What the recording dialog procedure saw.
struct DialogRecord {
    std::vector<int> commands;  // WM_COMMAND ids, in order.
    HWND dialog;                // The dialog, from WM_INITDIALOG on.
    HWND initFocus;             // WM_INITDIALOG's wParam.
    BOOL initAnswer = TRUE;     // What WM_INITDIALOG answers.
    // Called for each command; without it IDOK and IDCANCEL end the dialog.
    std::function<void(HWND dialog, int id)> onCommand;
};

INT_PTR RecordingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// A template with its items, kept together so the pointers stay valid.
class TemplateBuilder {
public:
    explicit TemplateBuilder(short cx = 200, short cy = 120, DWORD style = WS_POPUP | WS_CAPTION | DS_SETFONT);
    TemplateBuilder& At(short x, short y);
    TemplateBuilder& Add(LPCSTR className, DWORD id, DWORD style, short x, short y, short cx, short cy,
                         LPCSTR text = "");
    const DialogTemplate* Get();

private:
    DialogTemplate m_template;
    std::vector<DialogItemTemplate> m_items;
};

class DialogTest : public testing_support::PlatformTest {
protected:
    DialogTest();

    HWND CreateModeless(TemplateBuilder& builder, HWND owner = HWND());
    // Takes every message waiting and feeds it through IsDialogMessageA.
    void Pump(HWND dialog);
    void Key(HWND dialog, unsigned key, unsigned modifiers = 0);
    int IdOfFocus() const;

    DialogRecord m_record;
};

}  // namespace dialog_test
