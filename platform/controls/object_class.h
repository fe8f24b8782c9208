// The window class of a built-in control that follows the control-object
// pattern: ObjectProcedure<T> as its procedure and the extra bytes for its
// object, with what sets the one control apart.
#pragma once

#include "platform/controls/control_object.h"

namespace controls {

struct ObjectClass {
    LPCSTR name = nullptr;
    UINT style = 0;
    LPCSTR cursor = IDC_ARROW;
    HBRUSH background{};  // The class brush; none unless given.
};

template <class T>
void RegisterObjectClass(const ObjectClass& objectClass) {
    WNDCLASSA windowClass;
    windowClass.style = objectClass.style;
    windowClass.lpfnWndProc = &ObjectProcedure<T>;
    windowClass.cbWndExtra = kObjectBytes;
    windowClass.hbrBackground = objectClass.background;
    windowClass.hCursor = LoadCursorA(HINSTANCE(), objectClass.cursor);
    windowClass.lpszClassName = objectClass.name;
    RegisterClassA(&windowClass);
}

}  // namespace controls
