// The desktop's scale from our override, the desktops' variables and Xft.dpi.
#include <gtest/gtest.h>

#include "platform/base/desktop_scale.h"

namespace {

using platform::ChooseScale;
using platform::ScaleSources;

// Usable sources are tried in a fixed order, and the first usable one ends the search, so {"1",
// "2", "3", 288.0} gives 1.0 although 288 would mean 3.0. An unusable source counts as absent: "0"
// followed by "2" gives 2.0. When none is left the scale is 1.0.
TEST(DesktopScale, TheFirstUsableSourceWins) {
    struct Case {
        const char* what;
        ScaleSources sources;
        double scale;
    };
    // Each initialiser holds our override, GDK's value, Qt's value and Xft.dpi, in that order. The
    // first three are strings that must be numbers as a whole, apart from spaces around them; the
    // last is in dots per inch and is divided by 96, so 144 gives 1.5.
    const Case cases[] = {
        {"nothing given", {}, 1.0},
        {"our override", {"1.5", nullptr, nullptr, std::nullopt}, 1.5},
        {"ours before the desktop's", {"1", "2", "3", 288.0}, 1.0},
        {"GDK before Qt", {nullptr, "2", "1.25", std::nullopt}, 2.0},
        {"Qt's alone", {nullptr, nullptr, "1.25", std::nullopt}, 1.25},
        {"variables before Xft.dpi", {nullptr, nullptr, "1.5", 192.0}, 1.5},
        {"Xft.dpi alone", {nullptr, nullptr, nullptr, 192.0}, 2.0},
        {"Xft.dpi of 144", {nullptr, nullptr, nullptr, 144.0}, 1.5},
        {"an empty override is skipped", {"", "2", nullptr, std::nullopt}, 2.0},
        {"a word is skipped", {"big", nullptr, nullptr, 192.0}, 2.0},
        {"a trailing word is skipped", {"2x", nullptr, nullptr, std::nullopt}, 1.0},
        {"zero is skipped", {"0", "2", nullptr, std::nullopt}, 2.0},
        {"a negative scale is skipped", {"-2", nullptr, nullptr, std::nullopt}, 1.0},
        {"an absurd scale is skipped", {"1e9", nullptr, nullptr, std::nullopt}, 1.0},
        {"not a number is skipped", {"nan", nullptr, nullptr, std::nullopt}, 1.0},
        {"a zero Xft.dpi is skipped", {nullptr, nullptr, nullptr, 0.0}, 1.0},
        {"spaces around a number", {" 2 ", nullptr, nullptr, std::nullopt}, 2.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ChooseScale(c.sources), c.scale) << c.what;
}

// 96 pixels per inch stand for a scale of 1.0, so 1.25 gives 96 * 1.25 = 120.
TEST(DesktopScale, PixelsPerInchFollowTheScale) {
    EXPECT_EQ(platform::LogicalDpi(1.0), 96);
    EXPECT_EQ(platform::LogicalDpi(1.25), 120);
    EXPECT_EQ(platform::LogicalDpi(1.5), 144);
    EXPECT_EQ(platform::LogicalDpi(2.0), 192);
}

// The argument is a DPI, not a scale: 191 / 96 is just under 2 and still gives 1.
TEST(DesktopScale, LinesAndPicturesTakeTheWholePartOfTheScale) {
    EXPECT_EQ(platform::WholeScale(96), 1);
    EXPECT_EQ(platform::WholeScale(144), 1);
    EXPECT_EQ(platform::WholeScale(191), 1);
    EXPECT_EQ(platform::WholeScale(192), 2);
    EXPECT_EQ(platform::WholeScale(288), 3);
    EXPECT_EQ(platform::WholeScale(72), 1) << "below 1.0 a line still has a pixel";
}

// The resource name must match from its start, so "MyXft.dpi" is another resource. A missing or
// non-numeric value gives nullopt.
TEST(DesktopScale, XftDpiIsReadFromTheResourceDatabase) {
    EXPECT_EQ(platform::XftDpiOf("Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n"), 192.0);
    EXPECT_EQ(platform::XftDpiOf("Xft.dpi:\t144"), 144.0);
    EXPECT_EQ(platform::XftDpiOf("Xcursor.size:\t24\n"), std::nullopt);
    EXPECT_EQ(platform::XftDpiOf("Xft.dpi:\tlarge\n"), std::nullopt);
    EXPECT_EQ(platform::XftDpiOf("MyXft.dpi:\t192\n"), std::nullopt);
    EXPECT_EQ(platform::XftDpiOf(""), std::nullopt);
}

}  // namespace
