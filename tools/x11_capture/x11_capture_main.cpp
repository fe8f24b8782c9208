// x11_capture: writes a screen area of the X display as a PNG, with each
// pixel's colour read exactly as the visual holds it, whatever its depth:
// fields of a true-colour visual to 8 bits by their top bits (fields of
// fewer bits repeat theirs), a palette visual's entries through its colour
// map. A general capture tool rounds a deep-colour visual's fields its own
// way, which moves some values by one.
//   x11_capture X Y WIDTH HEIGHT FILE.png
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/gdi/engine.h"
#include "platform/host/sdl/x11_colours.h"

namespace {

unsigned EightBits(unsigned long pixel, const host::sdl::ColourField& field) {
    const unsigned long value = (pixel >> field.shift) & ((1UL << field.bits) - 1);
    if (field.bits >= 8) return static_cast<unsigned>(value >> (field.bits - 8));
    unsigned long repeated = 0;
    int filled = 0;
    for (; filled < 8; filled += field.bits) repeated = (repeated << field.bits) | value;
    return static_cast<unsigned>(repeated >> (filled - 8));
}

// 0x00RRGGBB of each pixel value of a visual.
class Colours {
public:
    Colours(Display* display, const XWindowAttributes& root)
        : m_display(display), m_map(root.colormap), m_visual(root.visual) {}

    std::uint32_t Of(unsigned long pixel) {
        const int visualClass = m_visual->c_class;
        if (visualClass == TrueColor || visualClass == DirectColor) {
            return EightBits(pixel, host::sdl::FieldOfMask(m_visual->red_mask)) << 16 |
                   EightBits(pixel, host::sdl::FieldOfMask(m_visual->green_mask)) << 8 |
                   EightBits(pixel, host::sdl::FieldOfMask(m_visual->blue_mask));
        }
        if (auto known = m_entries.find(pixel); known != m_entries.end()) return known->second;
        XColor colour{};
        colour.pixel = pixel;
        XQueryColor(m_display, m_map, &colour);
        const std::uint32_t rgb = static_cast<std::uint32_t>(colour.red >> 8) << 16 |
                                  static_cast<std::uint32_t>(colour.green >> 8) << 8 | (colour.blue >> 8);
        m_entries.emplace(pixel, rgb);
        return rgb;
    }

private:
    Display* m_display;
    Colormap m_map;
    Visual* m_visual;
    std::map<unsigned long, std::uint32_t> m_entries;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: x11_capture X Y WIDTH HEIGHT FILE.png\n");
        return 2;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    const int width = std::atoi(argv[3]);
    const int height = std::atoi(argv[4]);
    Display* display = XOpenDisplay(nullptr);
    if (!display || width <= 0 || height <= 0) {
        std::fprintf(stderr, "x11_capture: no display or an empty area\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XImage* image =
        XGetImage(display, root, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "x11_capture: the area is not on the screen\n");
        XCloseDisplay(display);
        return 2;
    }
    Colours colours(display, attributes);
    gdi::Surface picture(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            picture.Pixels()[static_cast<std::size_t>(row) * picture.Stride() + column] =
                colours.Of(XGetPixel(image, column, row));
        }
    }
    XDestroyImage(image);
    XCloseDisplay(display);
    return gdi::WritePng(picture, argv[5]) ? 0 : 1;
}
