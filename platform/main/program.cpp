// The program's start: the host that shows real windows, and on it the
// program's one application object (its theApp), from InitInstance to the
// end of its message loop.
#include "platform/framework/app_main.h"
#include "platform/host/sdl/host_choice.h"

int main() {
    const std::unique_ptr<host::Host> display = host::ChooseHost();
    if (!display) return 1;
    return RunApplication(*display, {.steadyCaret = host::SteadyCaretRequested()});
}
