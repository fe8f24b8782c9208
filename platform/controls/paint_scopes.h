// Scope objects the built-in controls draw with: a paint begun and ended, and
// a window DC got and released (the drawing engine's scopes do the rest).
#pragma once

#include "platform/gdi/scopes.h"
#include "platform/user/user.h"

namespace controls {

class PaintScope {
public:
    explicit PaintScope(HWND hwnd) : m_hwnd(hwnd) { BeginPaint(hwnd, &m_paint); }
    ~PaintScope() { EndPaint(m_hwnd, &m_paint); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    HDC Dc() const { return m_paint.hdc; }

private:
    HWND m_hwnd;
    PAINTSTRUCT m_paint;
};

class WindowDC {
public:
    explicit WindowDC(HWND hwnd) : m_hwnd(hwnd), m_dc(GetDC(hwnd)) {}
    ~WindowDC() {
        if (m_dc) ReleaseDC(m_hwnd, m_dc);
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    HDC Dc() const { return m_dc; }

private:
    HWND m_hwnd;
    HDC m_dc;
};

// Whatever a drawing step selects or sets is undone at the end of the scope.
using DcStateScope = gdi::ScopedSaveDC;

}  // namespace controls
