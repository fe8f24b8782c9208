// System colours: the classic default palette, and the shared brushes that
// follow the colours when they change.
#include <array>

#include "platform/gdi/engine_state.h"

namespace gdi {

namespace {

constexpr std::array<COLORREF, COLOR_COUNT> kDefaultColours = {
    RGB(192, 192, 192),  // COLOR_SCROLLBAR
    RGB(0, 128, 128),    // COLOR_BACKGROUND
    RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
    RGB(128, 128, 128),  // COLOR_INACTIVECAPTION
    RGB(192, 192, 192),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
    RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
    RGB(128, 128, 128),  // COLOR_APPWORKSPACE
    RGB(0, 0, 128),      // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192),  // COLOR_BTNFACE
    RGB(128, 128, 128),  // COLOR_BTNSHADOW
    RGB(128, 128, 128),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(192, 192, 192),  // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    RGB(0, 0, 0),        // COLOR_3DDKSHADOW
    RGB(223, 223, 223),  // COLOR_3DLIGHT
    RGB(0, 0, 0),        // COLOR_INFOTEXT
    RGB(255, 255, 225),  // COLOR_INFOBK
};

bool ValidIndex(int index) { return index >= 0 && index < COLOR_COUNT; }

}  // namespace

void EngineState::ResetSysColours() { m_sysColours = kDefaultColours; }

void EngineState::SetSysColour(int index, COLORREF colour) {
    m_sysColours[static_cast<std::size_t>(index)] = colour & 0x00FFFFFF;
    if (auto* brush = Resolve<BrushObject>(SysColourBrush(index))) brush->colour = SysColour(index);
}

}  // namespace gdi

COLORREF GetSysColor(int index) { return gdi::ValidIndex(index) ? gdi::State().SysColour(index) : 0; }

HBRUSH GetSysColorBrush(int index) { return gdi::ValidIndex(index) ? gdi::State().SysColourBrush(index) : nullptr; }

BOOL SetSysColors(int count, const int* indexes, const COLORREF* colours) {
    if (count < 0 || (count > 0 && (!indexes || !colours))) return FALSE;
    for (int i = 0; i < count; ++i) {
        if (gdi::ValidIndex(indexes[i])) gdi::State().SetSysColour(indexes[i], colours[i]);
    }
    return TRUE;
}
