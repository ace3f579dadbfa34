#include "platform/windows/wv2_window_placement.hpp"

#include <gtest/gtest.h>

namespace zintaro::platform::webview2 {
namespace {

TEST(WindowPlacement, LogicalPixelsFollowTheMonitorsScale) {
  EXPECT_EQ(scaled(1024, 96), 1024);
  EXPECT_EQ(scaled(1024, 144), 1536);  // 150 %
  EXPECT_EQ(scaled(720, 120), 900);    // 125 %
  EXPECT_EQ(scaled(733, 120), 916);    // 916.25, rounded
  EXPECT_EQ(scaled(1, 168), 2);        // 1.75, rounded up
}

TEST(WindowPlacement, CentresInTheWorkAreaAndShrinksToFitIt) {
  // A task bar on the left: the work area does not start at 0.
  const Box area{48, 0, 1872, 1040};
  EXPECT_EQ(centred_in(area, 1040, 759), (Box{464, 140, 1040, 759}));
  EXPECT_EQ(centred_in(area, 2000, 759), (Box{48, 140, 1872, 759}));
  EXPECT_EQ(centred_in(area, 1040, 1200), (Box{464, 0, 1040, 1040}));
  // A monitor left of and above the primary one has negative coordinates.
  EXPECT_EQ(centred_in({-1280, -1024, 1280, 984}, 1040, 759), (Box{-1160, -912, 1040, 759}));
}

}  // namespace
}  // namespace zintaro::platform::webview2
