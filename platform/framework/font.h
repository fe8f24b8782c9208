// CFont: an owned font.
#pragma once

#include "platform/framework/gdi_object.h"

#pragma GCC visibility push(default)

class CFont : public CGdiObject {
public:
    CFont() = default;

    operator HFONT() const { return GdiHandleCast<HFONT>(m_hObject); }
    static CFont* FromHandle(HFONT hFont);

    // FALSE when the wrapper already holds an object or creation fails.
    BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
    int GetLogFont(LOGFONT* pLogFont) const;

    SLATLINE_DECLARE_RUNTIME_CLASS(CFont)
};

#pragma GCC visibility pop
