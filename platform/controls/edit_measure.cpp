// Text measurement for the edit, on a window DC or a paint DC.
#include "platform/controls/edit_measure.h"

#include "platform/gdi/gdi.h"
#include "platform/gdi/text_layout/text_line.h"
#include "platform/user/user.h"

namespace controls {

// Selects the edit's font into a device context, reads the line height once and measures text
// there until the destructor puts the earlier font back. The constructors differ in ownership:
// only a DC obtained from a window is noted in m_window and released.
TextMeasurer::TextMeasurer(HWND hwnd, HFONT font) : m_window(hwnd), m_dc(GetDC(hwnd)) { Select(font); }

TextMeasurer::TextMeasurer(HDC dc, HFONT font) : m_dc(dc) { Select(font); }

TextMeasurer::~TextMeasurer() {
    if (!m_dc) return;
    SelectObject(m_dc, m_previousFont);
    if (m_window) ReleaseDC(m_window, m_dc);
}

HFONT TextMeasurer::EffectiveFont(HFONT font) {
    return font ? font : GdiHandleCast<HFONT>(GetStockObject(SYSTEM_FONT));
}

void TextMeasurer::Select(HFONT font) {
    // Set before the DC check, so that Function() can be called without a DC and yields widths of
    // 0.
    m_function = [this](std::string_view text) { return Width(text); };
    if (!m_dc) return;
    m_previousFont = SelectObject(m_dc, EffectiveFont(font));
    TEXTMETRICA metrics;
    if (GetTextMetricsA(m_dc, &metrics)) m_lineHeight = metrics.tmHeight;
}

int TextMeasurer::Width(std::string_view text) const {
    if (text.empty() || !m_dc) return 0;
    SIZE size;
    if (!GetTextExtentPoint32A(m_dc, text.data(), static_cast<int>(text.size()), &size)) return 0;
    return size.cx;
}

int TextMeasurer::CaretX(std::string_view line, std::size_t offset) const {
    return gdi::TextLine(m_dc, line).CaretX(offset);
}

std::size_t TextMeasurer::OffsetAt(std::string_view line, int x) const { return gdi::TextLine(m_dc, line).OffsetAt(x); }

std::size_t TextMeasurer::VisualStop(std::string_view line, std::size_t offset, ScreenSide side) const {
    return gdi::TextLine(m_dc, line)
        .VisualStop(offset, side == ScreenSide::Left ? gdi::TextLine::Side::Left : gdi::TextLine::Side::Right);
}

std::vector<std::pair<int, int>> TextMeasurer::Spans(std::string_view line, std::size_t start, std::size_t end) const {
    return gdi::TextLine(m_dc, line).Spans(start, end);
}

}  // namespace controls
