/*
 * Checks engine::Random from two sides: the range of values its draws may give, and the
 * repeatability of its sequence through seeds, saved states and scripted results. Generators are
 * built with fixed seeds, so even the tests that rely on many draws give the same outcome on each
 * run. Sequences are compared by taking a run of integers from two generators, which also moves
 * both forward.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "engine/random/Random.h"

namespace {

struct IntRangeCase {
    int min;
    int max;
};

TEST(RandomTest, IntegerDrawsAreHalfOpenAndReachEveryValue) {
    // The upper end is excluded, so {-2, 2} must yield the four values -2 to 1, and {5, 6} just 5.
    // With at most four values to find, 2000 draws leave practically no chance of missing one.
    const std::vector<IntRangeCase> cases{{0, 3}, {-2, 2}, {5, 6}, {0, 2}};
    engine::Random r(42);
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = r.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min) << c.min << ".." << c.max;
    }
}

TEST(RandomTest, AnEmptyIntegerRangeGivesItsMinimum) {
    engine::Random r(1);
    EXPECT_EQ(r.Range(7, 7), 7);
    EXPECT_EQ(r.Range(7, 3), 7);
}

TEST(RandomTest, FloatDrawsAreClosedAtBothEnds) {
    engine::Random r(9);
    // Each starts at the opposite end of the range, so the draws pull them apart.
    float lowest = 1;
    float highest = 0;
    for (int i = 0; i < 200000; ++i) {
        const float v = r.Range(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // Even draws would put about 200 of the 200000 below 0.001 and as many above 0.999.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
}

std::vector<int> Draw(engine::Random& r, int n) {
    std::vector<int> out;
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        out.push_back(r.Range(0, 1000));
    }
    return out;
}

TEST(RandomTest, AFixedSeedReplaysTheSameSequence) {
    engine::Random a(123);
    engine::Random b(123);
    engine::Random c(124);
    const auto first = Draw(a, 50);
    EXPECT_EQ(first, Draw(b, 50));
    EXPECT_NE(first, Draw(c, 50));
    a.Seed(123);
    EXPECT_EQ(first, Draw(a, 50)) << "reseeding starts the sequence again";
}

TEST(RandomTest, ARestoredStateContinuesTheSameSequence) {
    engine::Random original(77);
    // Moves away from the seed first, so the saved state has to carry the position in the sequence
    // and not just the seed.
    Draw(original, 17);
    const auto saved = original.GetState();
    const auto continued = Draw(original, 40);

    // Seeded differently from the original, so a match can only come from SetState.
    engine::Random restored(0);
    restored.SetState(saved);
    EXPECT_EQ(Draw(restored, 40), continued);
}

TEST(RandomTest, NonNegativeDrawsStayBelowTheLargestInteger) {
    engine::Random r(5);
    for (int i = 0; i < 1000; ++i) {
        const int v = r.NextNonNegative();
        ASSERT_GE(v, 0);
        ASSERT_LT(v, std::numeric_limits<int>::max());
    }
}

TEST(RandomTest, ScriptedResultsComeFirstAndLeaveTheStreamWhereItWas) {
    engine::Random scripted(31);
    engine::Random plain(31);
    // One script serves draws of different types in the order given. Each number is the result
    // itself, not a fraction to be scaled: 2 comes back as 2 from Range(0, 3).
    scripted.Script({2, 0.5, 0.25, 1234, 3});
    EXPECT_EQ(scripted.Range(0, 3), 2);
    EXPECT_EQ(scripted.Range(0.0f, 1.0f), 0.5f);
    EXPECT_EQ(scripted.NextDouble(), 0.25);
    EXPECT_EQ(scripted.NextNonNegative(), 1234);
    EXPECT_EQ(scripted.ScriptedLeft(), 1u);
    EXPECT_EQ(scripted.Below(4), 3u);
    EXPECT_EQ(scripted.ScriptedLeft(), 0u);
    EXPECT_EQ(Draw(scripted, 20), Draw(plain, 20)) << "the seeded stream resumes untouched";
}

TEST(RandomTest, AScriptedResultOutsideTheAskedRangeIsRefused) {
    const struct {
        double result;
        // The first and last cases ask for the excluded upper end itself; the middle one lies
        // below the minimum.
        int min, max;
    } cases[] = {{3, 0, 3}, {-1, 0, 3}, {9, 4, 9}};
    for (const auto& c : cases) {
        engine::Random r(1);
        r.Script({c.result});
        EXPECT_THROW(r.Range(c.min, c.max), std::out_of_range) << c.result;
    }
    engine::Random r(1);
    r.Script({1.5});
    EXPECT_THROW(r.Range(0.0f, 1.0f), std::out_of_range);
    r.Script({7});
    EXPECT_EQ(r.Range(7, 7), 7) << "an empty range draws nothing";
    // The count of one is the 7 just scripted, so the refused 1.5 is no longer queued.
    EXPECT_EQ(r.ScriptedLeft(), 1u);
}

}  // namespace
