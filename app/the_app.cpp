// The demo program: the one application object, and the start that picks the
// host showing its windows.
#include "app/slatline_demo_app.h"
#include "platform/framework/app_main.h"
#include "platform/host/sdl/host_choice.h"

CSlatlineDemoApp theApp;

int main() {
    const std::unique_ptr<host::Host> display = host::ChooseHost();
    if (!display) return 1;
    return RunApplication(*display, {.steadyCaret = host::SteadyCaretRequested()});
}
