// Packing and unpacking of the typed message payloads.
#include "platform/framework/message_crackers.h"

namespace framework {
namespace {

// Converts between the two raw message parameters and typed payloads, with an Unpack and, for most
// payloads, a matching Pack. Coordinates, counts and codes travel as 16-bit halves joined by
// PackWords; window and DC handles travel as 32-bit values, for which LowDword drops the upper
// bits. Nothing here keeps state, and a round trip preserves only values that fit their field.
DWORD LowDword(std::uintptr_t value) { return static_cast<DWORD>(value & 0xFFFFFFFFu); }

LPARAM PackWords(WORD low, WORD high) { return MAKELPARAM(low, high); }

}  // namespace

HWND HwndFromParam(std::uintptr_t value) { return HandleFromDword<HWND>(LowDword(value)); }
LPARAM ParamFromHwnd(HWND hwnd) { return static_cast<LPARAM>(HandleToDword(hwnd)); }
HDC DcFromParam(std::uintptr_t value) { return HandleFromDword<HDC>(LowDword(value)); }
LRESULT ResultFromIcon(HICON icon) { return static_cast<LRESULT>(HandleToDword(icon)); }

// For example, an lParam of 0x001E0001 gives nRepCnt 1 and nFlags 0x001E.
KeyParams UnpackKey(RawParams raw) {
    const auto bits = static_cast<DWORD_PTR>(raw.lParam);
    return {static_cast<UINT>(raw.wParam), LOWORD(bits), HIWORD(bits)};
}
RawParams Pack(const KeyParams& key) {
    return {key.nChar, PackWords(static_cast<WORD>(key.nRepCnt), static_cast<WORD>(key.nFlags))};
}

MouseParams UnpackMouse(RawParams raw) { return {static_cast<UINT>(raw.wParam), CPoint(raw.lParam)}; }
// The WORD casts keep the low 16 bits, so an x of -5 is stored as 0xFFFB.
RawParams Pack(const MouseParams& mouse) {
    return {mouse.nFlags, PackWords(static_cast<WORD>(mouse.point.x), static_cast<WORD>(mouse.point.y))};
}

// The halves are read unsigned, so 0xFFFF means a width of 65535, not -1.
SizeParams UnpackSize(RawParams raw) {
    const auto bits = static_cast<DWORD_PTR>(raw.lParam);
    return {static_cast<UINT>(raw.wParam), LOWORD(bits), HIWORD(bits)};
}
RawParams Pack(const SizeParams& size) {
    return {size.nType, PackWords(static_cast<WORD>(size.cx), static_cast<WORD>(size.cy))};
}

// Read as signed, unlike a size: 0xFFFB gives -5, as for a window placed left of its parent's or
// the screen's origin.
MoveParams UnpackMove(RawParams raw) { return {GET_X_LPARAM(raw.lParam), GET_Y_LPARAM(raw.lParam)}; }
RawParams Pack(const MoveParams& move) { return {0, PackWords(static_cast<WORD>(move.x), static_cast<WORD>(move.y))}; }

FocusParams UnpackFocus(RawParams raw) { return {HwndFromParam(raw.wParam)}; }
RawParams Pack(const FocusParams& focus) { return {static_cast<WPARAM>(ParamFromHwnd(focus.other)), 0}; }

TimerParams UnpackTimer(RawParams raw) { return {raw.wParam}; }
RawParams Pack(const TimerParams& timer) { return {timer.id, 0}; }

// A wParam of 0x000103E9 gives id 1001 and code 1.
CommandParams UnpackCommand(RawParams raw) {
    return {LOWORD(raw.wParam), HIWORD(raw.wParam), HwndFromParam(static_cast<std::uintptr_t>(raw.lParam))};
}
RawParams Pack(const CommandParams& command) {
    return {MAKEWPARAM(static_cast<WORD>(command.id), static_cast<WORD>(command.code)), ParamFromHwnd(command.control)};
}

EraseParams UnpackErase(RawParams raw) { return {DcFromParam(raw.wParam)}; }
RawParams Pack(const EraseParams& erase) { return {HandleToDword(erase.dc), 0}; }

// Points at the sender's own record without copying it, so it must not be kept after the message
// is handled.
LPCREATESTRUCT UnpackCreate(RawParams raw) { return reinterpret_cast<LPCREATESTRUCT>(raw.lParam); }

NMHDR* UnpackNotify(RawParams raw) { return reinterpret_cast<NMHDR*>(raw.lParam); }

}  // namespace framework
