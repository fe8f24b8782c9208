// Presenting through X itself: the visual, its colours, one image with room.
#include "platform/host/sdl/x11_presenter.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/gdi/region.h"
#include "platform/host/sdl/x11_image.h"

namespace host::sdl {
namespace {

inline constexpr int kFewestPaletteEntries = 16;
// Images a lent one may have beside it: enough that the renderer seldom
// waits for a server that takes its puts in batches, when it is next run.
inline constexpr std::size_t kSpares = 2;

bool IsPaletteVisual(const Visual* visual) {
    const int visualClass = visual->c_class;
    return visualClass == PseudoColor || visualClass == StaticColor || visualClass == GrayScale ||
           visualClass == StaticGray;
}

// The map's entry for a colour, as close as the display allows (exact in a
// map with room, the closest in a read-only one); nothing when it is full.
std::optional<PaletteColours::Entry> AllocateColour(Display* display, Colormap map, std::uint32_t rgb) {
    // X channels have 16 bits; multiplying by 257 repeats the byte, so 0x80 becomes 0x8080 and
    // 0xFF the full 0xFFFF.
    XColor colour{};
    colour.red = static_cast<unsigned short>(((rgb >> 16) & 0xFF) * 257);
    colour.green = static_cast<unsigned short>(((rgb >> 8) & 0xFF) * 257);
    colour.blue = static_cast<unsigned short>((rgb & 0xFF) * 257);
    colour.flags = DoRed | DoGreen | DoBlue;
    if (!XAllocColor(display, map, &colour)) return std::nullopt;
    // XAllocColor writes back the colour it really granted. Keeping that one, not the requested
    // one, lets Nearest measure against what the screen shows.
    const std::uint32_t held = (static_cast<std::uint32_t>(colour.red >> 8) << 16) |
                               (static_cast<std::uint32_t>(colour.green >> 8) << 8) | (colour.blue >> 8);
    return PaletteColours::Entry{colour.pixel, held};
}

}  // namespace

struct X11Presenter::Connection {
    Display* display = nullptr;
    ::Window target = 0;       // Where the image goes: SDL's window, or the child over it.
    ::Window child = 0;        // The child of the default visual on a colour-map screen; 0 for none.
    Visual* visual = nullptr;  // The target's.
    int depth = 0;
    Colormap colourMap = 0;
    GC gc = nullptr;
    std::unique_ptr<X11Image> image;  // The whole window, as last presented.
    SIZE size{};                      // The window's, as last presented.
    // Where the image is lent: the surface's size, and the spares, the one
    // drawn into longest ago first, each with the parts of the image it lacks.
    struct Spare {
        std::unique_ptr<X11Image> image;
        gdi::Region lacks;
    };
    SIZE lent{};
    std::vector<Spare> spares;
    bool drawnInPlace = false;  // Whether the last present was of the image itself.

    ~Connection() {
        image.reset();
        spares.clear();
        if (gc) XFreeGC(display, gc);
        if (child) XDestroyWindow(display, child);
    }
};

class X11Presenter::ImageLender final : public gdi::PixelLender {
public:
    explicit ImageLender(X11Presenter* owner) : m_owner(owner) {}
    std::optional<Loan> Lend(int width, int height) override {
        m_reading = false;
        return m_owner ? m_owner->Lend(SIZE{width, height}) : std::nullopt;
    }
    std::optional<Move> BeforeWriting() override {
        m_reading = false;
        return m_owner ? m_owner->BeforeWriting() : std::nullopt;
    }
    void Given() { m_reading = true; }
    // The window is gone with its puts: the memory lent is only the surface's now.
    void Orphan() {
        m_owner = nullptr;
        m_reading = false;
    }

private:
    X11Presenter* m_owner;
};

std::unique_ptr<X11Presenter> X11Presenter::Create(const std::optional<X11Window>& window, std::string* whyNot) {
    if (!window) {
        if (whyNot) *whyNot = "SDL offers no framebuffer for the display's pixel format";
        return nullptr;
    }
    auto x = std::make_unique<Connection>();
    x->display = window->Connection();
    x->target = window->Id();
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x->display, x->target, &attributes)) {
        if (whyNot) *whyNot = "X does not describe the window";
        return nullptr;
    }
    x->visual = attributes.visual;
    x->depth = attributes.depth;
    x->colourMap = attributes.colormap;
    const int screen = XScreenNumberOfScreen(attributes.screen);
    Visual* screenVisual = DefaultVisual(x->display, screen);
    if (IsPaletteVisual(screenVisual)) {
        if (screenVisual->map_entries < kFewestPaletteEntries) {
            if (whyNot) {
                *whyNot = "the display's " + std::to_string(DefaultDepth(x->display, screen)) +
                          "-bit screen has only " + std::to_string(screenVisual->map_entries) + " colours";
            }
            return nullptr;
        }
        XSetWindowAttributes childAttributes{};
        childAttributes.colormap = DefaultColormap(x->display, screen);
        childAttributes.background_pixmap = None;
        childAttributes.border_pixel = 0;
        childAttributes.event_mask = ExposureMask;
        x->child = XCreateWindow(x->display, x->target, 0, 0, static_cast<unsigned>(std::max(1, attributes.width)),
                                 static_cast<unsigned>(std::max(1, attributes.height)), 0,
                                 DefaultDepth(x->display, screen), InputOutput, screenVisual,
                                 CWColormap | CWBackPixmap | CWBorderPixel | CWEventMask, &childAttributes);
        XMapWindow(x->display, x->child);
        x->target = x->child;
        x->visual = screenVisual;
        x->depth = DefaultDepth(x->display, screen);
        x->colourMap = childAttributes.colormap;
    }
    x->gc = XCreateGC(x->display, x->target, 0, nullptr);
    x->image = std::make_unique<X11Image>(x->display, x->visual, x->depth);
    return std::unique_ptr<X11Presenter>(new X11Presenter(std::move(x)));
}

X11Presenter::X11Presenter(std::unique_ptr<Connection> connection)
    : m_x(std::move(connection)),
      m_lender(std::make_shared<ImageLender>(this)),
      m_colours(FieldColours(m_x->visual->red_mask, m_x->visual->green_mask, m_x->visual->blue_mask)) {
    if (IsPaletteVisual(m_x->visual)) {
        Display* display = m_x->display;
        const Colormap map = m_x->colourMap;
        m_colours = PaletteColours([display, map](std::uint32_t rgb) { return AllocateColour(display, map, rgb); });
    }
}

X11Presenter::~X11Presenter() {
    m_lender->Orphan();
    if (auto* palette = std::get_if<PaletteColours>(&m_colours)) {
        std::vector<unsigned long> pixels;
        for (const PaletteColours::Entry& entry : palette->Entries()) pixels.push_back(entry.pixel);
        if (!pixels.empty())
            XFreeColors(m_x->display, m_x->colourMap, pixels.data(), static_cast<int>(pixels.size()), 0);
    }
}

unsigned long X11Presenter::PixelOf(std::uint32_t rgb) {
    return std::visit([rgb](auto& colours) { return colours.PixelOf(rgb); }, m_colours);
}

// An image with room for the window (and the child as large as the window);
// a new size starts with nothing presented.
bool X11Presenter::Fit(SIZE size) {
    if (size.cx != m_x->size.cx || size.cy != m_x->size.cy) {
        m_holdsPixels = false;
        m_x->size = size;
        if (m_x->child)
            XResizeWindow(m_x->display, m_x->child, static_cast<unsigned>(size.cx), static_cast<unsigned>(size.cy));
    }
    return m_x->image->Fit(size);
}

namespace {

gdi::PixelLender::Loan LoanOf(const X11Image& image) {
    return {image.Row(0), image.Raw()->bytes_per_line / static_cast<int>(sizeof(std::uint32_t)), image.Keeper()};
}

}  // namespace

// Only shared memory in the platform's own pixels is lent: the program's
// own image is sent whole with each put, and others need a conversion. The
// surface writes at once (a new size), so the server must have read both
// images; a new size comes seldom.
std::optional<gdi::PixelLender::Loan> X11Presenter::Lend(SIZE size) {
    if (size.cx <= 0 || size.cy <= 0 || !m_x->image->Fit(size)) return std::nullopt;
    X11Image& image = *m_x->image;
    if (!image.Shared() || !image.TakesPlatformPixels()) return std::nullopt;
    image.AwaitPuts();
    for (Connection::Spare& spare : m_x->spares) {
        spare.image->AwaitPuts();
        spare.lacks = gdi::Region(RECT{0, 0, size.cx, size.cy});
    }
    m_x->lent = size;
    return LoanOf(image);
}

// A spare the server has read, else a new one while there is room for
// one, else the one drawn into longest ago, whose puts are read first.
std::optional<gdi::PixelLender::Move> X11Presenter::BeforeWriting() {
    if (m_x->image->PutsRead()) return std::nullopt;
    std::vector<Connection::Spare>& spares = m_x->spares;
    auto chosen = std::find_if(spares.begin(), spares.end(), [](auto& spare) { return spare.image->PutsRead(); });
    if (chosen == spares.end() && spares.size() < kSpares) {
        spares.push_back({std::make_unique<X11Image>(m_x->display, m_x->visual, m_x->depth), gdi::Region()});
        chosen = spares.end() - 1;
    } else if (chosen == spares.end()) {
        chosen = spares.begin();
    }
    // Drawing code takes the stride before the pixels, so a spare is as wide as the image.
    const XImage& current = *m_x->image->Raw();
    if (chosen->image->Raw() && chosen->image->Raw()->width != current.width)
        chosen->image = std::make_unique<X11Image>(m_x->display, m_x->visual, m_x->depth);
    const XImage* held = chosen->image->Raw();
    if (!chosen->image->Fit(SIZE{current.width, current.height}) || !chosen->image->Shared() ||
        chosen->image->Raw()->bytes_per_line != current.bytes_per_line) {
        m_x->image->AwaitPuts();
        return std::nullopt;
    }
    if (chosen->image->Raw() != held) chosen->lacks = gdi::Region(RECT{0, 0, m_x->lent.cx, m_x->lent.cy});
    chosen->image->AwaitPuts();
    gdi::PixelLender::Move move{LoanOf(*chosen->image), std::move(chosen->lacks)};
    Connection::Spare left{std::move(m_x->image), gdi::Region()};
    m_x->image = std::move(chosen->image);
    spares.erase(chosen);
    spares.push_back(std::move(left));
    return move;
}

std::shared_ptr<gdi::PixelLender> X11Presenter::Lender() const { return m_lender; }

void X11Presenter::Put(const RECT& area) {
    m_x->image->Put(m_x->target, m_x->gc, area);
    XFlush(m_x->display);
    if (m_x->drawnInPlace) m_lender->Given();  // A copied image is no surface's memory.
}

// A surface drawing into the image is shown by the put alone. Else, where
// the image takes the platform's pixels as they are, a present is a copy of
// the rows and one put; else each pixel is converted. The server may read
// a copied image after a later present wrote into it: it then shows newer
// pixels early, and the later present's own put makes the rectangle whole,
// so such a present does not wait for the server.
void X11Presenter::Present(const PixelView& source, const RECT& area, SIZE windowSize) {
    if (windowSize.cx <= 0 || windowSize.cy <= 0 || !Fit(windowSize)) return;
    const int left = std::max<int>(0, area.left);
    const int top = std::max<int>(0, area.top);
    const int right = std::min({static_cast<int>(area.right), source.width, static_cast<int>(windowSize.cx)});
    const int bottom = std::min({static_cast<int>(area.bottom), source.height, static_cast<int>(windowSize.cy)});
    if (left >= right || top >= bottom) return;
    const X11Image& image = *m_x->image;
    const bool inPlace = source.pixels == image.Row(0) &&
                         source.stride * static_cast<int>(sizeof *source.pixels) == image.Raw()->bytes_per_line;
    const bool asTheyAre = image.TakesPlatformPixels();
    m_x->drawnInPlace = inPlace;
    for (int y = top; y < bottom && !inPlace; ++y) {
        const std::uint32_t* row = source.pixels + static_cast<std::ptrdiff_t>(y) * source.stride;
        if (asTheyAre) {
            std::memcpy(image.Row(y) + left, row + left, static_cast<std::size_t>(right - left) * sizeof *row);
        } else {
            for (int x = left; x < right; ++x) XPutPixel(image.Raw(), x, y, PixelOf(row[x]));
        }
    }
    Put(RECT{left, top, right, bottom});
    if (inPlace) {
        for (Connection::Spare& spare : m_x->spares) spare.lacks.Union(RECT{left, top, right, bottom});
    }
    m_holdsPixels = true;
}

bool X11Presenter::Repaint(SIZE windowSize, std::optional<RECT> area) {
    if (!m_holdsPixels || windowSize.cx != m_x->size.cx || windowSize.cy != m_x->size.cy) return false;
    Put(area.value_or(RECT{0, 0, m_x->size.cx, m_x->size.cy}));
    return true;
}

bool X11Presenter::OnXEvent(const XEvent& event) {
    if (m_x->child == 0 || event.type != Expose || event.xexpose.window != m_x->child) return false;
    if (event.xexpose.count == 0) Repaint(m_x->size);
    return true;
}

}  // namespace host::sdl
