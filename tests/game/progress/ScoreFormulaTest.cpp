// The score is the one place where a whole number meets a glory multiplier without the
// single-precision rounding of every other scaled number: the multipliers are whole, so the
// exact product is the nearest integer. The two agree on every raw score whose products a float
// still holds exactly, which covers gold up to about three million: far beyond any run's.
#include <gtest/gtest.h>

#include "core/Rounding.h"
#include "progress/PastRun.h"
#include "protocol/RunScore.h"

namespace {

TEST(ScoreFormulaTest, AgreesWithTheScalingRuleOnEveryScoreARunCanReach) {
    constexpr int kExactInFloat = (1 << 24) / 5;
    for (int glory = 1; glory <= 3; ++glory) {
        const auto multiplier =
            static_cast<float>(vf::protocol::kGloryMultipliers[static_cast<std::size_t>(glory)]);
        for (int raw = 26; raw <= kExactInFloat; ++raw) {
            const int scored = vf::PastRun::Score(raw - 26, 0, 0, false, glory);
            if (scored != vf::RoundScaled(multiplier, raw)) {
                FAIL() << "raw " << raw << " at glory " << glory << " scores " << scored;
            }
        }
    }
}

TEST(ScoreFormulaTest, AScoreBeyondAnIntIsHeldAtTheLargestInt) {
    EXPECT_EQ(vf::PastRun::Score(INT32_MAX, 10, 9, true, 3), INT32_MAX);
}

}  // namespace
