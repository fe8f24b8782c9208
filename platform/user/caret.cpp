// The caret: one per instance, owned by a window, drawn by inverting its
// rectangle in the window's client area, blinking on an internal timer, and
// taken off the screen while its window paints.
#include "platform/user/caret.h"

#include "platform/gdi/gdi.h"
#include "platform/user/timers.h"
#include "platform/user/tree.h"

namespace user {

namespace {

// Keeps the caret on screen by inverting its rectangle, so drawing it a second time at the same
// place erases it. The `drawn` flag says which of the two the next inversion will do, and callers
// go through Undraw before they move, hide or drop the caret. A hide count governs visibility: at
// 0 the caret shows and blinks on the internal timer, above 0 it is off the screen with the timer
// stopped. The state lives in the manager's paint state, so there is one caret for all windows.
void Invert(WindowManager& manager) {
    CaretState& caret = manager.Paint().Caret();
    HDC dc = GetDC(caret.hwnd);
    // Without a device context nothing was inverted, so `drawn` must stay as it is.
    if (!dc) return;
    const RECT rect = {caret.position.x, caret.position.y, caret.position.x + caret.width,
                       caret.position.y + caret.height};
    InvertRect(dc, &rect);
    ReleaseDC(caret.hwnd, dc);
    caret.drawn = !caret.drawn;
}

void Undraw(WindowManager& manager) {
    if (manager.Paint().Caret().drawn) Invert(manager);
}

void DrawIfShown(WindowManager& manager) {
    CaretState& caret = manager.Paint().Caret();
    if (caret.hideCount == 0 && !caret.drawn && LookUp(caret.hwnd)) Invert(manager);
}

// The input method's candidate window goes beside the caret of the focus
// window: the host is told where it stands on the top-level's surface.
void TellInputMethod(WindowManager& manager) {
    const CaretState& caret = manager.Paint().Caret();
    Window* window = manager.Find(caret.hwnd);
    if (!window || caret.hwnd != GetFocus()) return;
    Window* top = TopLevelOf(*window);
    if (!top || !top->hostSurface) return;
    // From the caret window's client coordinates to the screen, then relative to the top-level
    // window: a caret at screen (340, 260) in a top-level at (300, 200) is reported at (40, 60).
    POINT at = caret.position;
    ClientToScreen(caret.hwnd, &at);
    at.x -= top->rect.left;
    at.y -= top->rect.top;
    manager.Host().SetTextInputArea(top->hostSurface, {at.x, at.y, at.x + caret.width, at.y + caret.height});
}

// A null `hwnd` stands for whichever window has the caret; without a caret the answer is false.
bool Owns(const WindowManager& manager, HWND hwnd) {
    return manager.Paint().Caret().hwnd && (!hwnd || manager.Paint().Caret().hwnd == hwnd);
}

}  // namespace

void HideCaretForPaint(HWND hwnd) {
    WindowManager* manager = Manager();
    // The second comparison rules out the null that Owns accepts. HideCaret raises the hide count,
    // so each call needs its ShowCaretAfterPaint.
    if (manager && Owns(*manager, hwnd) && manager->Paint().Caret().hwnd == hwnd) HideCaret(hwnd);
}

void ShowCaretAfterPaint(HWND hwnd) {
    WindowManager* manager = Manager();
    if (manager && Owns(*manager, hwnd) && manager->Paint().Caret().hwnd == hwnd) ShowCaret(hwnd);
}

namespace {

// The blink timer, unless the caret is set never to blink.
void StartBlinking(WindowManager& manager) {
    if (manager.Paint().CaretBlinkMs() != INFINITE)
        StartInternalTimer(manager, manager.Paint().Caret().hwnd, manager.Paint().CaretBlinkMs());
}

}  // namespace

void BlinkCaret(WindowManager& manager) {
    if (manager.Paint().Caret().hideCount != 0) return;
    Invert(manager);
}

}  // namespace user

using namespace user;

BOOL CreateCaret(HWND hwnd, HBITMAP, int width, int height) {
    WindowManager* manager = Manager();
    if (!manager || !manager->Find(hwnd)) return FALSE;
    // The old caret is erased and its timer stopped first; overwriting the state while it is drawn
    // would leave an inverted rectangle behind.
    DestroyCaret();
    CaretState& caret = manager->Paint().Caret();
    caret = CaretState{};
    caret.hwnd = hwnd;
    // A width or height of zero or less falls back to the border thickness.
    caret.width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
    caret.height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
    return TRUE;
}

BOOL DestroyCaret() {
    WindowManager* manager = Manager();
    if (!manager || !manager->Paint().Caret().hwnd) return FALSE;
    Undraw(*manager);
    StopInternalTimer(*manager);
    manager->Paint().Caret() = CaretState{};
    return TRUE;
}

BOOL SetCaretPos(int x, int y) {
    WindowManager* manager = Manager();
    if (!manager || !manager->Paint().Caret().hwnd) return FALSE;
    // Has to come before the position changes, because the inversion that erases the caret needs
    // the old rectangle.
    Undraw(*manager);
    manager->Paint().Caret().position = {x, y};
    TellInputMethod(*manager);
    DrawIfShown(*manager);
    if (manager->Paint().Caret().hideCount == 0) StartBlinking(*manager);
    return TRUE;
}

BOOL GetCaretPos(POINT* point) {
    WindowManager* manager = Manager();
    if (!manager || !manager->Paint().Caret().hwnd || !point) return FALSE;
    *point = manager->Paint().Caret().position;
    return TRUE;
}

BOOL ShowCaret(HWND hwnd) {
    WindowManager* manager = Manager();
    if (!manager || !Owns(*manager, hwnd) || manager->Paint().Caret().hideCount == 0) return FALSE;
    // Hides add up: after two calls of HideCaret the first ShowCaret only goes from 2 to 1, and
    // the second reaches 0, draws and starts the blinking.
    if (--manager->Paint().Caret().hideCount == 0) {
        DrawIfShown(*manager);
        StartBlinking(*manager);
    }
    return TRUE;
}

BOOL HideCaret(HWND hwnd) {
    WindowManager* manager = Manager();
    if (!manager || !Owns(*manager, hwnd)) return FALSE;
    Undraw(*manager);
    // Only the step from 0 to 1 stops the timer; further hides just raise the count.
    if (manager->Paint().Caret().hideCount++ == 0) StopInternalTimer(*manager);
    return TRUE;
}

UINT GetCaretBlinkTime() {
    WindowManager* manager = Manager();
    return manager ? manager->Paint().CaretBlinkMs() : kDefaultCaretBlinkMs;
}

BOOL SetCaretBlinkTime(UINT ms) {
    WindowManager* manager = Manager();
    if (!manager || ms == 0) return FALSE;
    manager->Paint().SetCaretBlinkMs(ms);
    // Stopped first, so that with INFINITE, for which StartBlinking starts nothing, the old timer
    // does not go on.
    StopInternalTimer(*manager);
    if (manager->Paint().Caret().hwnd && manager->Paint().Caret().hideCount == 0) {
        if (!manager->Paint().Caret().drawn) Invert(*manager);  // A caret that stops blinking stays visible.
        StartBlinking(*manager);
    }
    return TRUE;
}
