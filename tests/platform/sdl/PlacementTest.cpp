#include "platform/sdl/Placement.h"

#include <gtest/gtest.h>

namespace {

void ExpectNear(engine::Vec2 actual, engine::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

TEST(Placement, ACounterClockwiseTurnLiftsTheRightEdgeUpTheScreen) {
    const auto turned = vf::Placement::Of({100, 100}, 90, 0);
    // The screen's y points down, so "up" is a smaller y.
    ExpectNear(turned.Apply({10, 0}), {100, 90});
    ExpectNear(turned.Apply({0, 10}), {110, 100});
    EXPECT_FLOAT_EQ(turned.clockwiseDegrees, -90);
}

TEST(Placement, SpinSquashesOnlyAcross) {
    const auto half = vf::Placement::Of({0, 0}, 0, 60);
    EXPECT_NEAR(half.squash, 0.5f, 1e-6);
    ExpectNear(half.Apply({10, 10}), {5, 10});
    // Past a quarter turn the back shows at the same width, never a negative one.
    EXPECT_NEAR(vf::Placement::Of({0, 0}, 0, 120).squash, 0.5f, 1e-6);
    EXPECT_NEAR(vf::Placement::Of({0, 0}, 0, 90).squash, 0, 1e-6);
}

}  // namespace
