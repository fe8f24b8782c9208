// The control-object pattern, which every built-in control follows.
//
// A control keeps all its state in one object of its own class T, built
// from the window handle when the window is created and handed each of the
// window's messages through T::Route(message, wParam, lParam), which
// answers it (passing what it does not handle to the default procedure).
// The object is reached in one of two ways:
//   - ObjectProcedure<T> is the class's window procedure, and the object
//     lives in the window's extra bytes (the class reserves kObjectBytes);
//     ObjectOf<T>(hwnd) finds it. The list box, button, edit and static.
//   - AttachObjectLink<T>(hwnd, linkId) puts the object on a link in an
//     existing window's procedure chain; LinkedObjectOf<T> finds it. The
//     drag list, which rides on a list box. Only the messages
//     T::Wants(message) names reach the link; the rest pass it by.
//
// A control may be destroyed from inside one of its own dispatches: its
// parent destroys it from a notification, or the window that loses the
// focus to it does. The object then outlives its window until the
// outermost dispatch to it returns. A handler that sent a notification
// therefore goes on with a live object whose window handle is stale; every
// window call with that handle fails harmlessly (no capture, no timer, no
// parent to notify), so handlers need no guard of their own. The object is
// freed when the window is gone and no dispatch to it is running.
#pragma once

#include <memory>

#include "platform/user/user.h"

namespace controls {

// The extra bytes a class using ObjectProcedure reserves, from offset 0.
inline constexpr int kObjectBytes = static_cast<int>(sizeof(LONG_PTR));

namespace control_object {

// The object with what decides its end: the dispatches running and whether
// its window is gone.
template <class T>
struct Kept {
    explicit Kept(HWND hwnd) : object(hwnd) {}
    T object;
    int dispatches = 0;
    bool windowGone = false;
};

// One dispatch to the object. When the last one ends after the window went,
// it frees the object.
template <class T>
class DispatchScope {
public:
    explicit DispatchScope(Kept<T>& kept) : m_kept(kept) { ++m_kept.dispatches; }
    ~DispatchScope() {
        if (--m_kept.dispatches == 0 && m_kept.windowGone) std::unique_ptr<Kept<T>> free(&m_kept);
    }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    Kept<T>& m_kept;
};

inline constexpr int kSlot = 0;

template <class T>
Kept<T>* KeptIn(HWND hwnd) {
    return reinterpret_cast<Kept<T>*>(GetWindowLongPtrA(hwnd, kSlot));
}

}  // namespace control_object

template <class T>
LRESULT ObjectProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The object of a window whose class procedure is ObjectProcedure<T>; null
// for a window gone or of another class.
template <class T>
T* ObjectOf(HWND hwnd) {
    char className[256];
    WNDCLASSA windowClass;
    if (!GetClassNameA(hwnd, className, static_cast<int>(sizeof className)) ||
        !GetClassInfoA(HINSTANCE(), className, &windowClass) || windowClass.lpfnWndProc != &ObjectProcedure<T>) {
        return nullptr;
    }
    control_object::Kept<T>* kept = control_object::KeptIn<T>(hwnd);
    return kept ? &kept->object : nullptr;
}

// The window procedure of a class whose windows each own a T.
template <class T>
LRESULT ObjectProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    using control_object::Kept;
    if (message == WM_NCCREATE) {
        auto made = std::make_unique<Kept<T>>(hwnd);
        SetWindowLongPtrA(hwnd, control_object::kSlot, reinterpret_cast<LONG_PTR>(made.release()));
    }
    Kept<T>* kept = control_object::KeptIn<T>(hwnd);
    if (!kept) return DefWindowProcA(hwnd, message, wParam, lParam);
    const control_object::DispatchScope<T> dispatch(*kept);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(hwnd, control_object::kSlot, 0);
        kept->windowGone = true;
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    return kept->object.Route(message, wParam, lParam);
}

// The procedure-chain link that hands an existing window's messages to its T.
template <class T>
LRESULT ObjectLink(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR linkId, DWORD_PTR refData) {
    auto& kept = *reinterpret_cast<control_object::Kept<T>*>(refData);
    const control_object::DispatchScope<T> dispatch(kept);
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(hwnd, &ObjectLink<T>, linkId);
        kept.windowGone = true;
        return DefSubclassProc(hwnd, message, wParam, lParam);
    }
    return kept.object.Route(message, wParam, lParam);
}

// The T on hwnd's link linkId; null when the window has none.
template <class T>
T* LinkedObjectOf(HWND hwnd, UINT_PTR linkId) {
    DWORD_PTR refData = 0;
    if (!GetWindowSubclass(hwnd, &ObjectLink<T>, linkId, &refData)) return nullptr;
    return &reinterpret_cast<control_object::Kept<T>*>(refData)->object;
}

namespace control_object {
// WM_NCDESTROY always reaches the link: it ends the object.
template <class T>
bool LinkWants(UINT message) {
    return message == WM_NCDESTROY || T::Wants(message);
}
}  // namespace control_object

// Puts a new T for hwnd on the link linkId at the top of its procedure
// chain. False when the window is gone or the link cannot be added.
template <class T>
bool AttachObjectLink(HWND hwnd, UINT_PTR linkId) {
    if (!IsWindow(hwnd)) return false;
    auto made = std::make_unique<control_object::Kept<T>>(hwnd);
    if (!SetFilteredWindowSubclass(hwnd, &ObjectLink<T>, linkId, reinterpret_cast<DWORD_PTR>(made.get()),
                                   &control_object::LinkWants<T>)) {
        return false;
    }
    made.release();
    return true;
}

}  // namespace controls
