/*
 * Pins how random streams are seeded. MixSeed turns a run seed, a label and an index into one
 * 64-bit seed; SeedFor returns that mix when the engine holds a run seed and a clock reading when
 * it does not. The engine tests run on a TestEngine with a set clock, so both paths give
 * predictable numbers.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/random/SeedMixing.h"
#include "support/TestEngine.h"

namespace {

using engine::MixSeed;

// Recorded runs are replayed from their run seed, so these values may never change.
TEST(SeedStreamsTest, TheMixingFunctionIsPinned) {
    EXPECT_EQ(MixSeed(42, "floor", 0), 0x4f411c0ed6efb3dfULL);
    EXPECT_EQ(MixSeed(42, "floor", 3), 0x93e5b23b131c8188ULL);
    EXPECT_EQ(MixSeed(7, "deck"), 0x3534419c670032f6ULL);
}

TEST(SeedStreamsTest, RunSeedLabelAndIndexEachGiveTheirOwnSeed) {
    std::set<std::uint64_t> seeds;
    for (const std::uint64_t run : {0ULL, 1ULL, 42ULL}) {
        for (const char* label : {"floor", "deck", "altars"}) {
            for (std::uint64_t index = 0; index < 10; ++index) {
                seeds.insert(MixSeed(run, label, index));
            }
        }
    }
    // The set drops duplicates, so a single collision among the 90 combinations would leave it
    // smaller than 90.
    EXPECT_EQ(seeds.size(), 3u * 3u * 10u);
}

TEST(SeedStreamsTest, WithoutARunSeedStreamsAreSeededFromTheClock) {
    testing_support::TestEngine t(5'000);
    const auto first = t.engine->SeedFor("floor", 2);
    EXPECT_EQ(t.engine->SeedFor("floor", 2), first + 1) << "each reading moves the fixed clock";
    // After Set the next reading is exactly 77, and the label has no say in the seed.
    t.timeSource->Set(77);
    EXPECT_EQ(t.engine->SeedFor("deck"), 77u);
}

TEST(SeedStreamsTest, WithARunSeedClockReadingsChangeNoStreamSeed) {
    testing_support::TestEngine quiet(5'000, 9);
    testing_support::TestEngine busy(5'000, 9);
    // These readings put the busy clock five steps ahead, so a seed still taken from the clock
    // would differ between the two engines below.
    for (int i = 0; i < 5; ++i) {
        busy.engine->Time().NowMillis();
    }
    for (std::uint64_t floor = 0; floor < 10; ++floor) {
        EXPECT_EQ(busy.engine->SeedFor("floor", floor), quiet.engine->SeedFor("floor", floor));
        EXPECT_EQ(busy.engine->SeedFor("floor", floor), MixSeed(9, "floor", floor));
    }
    EXPECT_EQ(busy.engine->GlobalRandom().GetState(), quiet.engine->GlobalRandom().GetState());
}

TEST(SeedStreamsTest, CosmeticDrawsLeaveTheGlobalGeneratorAlone) {
    testing_support::TestEngine t;
    const auto before = t.engine->GlobalRandom().GetState();
    for (int i = 0; i < 10; ++i) {
        t.engine->CosmeticRandom().Range(0, 5);
    }
    EXPECT_EQ(t.engine->GlobalRandom().GetState(), before);
    EXPECT_NE(t.engine->CosmeticRandom().GetState(), before) << "two streams, not one";
}

}  // namespace
