// Modal loops: DialogBoxIndirectParamA, the framework's RunModalLoop and
// EndDialog. A loop dispatches for every window of the thread; an ended
// dialog is hidden at once and destroyed only by its own loop, so a loop
// running inside it returns into windows that still exist.
#include <algorithm>

#include "platform/user/dialog_internal.h"
#include "platform/user/window_manager.h"

namespace user::dialog {
namespace {

enum class WaitOutcome { Message, Quit, Starved };

// The next message; a WM_QUIT read because the host will never deliver input
// again is told apart from one the program posted.
WaitOutcome WaitForMessage(MSG& msg) {
    if (GetMessageA(&msg, HWND(), 0, 0)) return WaitOutcome::Message;
    const WindowManager* manager = Manager();
    return manager && manager->Queue().Starved() ? WaitOutcome::Starved : WaitOutcome::Quit;
}

// Each dialog whose loop is running, found through the window list.
template <class Visit>
void ForEachModalDialog(Visit visit) {
    for (HWND d = FindWindowExA(HWND(), HWND(), WC_DIALOG, nullptr); d;
         d = FindWindowExA(HWND(), d, WC_DIALOG, nullptr)) {
        DialogState* state = StateOf(d);
        if (state && state->inModalLoop) visit(d, *state);
    }
}

// The loop this one runs inside: the running loop started last.
const DialogState* InnermostLoop() {
    const DialogState* innermost = nullptr;
    ForEachModalDialog([&](HWND, const DialogState& state) {
        if (!innermost || state.loopDepth > innermost->loopDepth) innermost = &state;
    });
    return innermost;
}

// The host will never deliver input again: every dialog still running ends
// with -1. One already ended keeps its result: its loop may not have had
// control back since, as when the input that ended it ran inside a loop
// started from a script step.
void EndRunningLoops() {
    ForEachModalDialog([](HWND d, const DialogState& state) {
        if (state.phase == Phase::Running) EndDialog(d, -1);
    });
}

void Route(MSG& msg, const PreTranslateHook& hook) {
    if (hook && hook(msg)) return;
    HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : HWND();
    if (root && StateOf(root) && IsDialogMessageA(root, &msg)) return;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
}

// Dispatches until the dialog is ended; its result, or -1.
INT_PTR Pump(HWND dialog, const PreTranslateHook& hook) {
    for (;;) {
        const DialogState* state = StateOf(dialog);
        if (!state) return -1;
        if (state->phase == Phase::Ended) return state->result;
        MSG msg;
        switch (WaitForMessage(msg)) {
            case WaitOutcome::Message:
                Route(msg, hook);
                break;
            case WaitOutcome::Quit:
                PostQuitMessage(static_cast<int>(msg.wParam));
                return -1;
            case WaitOutcome::Starved:
                EndRunningLoops();
                break;
        }
    }
}

void DisableOwner(HWND dialog, DialogState& state) {
    HWND owner = GetWindow(dialog, GW_OWNER);
    if (!owner || !IsWindowEnabled(owner)) return;
    EnableWindow(owner, FALSE);
    state.disabledOwner = owner;
}

void EnableOwner(DialogState& state) {
    HWND owner = state.disabledOwner;
    state.disabledOwner = HWND();
    if (owner && IsWindow(owner)) EnableWindow(owner, TRUE);
}

}  // namespace
}  // namespace user::dialog

INT_PTR user::RunModalLoop(HWND dialog, const PreTranslateHook& hook) {
    using namespace user::dialog;
    DialogState* state = StateOf(dialog);
    if (!state || state->inModalLoop) return -1;
    const DialogState* outer = InnermostLoop();
    state->loopHook = hook ? hook : (outer ? outer->loopHook : PreTranslateHook());
    state->loopDepth = outer ? outer->loopDepth + 1 : 1;
    state->inModalLoop = true;
    DisableOwner(dialog, *state);
    const HWND disabledOwner = state->disabledOwner;  // Kept here too, should the dialog go under the loop.
    if (state->phase == Phase::Running && !IsWindowVisible(dialog)) ShowWindow(dialog, SW_SHOWNORMAL);
    const PreTranslateHook loopHook = state->loopHook;
    const INT_PTR result = Pump(dialog, loopHook);
    if (DialogState* left = StateOf(dialog)) {
        EnableOwner(*left);
        left->inModalLoop = false;
        DestroyWindow(dialog);
    } else if (disabledOwner && IsWindow(disabledOwner)) {
        EnableWindow(disabledOwner, TRUE);
    }
    return result;
}

INT_PTR DialogBoxIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATE dialogTemplate, HWND owner, DLGPROC proc,
                                LPARAM initParam) {
    HWND dialog = CreateDialogIndirectParamA(instance, dialogTemplate, owner, proc, initParam);
    if (!dialog) return -1;
    return user::RunModalLoop(dialog, {});
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
    using namespace user::dialog;
    DialogState* state = StateOf(dialog);
    if (!state) return FALSE;
    state->phase = Phase::Ended;
    state->result = result;
    EnableOwner(*state);  // Before the hide, so the owner can take the activation.
    ShowWindow(dialog, SW_HIDE);
    PostMessageA(dialog, WM_NULL, 0, 0);  // Wakes a loop waiting for input.
    return TRUE;
}
