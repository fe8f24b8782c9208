// The window manager's painting part: the DCs handed out on windows, the
// scratch surface behind GetDC(null), the caret and the pointer's shape.
// Private to platform/user; painting.cpp, paint_dc.cpp, caret.cpp and
// cursors.cpp draw through it.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/user/user.h"

namespace user {

inline constexpr UINT kDefaultCaretBlinkMs = 530;

struct CaretState {
    HWND hwnd;
    int width = 0;
    int height = 0;
    POINT position;
    int hideCount = 1;  // A new caret starts hidden.
    bool drawn = false;
    bool blinkOn = false;
};

class Painting {
public:
    Painting() = default;
    ~Painting() { ReleaseAll(); }
    Painting(const Painting&) = delete;
    Painting& operator=(const Painting&) = delete;

    // DCs handed out on windows, with the top-level window whose surface they
    // draw on (null: the scratch surface): they are freed before that
    // surface goes.
    void HandedOut(HWND topLevel, HDC dc) { m_dcs.emplace_back(topLevel, dc); }
    // Frees a DC handed out; false for one that was not.
    bool Release(HDC dc);
    // Frees the DCs drawing on a top-level window's surface.
    void ReleaseOn(HWND topLevel);
    void ReleaseAll();
    // Behind GetDC(null): measures, draws nowhere.
    gdi::Surface& Scratch();

    CaretState& Caret() { return m_caret; }
    const CaretState& Caret() const { return m_caret; }
    UINT CaretBlinkMs() const { return m_caretBlinkMs; }
    void SetCaretBlinkMs(UINT ms) { m_caretBlinkMs = ms; }

    HCURSOR Cursor() const { return m_cursor; }
    // Takes the pointer's shape; true when the host is to be told it.
    bool TakeCursor(HCURSOR cursor) {
        const bool tell = cursor != m_cursor || !m_cursorShown;
        m_cursor = cursor;
        m_cursorShown = true;
        return tell;
    }

private:
    std::vector<std::pair<HWND, HDC>> m_dcs;
    std::unique_ptr<gdi::Surface> m_scratch;
    CaretState m_caret;
    UINT m_caretBlinkMs = kDefaultCaretBlinkMs;
    HCURSOR m_cursor;
    bool m_cursorShown = false;  // The host has been told a shape.
};

}  // namespace user
