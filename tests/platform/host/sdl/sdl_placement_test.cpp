// Which reported moves are the desktop's: SDL's late echoes of the
// platform's own moves are not, any other place is.
#include <gtest/gtest.h>

#include "platform/host/sdl/sdl_placement.h"

namespace {

using host::sdl::Placement;

TEST(SdlPlacement, LateEchoesOfOwnMovesAreNotTheDesktops) {
    Placement placement({0, 0});
    placement.Asked({10, 0});
    placement.Asked({20, 0});
    placement.Asked({30, 0});
    // SDL tells of the first places after the platform has moved on.
    EXPECT_EQ(placement.Reported({10, 0}), std::nullopt);
    EXPECT_EQ(placement.Reported({30, 0}), std::nullopt);    // Skipping an echo SDL dropped.
    EXPECT_EQ(placement.Reported({20, 0}), (POINT{20, 0}));  // Behind us now: the desktop put it back there.
    EXPECT_EQ(placement.Current(), (POINT{20, 0}));
}

TEST(SdlPlacement, AWindowManagersPlaceIsReportedOnce) {
    Placement placement({100, 100});
    EXPECT_EQ(placement.Reported({100, 100}), std::nullopt);  // Where it already is.
    EXPECT_EQ(placement.Reported({104, 122}), (POINT{104, 122}));
    EXPECT_EQ(placement.Reported({104, 122}), std::nullopt);
    placement.Asked({50, 60});
    EXPECT_EQ(placement.Reported({50, 60}), std::nullopt);
    EXPECT_EQ(placement.Current(), (POINT{50, 60}));
}

}  // namespace
