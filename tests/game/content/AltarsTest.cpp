/*
 * Checks the altar registry: its fixed table, the shuffled list it deals from, and how that list
 * is refilled. NextAltar takes altars off the remaining list until it is empty, then shuffles a
 * new round. The order depends on the clock's reading when the registry is created, so a test that
 * wants a known order sets the clock first and then calls ResetInstance.
 */
#include "content/Altars.h"

#include <gtest/gtest.h>

#include <set>

#include "support/TestWorld.h"

namespace vf {
namespace {

// Inheriting the world, instead of holding it as a member, lets the tests use timeSource, engine
// and Logged directly.
class AltarsTest : public ::testing::Test, public testing_support::TestWorld {};

TEST_F(AltarsTest, HoldsTheTwelveAltarsInTableOrder) {
    const auto& all = Altars::Instance().ByName();
    ASSERT_EQ(all.size(), 12u);
    EXPECT_EQ(all.front()->altarName, "Uncharted Oasis");
    EXPECT_EQ(all.front()->filename, "Altars/Altar");
    EXPECT_EQ(all[11]->altarName, "Well Well Well");
    EXPECT_EQ(all[11]->filename, "Altars/Altar 11");
    EXPECT_EQ(all[8]->altarDescription,
              "Gain 2 maximum energy.\n\nYou can no longer stun, burn, poison, or weaken enemies.");
    // Find hands out the same altar object the table holds, so a change made through one is seen
    // through the other.
    EXPECT_EQ(Altars::Instance().Find("Cemetery"), all[6]);
    EXPECT_EQ(Altars::Instance().Find("Nowhere"), nullptr);
}

TEST_F(AltarsTest, DealsEveryAltarOnceBeforeShufflingAgain) {
    auto& altars = Altars::Instance();
    std::set<std::string> dealt;
    for (int i = 0; i < 12; ++i) {
        auto altar = altars.NextAltar();
        EXPECT_FALSE(altar->hasBeenWorshipped);
        dealt.insert(altar->altarName);
    }
    // A repeated altar would leave the set smaller than twelve. No message may be logged yet, as
    // the reshuffle waits for the thirteenth request.
    EXPECT_EQ(dealt.size(), 12u);
    EXPECT_FALSE(Logged(engine::LogLevel::Error, "Out of altars"));
    // One altar is marked as used so that the second round can show the flag coming back cleared.
    altars.ByName()[3]->hasBeenWorshipped = true;
    std::set<std::string> again;
    for (int i = 0; i < 12; ++i) {
        auto altar = altars.NextAltar();
        EXPECT_FALSE(altar->hasBeenWorshipped);
        again.insert(altar->altarName);
    }
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Out of altars. Shuffling list again."));
    EXPECT_EQ(again.size(), 12u);
}

TEST_F(AltarsTest, ShuffleFollowsItsOwnGeneratorSeededFromTheClock) {
    // The registry's generator starts from the clock's reading and nothing else.
    timeSource->Set(555);
    Altars::ResetInstance();
    // This has to be a copy, because ResetInstance replaces the registry that owns the list.
    const auto first = Altars::Instance().remainingAltars();
    // Reseeding the global generator between the two shuffles would change the second order if the
    // shuffle drew from it.
    engine->GlobalRandom().Seed(1);
    timeSource->Set(555);
    Altars::ResetInstance();
    const auto& second = Altars::Instance().remainingAltars();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i]->altarName, second[i]->altarName);
    }
    // The same reading replays the shuffle: for i, swap with an index in [i, n).
    engine::Random rnd(555);
    std::vector<std::string> expected;
    for (const auto& altar : Altars::Instance().ByName()) {
        expected.push_back(altar->altarName);
    }
    // Range leaves out its upper bound, so the last step can only swap index 11 with itself. The
    // same sequence of draws is needed to arrive at the same order.
    for (int i = 0; i < 12; ++i) {
        std::swap(expected[i], expected[rnd.Range(i, 12)]);
    }
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(second[i]->altarName, expected[i]);
    }
    // Altars are dealt from the back of the list.
    EXPECT_EQ(Altars::Instance().NextAltar()->altarName, expected.back());
}

TEST_F(AltarsTest, ResetInstanceStartsAFreshRegistry) {
    Altars::Instance().NextAltar();
    EXPECT_EQ(Altars::Instance().remainingAltars().size(), 11u);
    Altars::ResetInstance();
    EXPECT_EQ(Altars::Instance().remainingAltars().size(), 12u);
}

}  // namespace
}  // namespace vf
