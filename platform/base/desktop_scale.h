// The desktop's scale, from what the user and the desktop say, and the
// pixels per inch that follow from it. Pure: nothing is read here.
#pragma once

#include <optional>
#include <string_view>

#pragma GCC visibility push(default)

namespace platform {

// Where the scale can come from; null (or nothing) for a source not given.
struct ScaleSources {
    const char* slatlineScale = nullptr;  // SLATLINE_SCALE: our own override.
    const char* gdkScale = nullptr;       // GDK_SCALE: set by GNOME and others.
    const char* qtScaleFactor = nullptr;  // QT_SCALE_FACTOR: set by KDE Plasma and others.
    std::optional<double> xftDpi;         // Xft.dpi from the X resource database.

    // The three variables of this process; no X resources.
    static ScaleSources OfEnvironment();
};

// The first source that gives a usable scale wins, in the order above; a
// value that is not a positive number (or is absurdly large) is skipped.
// Xft.dpi counts in pixels per inch, 96 being 1.0. Without any, 1.0.
double ChooseScale(const ScaleSources& sources);

// The pixels per inch at a scale: 96 at 1.0, rounded to whole.
int LogicalDpi(double scale);

// The whole part of the scale behind a logical DPI, at least 1: lines and
// pictures are drawn at this multiple, so that they stay sharp (1 at 1.5, 2 at 2).
int WholeScale(int dpi);

// The value of Xft.dpi in an X resource database's text (lines of
// "name:\tvalue"), when it holds a number.
std::optional<double> XftDpiOf(std::string_view resources);

}  // namespace platform

#pragma GCC visibility pop
