// The SDL host under X: the pixel memory a window's presents go through, an
// image of the window's visual kept for as long as the window lives.
//
// Shared memory may also be the window's backing store itself: the renderer
// draws into it and a present copies nothing. The server reads it when it
// takes each put; the image asks for word of each put done (the extension's
// completion event), and whoever writes into it next looks for that word.
//
// On the program's own machine the image is memory shared with the server
// (MIT-SHM), so a put sends a rectangle's place, not its pixels. The image
// is sized with room and grows only when a window outgrows it: a tool tip
// shown again with another text, or a dialog made a little larger, puts
// through the memory it already has, with no new segment and no round trip.
// Where the server cannot share memory (a display over the network), the
// image is the program's own and a put sends the pixels. Only the X side of
// the host includes this header, with the X library's names.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <memory>

#include "platform/base/geometry.h"

namespace host::sdl {

class X11Image {
public:
    X11Image(Display* display, Visual* visual, int depth);
    ~X11Image();
    X11Image(const X11Image&) = delete;
    X11Image& operator=(const X11Image&) = delete;

    // Room for a window of `size`; false when no memory could be had. What
    // the image held stays only when it did not have to grow.
    bool Fit(SIZE size);
    // The image itself, at least as large as the last size fitted.
    XImage* Raw() const { return m_image; }
    // Whether each pixel is 0x00RRGGBB in 32 bits of the machine's order,
    // as the platform draws them, so rows are copied as they are.
    bool TakesPlatformPixels() const;
    std::uint32_t* Row(int y) const;
    // Puts `area` of the image at the same place of `target`, without
    // waiting for the server.
    void Put(unsigned long target, GC gc, const RECT& area);
    // Whether the server reads the image from shared memory.
    bool Shared() const { return m_segment != nullptr; }
    // Holds the shared memory mapped for as long as it is held, after the
    // image has let it go too; null when the memory is not shared.
    std::shared_ptr<void> Keeper() const;
    // Whether the server has read every put from shared memory, as far as
    // what has arrived tells; waits for nothing.
    bool PutsRead();
    // Returns once the server has read every put from shared memory.
    void AwaitPuts();

private:
    struct Mapping;
    struct Segment;
    bool Make(SIZE capacity);
    void Release();

    Display* m_display;
    Visual* m_visual;
    int m_depth;
    bool m_canShare;
    XImage* m_image = nullptr;
    std::unique_ptr<Segment> m_segment;  // Null when the image is the program's own memory.
    unsigned long m_lastPut = 0;         // The request number of the last put from shared memory.
    ::Window m_lastTarget = 0;
};

}  // namespace host::sdl
