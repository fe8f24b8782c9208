// What a workload asks of the display behind the SDL host under X: to wait
// until the server has done every request so far (so a phase ends with its
// pixels on the screen), and how many requests the program has made. On the
// headless host, and without X, there is nothing to wait for and nothing to
// count.
#pragma once

namespace bench {

// One round trip on the display connection of the program's windows.
void WaitForDisplay();
// The requests made on that connection so far; 0 without one.
unsigned long DisplayRequests();
// The times the program has waited for the server's answer so far, on any
// connection: every reply the X library waits for, each sync among them.
unsigned long DisplayRoundTrips();

}  // namespace bench
