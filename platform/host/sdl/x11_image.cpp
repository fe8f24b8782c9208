// A window's image: shared memory with room, or the program's own.
#include "platform/host/sdl/x11_image.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace host::sdl {
namespace {

// Sizes grow in steps, so that a tip with a longer text or a dialog a few
// pixels larger fits the memory already there.
inline constexpr int kWidthStep = 256;
inline constexpr int kHeightStep = 64;

int RoundUp(int value, int step) { return (value + step - 1) / step * step; }

// The server shares memory only with programs on its own machine.
bool DisplayIsLocal(Display* display) {
    const std::string_view name = DisplayString(display);
    return name.rfind(':', 0) == 0 || name.rfind("unix:", 0) == 0;
}

// The X library's error handler is a plain function for the whole process;
// it is swapped in only around the one attach the server may refuse (a
// server in another machine's or container's memory).
bool g_attachRefused = false;
int OnAttachError(Display*, XErrorEvent*) {
    g_attachRefused = true;
    return 0;
}

}  // namespace

// The segment as mapped into the program, unmapped with the last holder.
struct X11Image::Mapping {
    explicit Mapping(char* at) : address(at) {}
    ~Mapping() { shmdt(address); }
    Mapping(const Mapping&) = delete;
    Mapping& operator=(const Mapping&) = delete;
    char* address;
};

struct X11Image::Segment {
    XShmSegmentInfo info{};
    std::shared_ptr<Mapping> mapping;
    bool attached = false;
};

X11Image::X11Image(Display* display, Visual* visual, int depth)
    : m_display(display),
      m_visual(visual),
      m_depth(depth),
      m_canShare(DisplayIsLocal(display) && XShmQueryExtension(display)) {}

X11Image::~X11Image() { Release(); }

void X11Image::Release() {
    if (m_image) {
        if (m_segment) m_image->data = nullptr;  // Not the X library's to free.
        XDestroyImage(m_image);
        m_image = nullptr;
    }
    if (m_segment) {
        if (m_segment->attached) XShmDetach(m_display, &m_segment->info);
        m_segment.reset();
    }
}

bool X11Image::Fit(SIZE size) {
    if (m_image && size.cx <= m_image->width && size.cy <= m_image->height) return true;
    const int width = std::max(RoundUp(static_cast<int>(size.cx), kWidthStep), m_image ? m_image->width : 0);
    const int height = std::max(RoundUp(static_cast<int>(size.cy), kHeightStep), m_image ? m_image->height : 0);
    Release();
    return Make(SIZE{width, height});
}

bool X11Image::Make(SIZE capacity) {
    const auto width = static_cast<unsigned>(capacity.cx);
    const auto height = static_cast<unsigned>(capacity.cy);
    if (m_canShare) {
        auto segment = std::make_unique<Segment>();
        XImage* image = XShmCreateImage(m_display, m_visual, static_cast<unsigned>(m_depth), ZPixmap, nullptr,
                                        &segment->info, width, height);
        if (image) {
            const std::size_t bytes = static_cast<std::size_t>(image->bytes_per_line) * height;
            segment->info.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
            segment->info.shmaddr = segment->info.shmid == -1
                                        ? reinterpret_cast<char*>(-1)
                                        : static_cast<char*>(shmat(segment->info.shmid, nullptr, 0));
            if (segment->info.shmaddr != reinterpret_cast<char*>(-1)) {
                segment->mapping = std::make_shared<Mapping>(segment->info.shmaddr);
                segment->info.readOnly = True;
                image->data = segment->info.shmaddr;
                // The one round trip of a new segment: the server must have
                // attached it before it is marked for removal, which frees it
                // once both sides let go, however the program ends.
                g_attachRefused = false;
                const XErrorHandler previous = XSetErrorHandler(&OnAttachError);
                segment->attached = XShmAttach(m_display, &segment->info) != 0;
                XSync(m_display, False);
                XSetErrorHandler(previous);
                shmctl(segment->info.shmid, IPC_RMID, nullptr);
                if (segment->attached && !g_attachRefused) {
                    m_image = image;
                    m_segment = std::move(segment);
                    return true;
                }
                segment->attached = false;
                segment->mapping.reset();
            } else if (segment->info.shmid != -1) {
                shmctl(segment->info.shmid, IPC_RMID, nullptr);
            }
            image->data = nullptr;
            XDestroyImage(image);
        }
        m_canShare = false;  // Refused once, refused for good: the program's own memory from now on.
    }
    // The image's depth and padding are X's; its data, freed by XDestroyImage, is ours.
    XImage* image =
        XCreateImage(m_display, m_visual, static_cast<unsigned>(m_depth), ZPixmap, 0, nullptr, width, height, 32, 0);
    if (!image) return false;
    image->data = static_cast<char*>(std::calloc(static_cast<std::size_t>(image->bytes_per_line), height));
    if (!image->data) {
        XDestroyImage(image);
        return false;
    }
    m_image = image;
    return true;
}

bool X11Image::TakesPlatformPixels() const {
    constexpr int kOneInMachineOrder = 1;
    const bool leastFirst = *reinterpret_cast<const char*>(&kOneInMachineOrder) == 1;
    return m_image && m_image->bits_per_pixel == 32 && m_image->red_mask == 0xFF0000 && m_image->green_mask == 0xFF00 &&
           m_image->blue_mask == 0xFF && m_image->byte_order == (leastFirst ? LSBFirst : MSBFirst);
}

std::uint32_t* X11Image::Row(int y) const {
    return reinterpret_cast<std::uint32_t*>(m_image->data + static_cast<std::ptrdiff_t>(y) * m_image->bytes_per_line);
}

void X11Image::Put(unsigned long target, GC gc, const RECT& area) {
    const auto width = static_cast<unsigned>(area.right - area.left);
    const auto height = static_cast<unsigned>(area.bottom - area.top);
    if (m_segment) {
        m_lastPut = NextRequest(m_display);
        m_lastTarget = target;
        XShmPutImage(m_display, target, gc, m_image, area.left, area.top, area.left, area.top, width, height, True);
    } else {
        XPutImage(m_display, target, gc, m_image, area.left, area.top, area.left, area.top, width, height);
    }
}

std::shared_ptr<void> X11Image::Keeper() const { return m_segment ? m_segment->mapping : nullptr; }

namespace {

struct PutDone {
    int completionType;
    ::Window target;
};

Bool IsPutDone(Display*, XEvent* event, XPointer argument) {
    const auto* done = reinterpret_cast<const PutDone*>(argument);
    return event->type == done->completionType &&
           reinterpret_cast<const XShmCompletionEvent*>(event)->drawable == done->target;
}

}  // namespace

// The server takes requests in order and reports each put done by its
// number: once a reply or event of the last put's number or later has been
// read, the server has read the memory. Waiting takes the put's own
// completion, which no one else can have taken from the queue first, since
// reading it would have told its number.
bool X11Image::PutsRead() {
    if (m_lastPut == 0 || LastKnownRequestProcessed(m_display) >= m_lastPut) return true;
    XEventsQueued(m_display, QueuedAfterReading);
    return LastKnownRequestProcessed(m_display) >= m_lastPut;
}

void X11Image::AwaitPuts() {
    if (PutsRead()) return;
    XFlush(m_display);
    PutDone done{XShmGetEventBase(m_display) + ShmCompletion, m_lastTarget};
    while (LastKnownRequestProcessed(m_display) < m_lastPut) {
        XEvent event;
        XIfEvent(m_display, &event, &IsPutDone, reinterpret_cast<XPointer>(&done));
    }
}

}  // namespace host::sdl
