// The program's start over a host: the platform instance, then the
// application object's InitInstance, Run and ExitInstance.
#pragma once

#include "platform/host/host.h"

#pragma GCC visibility push(default)

// Runs the application object (AfxGetApp) on a fresh platform instance over
// `host`: InitInstance; Run when it answers TRUE; ExitInstance in either
// case. Answers Run's exit code, or ExitInstance's when InitInstance fails;
// 1 when there is no application object, or no font to draw text with
// (after saying so on stderr).
struct RunOptions {
    // The caret stays visible instead of blinking, so that scripted
    // screenshots of either host show the same pixels.
    bool steadyCaret = false;
};
int RunApplication(host::Host& host, RunOptions options = {});

#pragma GCC visibility pop
