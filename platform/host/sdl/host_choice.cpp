// The host a program run by a person starts on, and the run's switches.
#include "platform/host/sdl/host_choice.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/host/sdl/sdl_host.h"

namespace host {

std::unique_ptr<Host> ChooseHost() {
    std::string whyNot;
    std::unique_ptr<Host> chosen = sdl::CreateSdlHost(&whyNot);
    if (!chosen) std::fprintf(stderr, "slatline: cannot show windows: %s\n", whyNot.c_str());
    return chosen;
}

bool SteadyCaretRequested() {
    const char* value = std::getenv("SLATLINE_STEADY_CARET");
    return value != nullptr && std::string_view(value) == "1";
}

}  // namespace host
