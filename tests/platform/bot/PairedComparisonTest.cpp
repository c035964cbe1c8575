/*
 * These tests check the statistics used to compare two policies on the same seeds: an interval for
 * a share of wins, an exact two-sided sign test, and the pairing of two lists of run records.
 * PairedComparison::Of matches runs by seed and sorts each pair by who won; McNemarP then looks
 * only at pairs that one side alone won. Expected values are worked out by hand from the formulas.
 */
#include "platform/bot/PairedComparison.h"

#include <gtest/gtest.h>

namespace {

using vf::bot::PairedComparison;
using vf::bot::Proportion;
using vf::bot::RunRecord;

// With no wins in 10 the upper end is z² / (n + z²) = 3.8415 / 13.8415 = 0.2775 for z = 1.96. Ten
// wins in 10 mirror it: 1 - 0.2775 = 0.7225.
TEST(PairedComparisonTest, WilsonIntervalsOnKnownCounts) {
    struct Case {
        Proportion wins;
        double low, high;
    };
    // Figures from the closed form, to four places.
    const Case cases[] = {
        {{0, 10}, 0.0, 0.2775},
        {{5, 10}, 0.2366, 0.7634},
        {{10, 10}, 0.7225, 1.0},
        {{250, 1000}, 0.2242, 0.2777},
    };
    for (const auto& c : cases) {
        const auto [low, high] = c.wins.Interval95();
        EXPECT_NEAR(low, c.low, 1e-4) << c.wins.successes << "/" << c.wins.trials;
        EXPECT_NEAR(high, c.high, 1e-4) << c.wins.successes << "/" << c.wins.trials;
    }
    // No trials tell nothing, so the interval is the whole range and not a division by zero.
    EXPECT_EQ(Proportion{}.Interval95(), std::make_pair(0.0, 1.0));
}

TEST(PairedComparisonTest, ExactSignTestOnKnownSplits) {
    EXPECT_DOUBLE_EQ(vf::bot::SignTestP(0, 0), 1.0);
    // Two-sided: twice the chance of 0 in 5 fair tosses, 2 × 1/32.
    EXPECT_NEAR(vf::bot::SignTestP(0, 5), 2.0 / 32, 1e-12);
    EXPECT_NEAR(vf::bot::SignTestP(1, 10), 2.0 * 11 / 1024, 1e-12);
    // The test is symmetric, so 9 of 10 gives the same value as 1 of 10.
    EXPECT_NEAR(vf::bot::SignTestP(9, 10), 2.0 * 11 / 1024, 1e-12);
    // Twice the tail would be 2 × 638 / 1024, more than 1, so the result has to be capped.
    EXPECT_DOUBLE_EQ(vf::bot::SignTestP(5, 10), 1.0);
    // Large counts stay finite: 400 of 1,000 is far beyond chance.
    EXPECT_LT(vf::bot::SignTestP(400, 1000), 1e-9);
    // The value is tiny but must not underflow to zero.
    EXPECT_GT(vf::bot::SignTestP(400, 1000), 0.0);
}

TEST(PairedComparisonTest, McNemarLooksAtTheDiscordantPairsOfTheSameSeeds) {
    // Seeds 0-19: the second policy wins 12 runs the first loses, the first 2 the second loses,
    // both win 3; seed 19 was played by the first policy only and is left out.
    std::vector<RunRecord> first, second;
    for (int seed = 0; seed < 20; ++seed) {
        RunRecord a, b;
        a.seed = b.seed = static_cast<std::uint64_t>(seed);
        a.outcome = b.outcome = "died";
        a.floor = b.floor = 3;
        if (seed < 12) {
            b.outcome = "won";
            b.floor = 10;
        } else if (seed < 14) {
            a.outcome = "won";
            a.floor = 10;
        } else if (seed < 17) {
            // The floors stay equal here, so these pairs count as deeper for neither side.
            a.outcome = b.outcome = "won";
        }
        if (seed == 19) {
            // Seed 19 is now only in the first list and 99 only in the second, so neither forms a
            // pair.
            b.seed = 99;
        }
        first.push_back(a);
        second.push_back(b);
    }
    const auto pairs = PairedComparison::Of(first, second);
    EXPECT_EQ(pairs.Pairs(), 19);
    EXPECT_EQ(pairs.onlyFirst, 2);
    EXPECT_EQ(pairs.onlySecond, 12);
    EXPECT_EQ(pairs.bothWon, 3);
    EXPECT_EQ(pairs.neither, 2);
    EXPECT_EQ(pairs.FirstWins().successes, 5);
    EXPECT_EQ(pairs.SecondWins().successes, 15);
    // 2 against 12: 2 (C(14,0) + C(14,1) + C(14,2)) / 2^14.
    EXPECT_NEAR(pairs.McNemarP(), 2.0 * (1 + 14 + 91) / 16384, 1e-12);
    EXPECT_EQ(pairs.secondDeeper, 12);
    EXPECT_EQ(pairs.firstDeeper, 2);
    const std::string text = pairs.Text("greedy", "search");
    EXPECT_NE(text.find("search wins 15 of 19"), std::string::npos) << text;
    // 2 × 106 / 16384 is 0.01294, shown to four places.
    EXPECT_NE(text.find("p = 0.0129"), std::string::npos) << text;
}

}  // namespace
