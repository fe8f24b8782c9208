// The times the program has waited for an X server's answer so far, on any
// connection: every reply the X library waits for, each sync among them.
// Linking this library into a program makes it count them.
#pragma once

namespace x11_round_trips {

unsigned long SoFar();

}  // namespace x11_round_trips
