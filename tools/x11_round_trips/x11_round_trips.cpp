// The X library waits for every reply in one function of its own, which a
// program linked with this library defines first: each call is counted,
// then passed on to the library's.
#include "tools/x11_round_trips/x11_round_trips.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

namespace {
unsigned long g_roundTrips = 0;
}

extern "C" int _XReply(Display* display, void* reply, int extra, int discard) {
    using Reply = int (*)(Display*, void*, int, int);
    static const auto library = reinterpret_cast<Reply>(dlsym(RTLD_NEXT, "_XReply"));
    ++g_roundTrips;
    return library(display, reply, extra, discard);
}

namespace x11_round_trips {

unsigned long SoFar() { return g_roundTrips; }

}  // namespace x11_round_trips
