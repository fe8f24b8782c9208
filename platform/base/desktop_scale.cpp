/*
 * Picks one scale factor and turns it into pixels per inch. An environment value goes through
 * NumberOf, which parses it strictly, and UsableScale, which checks its range; when either refuses
 * it, ChooseScale moves on to the next source.
 */
#include "platform/base/desktop_scale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace platform {
namespace {

inline constexpr double kBaseDpi = 96.0;
// Beyond this a value is a typo, not a screen.
inline constexpr double kLargestScale = 8.0;

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::optional<double> NumberOf(std::string_view text) {
    text = Trimmed(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "1.5x" stops at the x and gives nothing.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<double> UsableScale(std::optional<double> scale) {
    // from_chars accepts "nan", and NaN passes both comparisons, so isfinite has to catch it.
    if (!scale || !std::isfinite(*scale) || *scale <= 0 || *scale > kLargestScale) return std::nullopt;
    return scale;
}

std::optional<double> ScaleOf(const char* variable) {
    if (!variable) return std::nullopt;
    return UsableScale(NumberOf(variable));
}

}  // namespace

ScaleSources ScaleSources::OfEnvironment() {
    return {std::getenv("SLATLINE_SCALE"), std::getenv("GDK_SCALE"), std::getenv("QT_SCALE_FACTOR"), std::nullopt};
}

double ChooseScale(const ScaleSources& sources) {
    for (const char* variable : {sources.slatlineScale, sources.gdkScale, sources.qtScaleFactor}) {
        if (const auto scale = ScaleOf(variable)) return *scale;
    }
    if (sources.xftDpi) {
        // Here 144 becomes 1.5.
        if (const auto scale = UsableScale(*sources.xftDpi / kBaseDpi)) return *scale;
    }
    return 1.0;
}

int LogicalDpi(double scale) { return static_cast<int>(std::lround(kBaseDpi * scale)); }

// Integer division drops the fraction: 144 gives 1 and 192 gives 2. Below 96 it gives 0, which is
// raised to 1.
int WholeScale(int dpi) { return std::max(1, dpi / static_cast<int>(kBaseDpi)); }

std::optional<double> XftDpiOf(std::string_view resources) {
    constexpr std::string_view kName = "Xft.dpi:";
    while (!resources.empty()) {
        const auto end = resources.find('\n');
        const std::string_view line = resources.substr(0, end);
        // The first line with this name decides, even when its value is no number; NumberOf trims
        // the tab before the value.
        if (line.starts_with(kName)) return NumberOf(line.substr(kName.size()));
        if (end == std::string_view::npos) break;
        resources.remove_prefix(end + 1);
    }
    return std::nullopt;
}

}  // namespace platform
