// The window and the page step the rules in fixed frames whatever the display's rate.
#include <gtest/gtest.h>

#include "engine/time/FixedSteps.h"

namespace {

using engine::FixedStep;
using engine::FixedSteps;

// The steps a second of displayed frames at this rate gives.
int StepsInASecondAt(int framesPerSecond) {
    FixedSteps steps;
    int total = 0;
    for (int i = 0; i < framesPerSecond; ++i) {
        total += steps.Take(engine::ToMicros(1.0 / framesPerSecond));
    }
    return total;
}

TEST(FixedStepsTest, EveryDisplayRateGivesTheSameStepsASecond) {
    const int expected = static_cast<int>(1000000 / FixedStep);
    for (const int rate : {30, 60, 90, 120, 144, 240}) {
        SCOPED_TRACE(rate);
        EXPECT_NEAR(StepsInASecondAt(rate), expected, 1);
    }
}

TEST(FixedStepsTest, AFastDisplayWaitsAFrameForTheNextStepAndAStallGivesAFewStepsOnly) {
    FixedSteps steps;
    EXPECT_EQ(steps.Take(FixedStep / 2), 0) << "half a step is owed, not run";
    EXPECT_EQ(steps.Take(FixedStep / 2), 0);
    EXPECT_EQ(steps.Take(FixedStep / 2), 1) << "the halves add up";
    EXPECT_EQ(steps.Take(engine::ToMicros(5.0)), FixedSteps::MostStepsAtOnce);
    EXPECT_EQ(steps.Take(0), 0) << "what the stall owed beyond that is dropped";
    EXPECT_EQ(steps.Take(-1000000), 0) << "a clock that went back owes nothing";
}

}  // namespace
