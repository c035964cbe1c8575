/*
 * Checks what a floor is filled from: a table of monster groups that turns an entry into sleeping
 * monsters, and the card deck that supplies shop images and treasure. The deck is a shared
 * instance, so the second test stocks it before asking.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/PlayerCards.h"
#include "dungeon/DeckCardSource.h"
#include "dungeon/TableEncounterSource.h"
#include "support/TestWorld.h"

namespace vf {
namespace {

class FloorSourcesTest : public ::testing::Test, public testing_support::TestWorld {};

TEST_F(FloorSourcesTest, GroupsSpawnLeaderFirstAtTheFloorsLevelButNeverBelowOne) {
    // On floor 4 an offset of 2 yields level 7, while -9 would go below zero and is raised to 1.
    TableEncounterSource source({{4, {{{"Pack Leader", 1, 1, 2}, {"Pup", 2, 3, -9}}}}}, {}, {});
    EXPECT_EQ(source.GroupCount(4), 1);
    EXPECT_EQ(source.GroupCount(5), 0);
    std::set<std::size_t> sizes;
    for (int i = 0; i < 50; ++i) {
        const auto members = source.SpawnGroup(4, 0);
        sizes.insert(members.size());
        ASSERT_GE(members.size(), 3u);
        EXPECT_EQ(members[0]->EnemyName, "Pack Leader");
        EXPECT_EQ(members[0]->level, 7);
        EXPECT_EQ(members[0]->State, MonsterState::Sleeping);
        for (std::size_t m = 1; m < members.size(); ++m) {
            EXPECT_EQ(members[m]->EnemyName, "Pup");
            EXPECT_EQ(members[m]->level, 1);
        }
    }
    // One leader plus two or three pups, so both ends of the range must turn up.
    EXPECT_EQ(sizes, (std::set<std::size_t>{3, 4}));
}

TEST_F(FloorSourcesTest, DeckSourceDrawsFromThePoolAndKnowsEachShopImage) {
    auto& deck = PlayerCards::Instance();
    auto card =
        std::make_shared<PlayerCard>("Test Blade", 30, "TestBlade", "_TestBlade", 1, nullptr);
    deck.AddToLibrary(card, true);
    DeckCardSource source;
    EXPECT_EQ(source.BuyableTileName("Test Blade"), "_TestBlade");
    EXPECT_EQ(source.BuyableTileName("No Such Card"), "");
    // With a single card in the pool the random draw has one possible answer.
    deck.treasureCards = {card};
    EXPECT_EQ(source.GetRandomUnlockableCard(), "Test Blade");
}

}  // namespace
}  // namespace vf
