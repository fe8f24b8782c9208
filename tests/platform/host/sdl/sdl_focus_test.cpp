// Focus bookkeeping: a popup's short hold of the keyboard never reaches the
// platform as activation, and the keyboard goes back where it belongs.
#include <gtest/gtest.h>

#include "platform/host/sdl/sdl_focus.h"

namespace {

using host::SurfaceKind;
using host::sdl::FocusTracker;

constexpr host::SurfaceId kDialog = 1;
constexpr host::SurfaceId kBrowse = 2;
constexpr host::SurfaceId kTip = 3;

std::vector<std::pair<host::SurfaceId, bool>> Reported(const FocusTracker::Outcome& outcome) {
    std::vector<std::pair<host::SurfaceId, bool>> pairs;
    for (const auto& change : outcome.report) pairs.emplace_back(change.surface, change.active);
    return pairs;
}

using Pairs = std::vector<std::pair<host::SurfaceId, bool>>;

TEST(SdlFocus, WindowsActivateAndDeactivateInOrder) {
    FocusTracker focus;
    EXPECT_EQ(Reported(focus.Gained(kDialog, SurfaceKind::Window)), (Pairs{{kDialog, true}}));
    EXPECT_TRUE(Reported(focus.Gained(kDialog, SurfaceKind::Window)).empty());
    // The browse dialog takes the keyboard before SDL reports the loss.
    EXPECT_EQ(Reported(focus.Gained(kBrowse, SurfaceKind::Window)), (Pairs{{kDialog, false}, {kBrowse, true}}));
    EXPECT_TRUE(Reported(focus.Lost(kDialog, SurfaceKind::Window, SurfaceKind::Window, 0)).empty());
    // The loss to another program is told once its hold has ended.
    EXPECT_TRUE(Reported(focus.Lost(kBrowse, SurfaceKind::Window, std::nullopt, 1000)).empty());
    EXPECT_EQ(focus.HoldEnds(), 1000 + FocusTracker::kLossHoldMs);
    EXPECT_TRUE(Reported(focus.Settle(1000 + FocusTracker::kLossHoldMs - 1)).empty());
    EXPECT_EQ(Reported(focus.Settle(1000 + FocusTracker::kLossHoldMs)), (Pairs{{kBrowse, false}}));
    EXPECT_FALSE(focus.HoldEnds());
    EXPECT_EQ(focus.Active(), 0u);
    EXPECT_EQ(focus.Owner(), kBrowse);
}

TEST(SdlFocus, APopupsDetourIsSilentAndTheKeyboardGoesBack) {
    FocusTracker focus;
    focus.Gained(kDialog, SurfaceKind::Window);
    // Showing the tip: the dialog loses the keyboard to it, then gets it back.
    auto lost = focus.Lost(kDialog, SurfaceKind::Window, SurfaceKind::Popup, 0);
    EXPECT_TRUE(lost.report.empty());
    EXPECT_EQ(lost.refocus, kDialog);
    auto tipGained = focus.Gained(kTip, SurfaceKind::Popup);
    EXPECT_TRUE(tipGained.report.empty());
    EXPECT_EQ(tipGained.refocus, kDialog);
    EXPECT_TRUE(focus.Lost(kTip, SurfaceKind::Popup, SurfaceKind::Window, 0).report.empty());
    EXPECT_TRUE(focus.Gained(kDialog, SurfaceKind::Window).report.empty());
    EXPECT_EQ(focus.Active(), kDialog);
}

TEST(SdlFocus, APopupGainingWithNoActiveWindowReturnsTheKeyboardToTheLastOne) {
    FocusTracker focus;
    EXPECT_EQ(focus.Gained(kTip, SurfaceKind::Popup).refocus, 0u);  // Nothing to give it back to.
    focus.Gained(kDialog, SurfaceKind::Window);
    focus.Lost(kDialog, SurfaceKind::Window, std::nullopt, 0);
    focus.Settle(FocusTracker::kLossHoldMs);
    EXPECT_EQ(focus.Gained(kTip, SurfaceKind::Popup).refocus, kDialog);
    focus.Forget(kDialog);
    EXPECT_EQ(focus.Owner(), 0u);
}

// A window manager re-focusing the window after the browse dialog went takes
// the keyboard to its own window for a moment: that is no loss at all. A
// gain by another of our windows during the hold tells the change at once.
TEST(SdlFocus, ALossRegainedWithinItsHoldIsNeverTold) {
    FocusTracker focus;
    focus.Gained(kDialog, SurfaceKind::Window);
    EXPECT_TRUE(Reported(focus.Lost(kDialog, SurfaceKind::Window, std::nullopt, 500)).empty());
    EXPECT_TRUE(Reported(focus.Gained(kDialog, SurfaceKind::Window)).empty());
    EXPECT_FALSE(focus.HoldEnds());
    EXPECT_TRUE(Reported(focus.Settle(10000)).empty());
    EXPECT_EQ(focus.Active(), kDialog);

    focus.Lost(kDialog, SurfaceKind::Window, std::nullopt, 20000);
    EXPECT_EQ(Reported(focus.Gained(kBrowse, SurfaceKind::Window)), (Pairs{{kDialog, false}, {kBrowse, true}}));
    EXPECT_TRUE(Reported(focus.Settle(30000)).empty());
    EXPECT_EQ(focus.Active(), kBrowse);
}

}  // namespace
