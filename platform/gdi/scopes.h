// Scope objects for drawing state inside the platform: an object selected for
// a scope, a saved DC state, and owners that free a DC or a drawing object.
#pragma once

#include <utility>

#include "platform/gdi/gdi.h"

#pragma GCC visibility push(default)

namespace gdi {

// Selects an object into a DC and selects the previous one back at the end;
// a null object selects nothing.
class ScopedSelect {
public:
    ScopedSelect(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(SelectObject(dc, object)) {}
    ~ScopedSelect() {
        if (m_previous) SelectObject(m_dc, m_previous);
    }
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

// Saves a DC's state and restores it at the end: clip, colours, objects, origins.
class ScopedSaveDC {
public:
    explicit ScopedSaveDC(HDC dc) : m_dc(dc), m_level(SaveDC(dc)) {}
    ~ScopedSaveDC() {
        if (m_level > 0) RestoreDC(m_dc, m_level);
    }
    ScopedSaveDC(const ScopedSaveDC&) = delete;
    ScopedSaveDC& operator=(const ScopedSaveDC&) = delete;

private:
    HDC m_dc;
    int m_level;
};

// Owns a DC and deletes it.
class OwnedDC {
public:
    explicit OwnedDC(HDC dc = nullptr) : m_dc(dc) {}
    ~OwnedDC() {
        if (m_dc) DeleteDC(m_dc);
    }
    OwnedDC(OwnedDC&& other) noexcept : m_dc(std::exchange(other.m_dc, nullptr)) {}
    OwnedDC& operator=(OwnedDC other) noexcept {
        std::swap(m_dc, other.m_dc);
        return *this;
    }
    HDC Get() const { return m_dc; }
    HDC Release() { return std::exchange(m_dc, nullptr); }

private:
    HDC m_dc;
};

// Owns a drawing object (brush, pen, font, bitmap, region) and deletes it.
template <class H>
class OwnedObject {
public:
    explicit OwnedObject(H object = nullptr) : m_object(object) {}
    ~OwnedObject() {
        if (m_object) DeleteObject(m_object);
    }
    OwnedObject(OwnedObject&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    OwnedObject& operator=(OwnedObject other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    H Get() const { return m_object; }
    H Release() { return std::exchange(m_object, nullptr); }

private:
    H m_object;
};

}  // namespace gdi

#pragma GCC visibility pop
