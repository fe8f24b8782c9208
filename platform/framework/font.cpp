// CFont: creating fonts.
#include "platform/framework/font.h"

// Creates a font from a LOGFONT and reads one back, leaving ownership to the base class.
SLATLINE_IMPLEMENT_RUNTIME_CLASS(CFont, CGdiObject)

CFont* CFont::FromHandle(HFONT hFont) { return TemporaryOf<CFont>(framework::TempKind::Font, hFont); }

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont) {
    // Checked before creating, so no new font is left without an owner.
    if (m_hObject || !lpLogFont) return FALSE;
    return Attach(::CreateFontIndirectA(lpLogFont));
}

int CFont::GetLogFont(LOGFONT* pLogFont) const { return GetObject(static_cast<int>(sizeof(LOGFONT)), pLogFont); }
