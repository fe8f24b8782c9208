// The scenario parser on any text: it answers steps or an error naming a
// line of the text, and never reads outside it.
#include <cstdint>
#include <string_view>
#include <variant>

#include "tools/scenario/scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    int lines = 1;
    for (const char c : text) lines += c == '\n';
    const auto parsed = scenario::Parse(text);
    if (const auto* error = std::get_if<scenario::ParseError>(&parsed)) {
        if (error->line < 1 || error->line > lines || error->message.empty()) __builtin_trap();
    } else {
        for (const scenario::Step& step : std::get<scenario::Scenario>(parsed).steps) {
            if (step.line < 1 || step.line > lines) __builtin_trap();
        }
    }
    return 0;
}
