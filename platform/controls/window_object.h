// A control's object kept in its window's extra bytes: made at WM_NCCREATE,
// freed at WM_NCDESTROY, and handed every message in between.
#pragma once

#include <memory>

#include "platform/user/user.h"

namespace controls {

// The extra-bytes slot that holds the object; a class using ObjectProcedure
// reserves at least sizeof(LONG_PTR) bytes.
inline constexpr int kObjectSlot = 0;

template <class T>
T* ObjectOf(HWND hwnd) {
    return reinterpret_cast<T*>(GetWindowLongPtrA(hwnd, kObjectSlot));
}

// The window procedure of a class whose windows each own a T, constructed
// from the window handle; T::Route(message, wParam, lParam) answers.
template <class T>
LRESULT ObjectProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto object = std::make_unique<T>(hwnd);
        SetWindowLongPtrA(hwnd, kObjectSlot, reinterpret_cast<LONG_PTR>(object.release()));
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    T* object = ObjectOf<T>(hwnd);
    if (!object) return DefWindowProcA(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        std::unique_ptr<T> owned(object);
        SetWindowLongPtrA(hwnd, kObjectSlot, 0);
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    return object->Route(message, wParam, lParam);
}

}  // namespace controls
