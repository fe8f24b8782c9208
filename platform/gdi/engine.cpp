// The engine's lifetime, how the classic calls find it, and the object
// tables' stock contents.
#include "platform/gdi/engine.h"

#include <cassert>
#include <cmath>
#include <cstring>

#include "platform/base/desktop_scale.h"
#include "platform/gdi/engine_state.h"

namespace gdi {

namespace {

// Creates the tables behind the classic drawing calls and lets those calls reach them. Building an
// Engine makes its EngineState, whose constructor sets the system colours and then makes the stock
// objects. State() finds that state by way of Engine::Current() and the calling thread's platform
// context, so an engine must exist first. Stock and application objects share one handle table,
// where a flag on the entry and a running count tell them apart.
inline constexpr int kBaseDpi = 96;
inline constexpr int kSystemFontCell = 16;  // Pixels at 96 pixels per inch.
inline constexpr int kGuiFontPoints = 8;

// The size at 96 pixels per inch, scaled after rounding: at a whole scale a
// font is a whole multiple of its size at 1.0, and so are the dialog units.
LONG PointsToPixels(int points, int dpi) {
    // Eight points become 11 pixels at 96 per inch, and so 22 at 192; scaling before rounding
    // would give 21.
    return static_cast<LONG>(std::lround(MulDiv(points, kBaseDpi, 72) * dpi / double(kBaseDpi)));
}

LOGFONTA StockFont(LONG height, LONG weight) {
    LOGFONTA font;
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfCharSet = DEFAULT_CHARSET;
    std::strncpy(font.lfFaceName, "DejaVu Sans", LF_FACESIZE - 1);
    return font;
}

}  // namespace

Engine::Engine(int dpi) : m_dpi(dpi), m_state(std::make_unique<EngineState>(dpi)) {}

int Engine::WholeScale() const { return platform::WholeScale(m_dpi); }

// The destructor's body runs before the members are destroyed, so m_part can still be asked here.
Engine::~Engine() { assert(m_part.Get().IsOnItsThread() && "an engine goes on the thread that made it"); }

Engine& Engine::Current() {
    assert(Exists() && "no drawing engine on this thread");
    return *platform::Context::Current()->Engine();
}

bool Engine::Exists() {
    const platform::Context* context = platform::Context::Current();
    // A thread may have no context, or a context without an engine; either way the answer is
    // false.
    return context && context->Engine();
}

std::size_t Engine::LiveObjectCount() const {
    // Stock objects sit in the same table as the application's, so their count is taken off; DCs
    // and icons have tables of their own.
    return m_state->Objects().Count() - m_state->StockCount() + m_state->Dcs().Count() + m_state->Icons().Count();
}

LONG Engine::PixelsOfPoints(int points) const { return PointsToPixels(points, m_dpi); }

std::size_t Engine::GlyphsRendered() const { return m_state->Fonts().RenderedCount(); }

std::optional<std::string> Engine::WhyNoText() { return m_state->Fonts().WhyNoFace(); }

EngineState& State() { return Engine::Current().State(); }

// EngineState ----------------------------------------------------------------------

EngineState::EngineState(int dpi) : m_fonts(std::make_unique<FontLibrary>()) {
    // The colours must be set first, because MakeStockObjects copies them into the system-colour
    // brushes.
    ResetSysColours();
    MakeStockObjects(dpi);
}

EngineState::~EngineState() = default;

HGDIOBJ EngineState::AddObject(GdiObject object) {
    return m_objects.Add(std::make_unique<ObjectEntry>(ObjectEntry{std::move(object), false}));
}

HGDIOBJ EngineState::AddStock(GdiObject object) {
    // Stock objects have to be added through here: LiveObjectCount subtracts this count, and one
    // added by AddObject would look like a leak.
    ++m_stockCount;
    return m_objects.Add(std::make_unique<ObjectEntry>(ObjectEntry{std::move(object), true}));
}

bool EngineState::IsStock(HGDIOBJ handle) const {
    const ObjectEntry* entry = m_objects.Resolve(handle);
    return entry && entry->stock;
}

HGDIOBJ EngineState::Stock(int which) const {
    // A number in range that has no object still answers null, as the array starts out empty.
    if (which < 0 || which >= static_cast<int>(m_stock.size())) return nullptr;
    return m_stock[static_cast<std::size_t>(which)];
}

void EngineState::MakeStockObjects(int dpi) {
    // System-colour brushes first, so their handles are the lowest slots.
    for (int index = 0; index < COLOR_COUNT; ++index) {
        m_sysBrushes[static_cast<std::size_t>(index)] =
            GdiHandleCast<HBRUSH>(AddStock(BrushObject{BrushObject::Kind::Solid, SysColour(index), {}}));
    }
    const auto solid = [](COLORREF colour) { return BrushObject{BrushObject::Kind::Solid, colour, {}}; };
    m_stock[WHITE_BRUSH] = AddStock(solid(RGB(255, 255, 255)));
    m_stock[LTGRAY_BRUSH] = AddStock(solid(RGB(192, 192, 192)));
    m_stock[GRAY_BRUSH] = AddStock(solid(RGB(128, 128, 128)));
    m_stock[DKGRAY_BRUSH] = AddStock(solid(RGB(64, 64, 64)));
    m_stock[BLACK_BRUSH] = AddStock(solid(RGB(0, 0, 0)));
    m_stock[NULL_BRUSH] = AddStock(BrushObject{BrushObject::Kind::Hollow, 0, {}});
    m_stock[WHITE_PEN] = AddStock(PenObject{PS_SOLID, 1, RGB(255, 255, 255)});
    m_stock[BLACK_PEN] = AddStock(PenObject{PS_SOLID, 1, RGB(0, 0, 0)});
    m_stock[NULL_PEN] = AddStock(PenObject{PS_NULL, 1, 0});
    m_stock[SYSTEM_FONT] = AddStock(FontObject{StockFont(MulDiv(kSystemFontCell, dpi, kBaseDpi), FW_BOLD)});
    // The minus sign asks for a character height, where the system font above gives a cell height:
    // -11 at 96 pixels per inch.
    m_stock[DEFAULT_GUI_FONT] = AddStock(FontObject{StockFont(-PointsToPixels(kGuiFontPoints, dpi), FW_NORMAL)});
    auto defaultBitmap = std::make_unique<Surface>(1, 1);
    defaultBitmap->Pixels()[0] = 0x00FFFFFF;
    // Stock as well, but reached through DefaultBitmap() rather than by a stock number.
    m_defaultBitmap = GdiHandleCast<HBITMAP>(AddStock(BitmapObject{std::move(defaultBitmap), true}));
}

}  // namespace gdi
