// slatline-screenshot: runs the demo on the headless host, plays a scenario
// (or none) and writes PNGs of the demo's window.
//
//   slatline-screenshot OUTPUT-FOLDER [SCENARIO-FILE]
//
// Without a scenario it writes OUTPUT-FOLDER/demo.png of the demo as it opens.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/slatline_demo_app.h"
#include "platform/framework/app_main.h"
#include "platform/framework/framework.h"
#include "platform/host/headless/headless_host.h"
#include "tools/screenshot/scenario_player.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: slatline-screenshot OUTPUT-FOLDER [SCENARIO-FILE]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) return Usage();
    scenario::Scenario script;
    if (argc == 3) {
        auto parsed = scenario::ParseFile(argv[2]);
        if (const auto* error = std::get_if<scenario::ParseError>(&parsed)) {
            std::fprintf(stderr, "%s:%d: %s\n", argv[2], error->line, error->message.c_str());
            return 2;
        }
        script = std::get<scenario::Scenario>(std::move(parsed));
    } else {
        script.steps.push_back({1, scenario::Shot{"demo"}});
    }

    std::error_code error;
    std::filesystem::create_directories(argv[1], error);
    if (error) {
        std::fprintf(stderr, "slatline-screenshot: cannot make %s: %s\n", argv[1], error.message().c_str());
        return 1;
    }

    // A scaled desktop's screen has as many more pixels, so the demo fits on it.
    const double scale = host::HeadlessHost().DesktopScale();
    host::HeadlessHost display({static_cast<LONG>(1024 * scale), static_cast<LONG>(768 * scale)});
    screenshot::ScenarioPlayer player(display, argv[1]);
    player.Queue(script);
    CSlatlineDemoApp app;
    RunApplication(display, {.steadyCaret = true});
    return player.ShotsFailed() == 0 && player.ShotsWritten() > 0 ? 0 : 1;
}
