// A drawing object selected into a DC for a scope, for the list box's
// measuring and drawing (the other scopes are in paint_scopes.h).
#pragma once

#include "platform/gdi/gdi.h"

namespace controls::listbox {

class SelectedObject {
public:
    // A null object selects nothing.
    SelectedObject(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(object ? SelectObject(dc, object) : HGDIOBJ()) {}
    ~SelectedObject() {
        if (m_previous) SelectObject(m_dc, m_previous);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

}  // namespace controls::listbox
