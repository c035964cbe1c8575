/*
 * Checks the run controller's rules for glory levels, rewards, save records and won battles. The
 * plain fixture gives each test a fresh TestWorld, because several tests write to shared state
 * such as the run's glory level and the player, tracker and altars instances. The battle fixture
 * connects the manager to a floor host, and its test puts grouped encounters on the level, has the
 * manager pick a group to fight, and then ends the battle.
 */
#include "run/GameManager.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "content/Altars.h"
#include "content/Player.h"
#include "core/Tracker.h"
#include "explore/LightingManager.h"
#include "game/dungeon/FloorFixture.h"
#include "run/FloorScreen.h"
#include "support/TestWorld.h"

namespace {

using vf::GameManager;
using vf::GloryLevel;

class GameManagerTest : public ::testing::Test {
  protected:
    testing_support::TestWorld env;
};

TEST_F(GameManagerTest, GloryComparisons) {
    // Both comparisons include equality, so at Two the level is at or above Two and also at or
    // below it.
    GameManager::Run().currentGloryLevel = GloryLevel::Two;
    EXPECT_TRUE(GameManager::IsAtOrAbove(GloryLevel::One));
    EXPECT_TRUE(GameManager::IsAtOrAbove(GloryLevel::Two));
    EXPECT_FALSE(GameManager::IsAtOrAbove(GloryLevel::Final));
    EXPECT_FALSE(GameManager::IsAtOrBelow(GloryLevel::One));
    EXPECT_TRUE(GameManager::IsAtOrBelow(GloryLevel::Two));
}

TEST_F(GameManagerTest, RewardsGrowWithTheFloor) {
    GameManager manager;
    EXPECT_EQ(manager.CalculateExperience(), 3) << "no run yet counts as the first floor";
    manager.CurrentGameState = std::make_shared<vf::SaveGame>();
    const struct {
        // Experience fits 3 * (floor + 1): 3 on floor 0 and 30 on floor 9. Gold is floor + 3 plus
        // a roll of 0 to 2, so floor 9 gives 12 to 14.
        int floor, experience, goldLow, goldHigh;
    } cases[] = {{0, 3, 3, 5}, {9, 30, 12, 14}};
    for (const auto& c : cases) {
        manager.CurrentGameState->CurrentFloor = c.floor;
        EXPECT_EQ(manager.CalculateExperience(), c.experience);
        std::set<int> gold;
        // The set must equal all three amounts, so there have to be enough draws that missing one
        // is practically impossible.
        for (int i = 0; i < 100; ++i) {
            gold.insert(manager.CalculateGold());
        }
        EXPECT_EQ(gold, (std::set<int>{c.goldLow, c.goldLow + 1, c.goldHigh}));
    }
}

TEST_F(GameManagerTest, GoldAddsTheLuckRollToTheFloorAndThree) {
    GameManager manager;
    manager.CurrentGameState = std::make_shared<vf::SaveGame>();
    manager.CurrentGameState->CurrentFloor = 4;
    // Scripted rolls are used up in order, one by each CalculateGold call.
    env.engine->GlobalRandom().Script({0, 2});
    EXPECT_EQ(manager.CalculateGold(), 4 + 0 + 3);
    EXPECT_EQ(manager.CalculateGold(), 4 + 2 + 3);
    env.engine->GlobalRandom().Script({3});
    EXPECT_THROW(manager.CalculateGold(), std::out_of_range) << "the luck roll stops at 2";
}

TEST_F(GameManagerTest, FloorSongsAndPlaceholder) {
    // The indices sit on both sides of a song change: 3 to 4, and 6 to 7.
    EXPECT_EQ(GameManager::FloorSongs[3], "Obsidian");
    EXPECT_EQ(GameManager::FloorSongs[4], "Advent");
    EXPECT_EQ(GameManager::FloorSongs[6], "Advent");
    EXPECT_EQ(GameManager::FloorSongs[7], "Time");
    EXPECT_EQ(GameManager::NullPlaceholder, vf::GridPos(2147483647, 2147483647));
    EXPECT_EQ(GameManager::Version().rfind("v4.5", 0), 0u);
}

TEST_F(GameManagerTest, SaveRecordReplacesOrAppendsTheCurrentFloor) {
    vf::SaveGame save;
    save.StoreCurrentFloor(nullptr);
    EXPECT_EQ(save.Floors.size(), 1u);
    save.CurrentFloor = 1;
    // HasCurrentFloor goes by the index, not by the entry's content: it turns true below although
    // the floor stored is null.
    EXPECT_FALSE(save.HasCurrentFloor());
    save.StoreCurrentFloor(nullptr);
    save.StoreCurrentFloor(nullptr);
    EXPECT_EQ(save.Floors.size(), 2u) << "storing floor 1 again replaces it";
    EXPECT_TRUE(save.HasCurrentFloor());

    // Set before AttachRunRecords, which takes the level into the save.
    GameManager::Run().currentGloryLevel = GloryLevel::Final;
    save.AttachRunRecords();
    EXPECT_EQ(save.PlayerState.get(), &vf::Player::GetInstance());
    EXPECT_EQ(save.TrackerState.get(), &vf::Tracker::GetInstance());
    EXPECT_EQ(save.AltarsState.get(), &vf::Altars::Instance());
    EXPECT_EQ(save.gloryLevel, GloryLevel::Final);
}

// A won battle takes the fought group off the floor.
class WonBattleTest : public ::testing::Test, public testing_support::FloorFixture {
  protected:
    // The manager lives in the world and outlasts host, so the destructor has to detach it.
    WonBattleTest() { manager.AttachFloor(&host); }
    ~WonBattleTest() override { manager.AttachFloor(nullptr); }

    std::shared_ptr<vf::Encounter> Place(vf::GridPos cell) {
        auto rat = std::make_shared<vf::Encounter>("Rat", cell);
        rat->encounterSet = group;
        group->Set(cell, rat);
        level.Encounters().Set(cell, rat);
        return rat;
    }

    vf::LightingManager lighting{level};
    vf::FloorScreen screen{scene.ScreenRoot(), 540, 960};
    // Built from lighting and screen, so it must stay declared after them.
    vf::FloorHost host{scene, level, lighting, screen, {}};
    GameManager& manager = world.Instance<GameManager>();
    std::shared_ptr<vf::EncounterSet> group = std::make_shared<vf::EncounterSet>();
};

// The monsters' turn goes on after a group reaches the hero, so a member may step on after the
// group was picked to fight; it was left standing on the floor, beaten, and its group's map kept
// listing the members taken away.
TEST_F(WonBattleTest, EveryFoughtMemberLeavesTheFloorFromWhereItStandsNow) {
    level.Grid().ClearAll();
    const auto first = Place({1, 1});
    const auto second = Place({2, 1});
    const auto bystander = std::make_shared<vf::Encounter>("Bat", vf::GridPos{6, 6});
    bystander->encounterSet = std::make_shared<vf::EncounterSet>();
    bystander->encounterSet->Set({6, 6}, bystander);
    level.Encounters().Set({6, 6}, bystander);
    // The group is picked while the second rat stands on {2, 1}, and only then does it step to {3,
    // 1}. Removal by the remembered cell would miss it.
    manager.SetCurrentEncounters(*group);
    level.MoveEncounter(*second, {2, 1}, {3, 1});

    manager.CurrentEncounterFinished();
    EXPECT_EQ(level.Encounters().size(), 1u) << "only the bystander stays";
    EXPECT_TRUE(level.Encounters().contains({6, 6}));
    EXPECT_TRUE(group->empty()) << "the group lists only members still on the floor";
    EXPECT_EQ(bystander->encounterSet->size(), 1u);
}

}  // namespace
