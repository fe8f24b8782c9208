// The tables behind the drawing engine: every drawing object, DC and icon of
// one engine, the stock objects, the system colours and the mixes of recent
// text colours. Private to platform/gdi; the classic calls resolve their
// handles here.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/base/handle_table.h"
#include "platform/gdi/font_face.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/glyph_blend.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/text_layout/layout_cache.h"

namespace gdi {

// Drawing objects ------------------------------------------------------------------

// A pattern is kept as its own copy of the bitmap's pixels; a monochrome one
// takes the DC's text and background colours when it is used.
struct Pattern {
    int width = 0;
    int height = 0;
    bool monochrome = false;
    std::vector<std::uint32_t> pixels;
};

struct BrushObject {
    enum class Kind { Solid, Pattern, Hollow };
    Kind kind = Kind::Solid;
    COLORREF colour = 0;
    Pattern pattern;
};

struct PenObject {
    int style = PS_SOLID;
    int width = 1;
    COLORREF colour = 0;
};

struct FontObject {
    LOGFONTA logFont;
    // Found on first use; owned by the engine's face cache; null when no face loads.
    FontFace* face = nullptr;
    bool faceLooked = false;
};

struct BitmapObject {
    std::unique_ptr<Surface> surface;
    bool monochrome = false;
};

struct RegionObject {
    Region region;
};

using GdiObject = std::variant<BrushObject, PenObject, FontObject, BitmapObject, RegionObject>;

struct ObjectEntry {
    GdiObject object;
    bool stock = false;
};

struct IconObject {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, rows top first.
    std::vector<bool> transparent;
};

// Device contexts ------------------------------------------------------------------

// What SaveDC keeps and RestoreDC puts back.
struct DcAttributes {
    HBRUSH brush;
    HPEN pen;
    HFONT font;
    HBITMAP bitmap;  // Memory DCs only.
    COLORREF textColour = RGB(0, 0, 0);
    COLORREF bkColour = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    POINT viewportOrigin;
    POINT brushOrigin;
    POINT penPosition;
    std::optional<Region> clip;  // Device coordinates (the DC's own, before the viewport origin).
};

struct DeviceContext {
    enum class Kind { Surface, Memory };
    Kind kind = Kind::Surface;
    Surface* target = nullptr;  // A window's surface, or the selected bitmap's.
    bool monochrome = false;
    POINT origin;    // Where device (0,0) lies on the target.
    Region visible;  // The system clip, target coordinates.
    DcAttributes attributes;
    std::vector<DcAttributes> saved;
};

// The engine's state ---------------------------------------------------------------

class EngineState {
public:
    explicit EngineState(int dpi);
    ~EngineState();
    EngineState(const EngineState&) = delete;
    EngineState& operator=(const EngineState&) = delete;

    HandleTable<HGDIOBJ, ObjectEntry>& Objects() { return m_objects; }
    HandleTable<HDC, DeviceContext>& Dcs() { return m_dcs; }
    HandleTable<HICON, IconObject>& Icons() { return m_icons; }
    FontLibrary& Fonts() { return *m_fonts; }
    MixTables& Mixes() { return m_mixes; }
    text_layout::LayoutCache& Layouts() { return m_layouts; }

    // The object a handle names when it is of kind T, else null.
    template <class T>
    T* Resolve(HGDIOBJ handle) const {
        ObjectEntry* entry = m_objects.Resolve(handle);
        return entry ? std::get_if<T>(&entry->object) : nullptr;
    }
    bool IsStock(HGDIOBJ handle) const;
    HGDIOBJ AddObject(GdiObject object);

    // Stock objects by their GetStockObject number; null for an unknown one.
    HGDIOBJ Stock(int which) const;
    HBITMAP DefaultBitmap() const { return m_defaultBitmap; }

    COLORREF SysColour(int index) const { return m_sysColours[static_cast<std::size_t>(index)]; }
    void SetSysColour(int index, COLORREF colour);
    HBRUSH SysColourBrush(int index) const { return m_sysBrushes[static_cast<std::size_t>(index)]; }

    std::size_t StockCount() const { return m_stockCount; }

private:
    void ResetSysColours();
    void MakeStockObjects(int dpi);
    HGDIOBJ AddStock(GdiObject object);

    HandleTable<HGDIOBJ, ObjectEntry> m_objects{0x100};
    HandleTable<HDC, DeviceContext> m_dcs;
    HandleTable<HICON, IconObject> m_icons;
    std::unique_ptr<FontLibrary> m_fonts;
    MixTables m_mixes;
    // After the fonts, so that it goes first: its lines point at their faces.
    text_layout::LayoutCache m_layouts;
    std::array<HGDIOBJ, DEFAULT_GUI_FONT + 1> m_stock{};
    HBITMAP m_defaultBitmap;
    std::array<COLORREF, COLOR_COUNT> m_sysColours{};
    std::array<HBRUSH, COLOR_COUNT> m_sysBrushes{};
    std::size_t m_stockCount = 0;
};

// The state of the current engine.
EngineState& State();

// NULLREGION, SIMPLEREGION or COMPLEXREGION.
int RegionKind(const Region& region);

// Adds a bitmap object owning `surface`.
HBITMAP AddBitmap(std::unique_ptr<Surface> surface, bool monochrome);

}  // namespace gdi
