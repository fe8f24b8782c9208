// scenario_xdo: checks a scenario and writes it as the commands the
// end-to-end script runs under X, one a line, each led by its scenario line:
//   N xdotool ARGS...   (pointer, wheel and key input, screen coordinates)
//   N type TEXT         (xdotool type, the text as it stands)
//   N wait MS
//   N shot NAME
// Pointer input comes from the same events the headless host is given, so a
// move to where the pointer already is is left out on both.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/scenario/input.h"

namespace {

void PrintPointerEvents(int line, const std::vector<host::Event>& events) {
    for (const host::Event& event : events) {
        if (const auto* move = std::get_if<host::MouseMoveEvent>(&event)) {
            std::printf("%d xdotool mousemove %d %d\n", line, static_cast<int>(move->screen.x),
                        static_cast<int>(move->screen.y));
        } else if (const auto* button = std::get_if<host::MouseButtonEvent>(&event)) {
            std::printf("%d xdotool %s 1\n", line, button->down ? "mousedown" : "mouseup");
        } else if (const auto* wheel = std::get_if<host::WheelEvent>(&event)) {
            std::printf("%d xdotool click %d\n", line, wheel->delta > 0 ? 4 : 5);  // X's wheel buttons: 4 up, 5 down.
        }
    }
}

struct Printer {
    int line;
    POINT origin;
    scenario::Pointer& pointer;
    void operator()(const scenario::Press& press) const {
        std::printf("%d xdotool key %s\n", line, scenario::XdotoolKey(press.key).c_str());
    }
    void operator()(const scenario::Type& type) const { std::printf("%d type %s\n", line, type.text.c_str()); }
    void operator()(const scenario::Wait& wait) const { std::printf("%d wait %u\n", line, wait.ms); }
    void operator()(const scenario::Shot& shot) const { std::printf("%d shot %s\n", line, shot.name.c_str()); }
    template <typename PointerStep>
    void operator()(const PointerStep& step) const {
        PrintPointerEvents(line, scenario::InputEvents(step, origin, pointer));
    }
};

int Usage() {
    std::fprintf(stderr, "usage: scenario_xdo [--origin X Y] SCENARIO\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    POINT origin{};
    int next = 1;
    if (argc == 5 && std::string(argv[1]) == "--origin") {
        origin = {std::atoi(argv[2]), std::atoi(argv[3])};
        next = 4;
    }
    if (next != argc - 1) return Usage();
    const std::string path = argv[next];
    auto parsed = scenario::ParseFile(path);
    if (const auto* error = std::get_if<scenario::ParseError>(&parsed)) {
        std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), error->line, error->message.c_str());
        return 2;
    }
    scenario::Pointer pointer;
    for (const scenario::Step& step : std::get<scenario::Scenario>(parsed).steps) {
        std::visit(Printer{step.line, origin, pointer}, step.action);
    }
    return 0;
}
