// Measuring the edit's text: a device context with the edit's font selected,
// released when the measurer goes.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/handle.h"
#include "platform/controls/edit_layout.h"

namespace controls {

class TextMeasurer : public LinePlacer {
public:
    // On a DC of `hwnd`'s client area, obtained here and released at the end.
    TextMeasurer(HWND hwnd, HFONT font);
    // On a DC in use (a paint DC); the font stays selected until the end.
    TextMeasurer(HDC dc, HFONT font);
    ~TextMeasurer() override;
    TextMeasurer(const TextMeasurer&) = delete;
    TextMeasurer& operator=(const TextMeasurer&) = delete;

    HDC Dc() const { return m_dc; }
    int Width(std::string_view text) const;
    int CaretX(std::string_view line, std::size_t offset) const override;
    std::size_t OffsetAt(std::string_view line, int x) const override;
    std::size_t VisualStop(std::string_view line, std::size_t offset, ScreenSide side) const override;
    // The columns that bytes [start, end) of `line` cover, left to right.
    std::vector<std::pair<int, int>> Spans(std::string_view line, std::size_t start, std::size_t end) const;
    int LineHeight() const { return m_lineHeight; }
    // The measuring function the layout takes; valid while this measurer lives.
    const MeasureText& Function() const { return m_function; }

    // The font the edit draws with: `font`, or the system font for none.
    static HFONT EffectiveFont(HFONT font);

private:
    void Select(HFONT font);

    HWND m_window;
    HDC m_dc;
    HGDIOBJ m_previousFont;
    int m_lineHeight = 0;
    MeasureText m_function;
};

}  // namespace controls
