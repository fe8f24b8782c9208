// Strong 32-bit handles. Each kind of handle is its own type: a window handle
// never converts to a brush, and to an integer only through HandleToDword.
// The value 0 is the null handle; tables never hand it out.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/types.h"

#pragma GCC visibility push(default)

template <class Tag>
class Handle {
public:
    constexpr Handle() = default;
    constexpr Handle(std::nullptr_t) {}

    static constexpr Handle FromValue(std::uint32_t value) {
        Handle handle;
        handle.m_value = value;
        return handle;
    }
    constexpr std::uint32_t Value() const { return m_value; }
    constexpr explicit operator bool() const { return m_value != 0; }
    friend constexpr bool operator==(Handle, Handle) = default;
    friend constexpr bool operator<(Handle a, Handle b) { return a.m_value < b.m_value; }

private:
    std::uint32_t m_value = 0;
};

// Drawing objects (brushes, pens, fonts, bitmaps, regions) share one table, so
// each of them widens to the generic HGDIOBJ; the way back is GdiHandleCast.
struct GdiObjectTag {};

template <class Tag>
class GdiHandle : public Handle<Tag> {
public:
    using Handle<Tag>::Handle;
    constexpr GdiHandle(Handle<Tag> handle) : Handle<Tag>(handle) {}
    static constexpr GdiHandle FromValue(std::uint32_t value) { return Handle<Tag>::FromValue(value); }
    constexpr operator Handle<GdiObjectTag>() const { return Handle<GdiObjectTag>::FromValue(this->Value()); }
};

using HWND = Handle<struct WindowTag>;
using HDC = Handle<struct DeviceContextTag>;
using HGDIOBJ = Handle<GdiObjectTag>;
using HBRUSH = GdiHandle<struct BrushTag>;
using HPEN = GdiHandle<struct PenTag>;
using HFONT = GdiHandle<struct FontTag>;
using HBITMAP = GdiHandle<struct BitmapTag>;
using HRGN = GdiHandle<struct RegionTag>;
using HICON = Handle<struct IconTag>;
using HCURSOR = HICON;
using HINSTANCE = Handle<struct InstanceTag>;
using HMODULE = HINSTANCE;
using HMENU = Handle<struct MenuTag>;
using HTREEITEM = Handle<struct TreeItemTag>;

template <class To>
constexpr To GdiHandleCast(HGDIOBJ object) {
    return To::FromValue(object.Value());
}

// The one way from a handle to an integer, for records that carry a handle
// in a 32-bit field (the in-place controls' kill-focus notification).
template <class H>
constexpr DWORD HandleToDword(H handle) {
    return handle.Value();
}
template <class H>
constexpr H HandleFromDword(DWORD value) {
    return H::FromValue(value);
}

#pragma GCC visibility pop
