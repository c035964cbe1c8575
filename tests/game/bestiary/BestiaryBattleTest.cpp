// Bestiary kinds in the real battle: every group of every floor fought to its end by a scripted
// player, and the Yellow Knight's hasted turns.
#include <gtest/gtest.h>

#include "content/CreatureNames.h"
#include "dungeon/WanderingMonsters.h"
#include "game/combat/BattleFixture.h"

namespace {

namespace N = vf::CreatureNames;

// The battle arena with a player who cannot die and sweeps the whole field with every card.
class BestiaryBattleTest : public testing_support::BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        AddCard("Sweep", std::make_shared<testing_support::FixtureStrike>(20, true), 1);
        UseDeck(std::vector<std::string>(8, "Sweep"));
    }

    // Fights the members of a group at their spawn levels on this floor.
    void FightGroup(const vf::MonsterSpawnInfo& group, int floor) {
        auto& manager = vf::World::Current().Instance<vf::GameManager>();
        manager.CurrentGameState->CurrentFloor = floor;
        auto& hero = vf::Player::GetInstance();
        hero.maxHealth = hero.health = 1'000'000;
        hero.maxEnergy = 3;
        std::vector<vf::BattleFoe> foes;
        for (const auto& member : vf::WanderingMonsters::SpawnMonstersFromInfo(group, floor)) {
            foes.push_back({member->EnemyName, member->level});
        }
        ASSERT_TRUE(e.Scenes().Load(vf::BattleArenaScene::SceneName));
        arena = static_cast<vf::BattleArenaScene*>(e.CurrentScene());
        battle = &arena->Battle();
        arena->Fight(foes);
    }
    // The hand slot to play next: a Sweep when one is affordable, else the cheapest card that
    // is (forced cards must be played to be got rid of); -1 when nothing is.
    int NextPlay() const {
        int pick = -1;
        for (int slot = 0; slot < 4; ++slot) {
            const auto& card = battle->State().playerHand[static_cast<std::size_t>(slot)];
            if (!card || card->energyCost() > battle->State().energyLeft) {
                continue;
            }
            if (card->name == "Sweep") {
                return slot;
            }
            const auto& best =
                battle->State().playerHand[static_cast<std::size_t>(std::max(pick, 0))];
            if (pick < 0 || card->energyCost() < best->energyCost()) {
                pick = slot;
            }
        }
        return pick;
    }
    // Plays cards at the first creature standing while any is affordable, then ends the turn.
    void PlayerTurn() {
        for (int plays = 0; plays < 10 && !battle->Creatures().empty(); ++plays) {
            const int slot = NextPlay();
            if (slot < 0) {
                break;
            }
            PlayOn(slot, battle->SlotOf(*battle->Creatures().front()));
            e.Advance(0.5);
        }
        if (!battle->Creatures().empty()) {
            EndTurnAndWait();
        }
    }
    // Lets the creatures act for a few turns, then sweeps until the field is empty and taps
    // for the victory; the number of turns taken.
    int FightToTheEnd() {
        constexpr int idleTurns = 4;
        int turns = 0;
        for (; turns < idleTurns && !battle->Creatures().empty(); ++turns) {
            EndTurnAndWait();
        }
        for (; turns < 200 && !battle->Creatures().empty(); ++turns) {
            PlayerTurn();
        }
        e.Advance(3);
        TapClock();
        e.Advance(1);
        return turns;
    }
};

TEST_F(BestiaryBattleTest, EveryGroupOfEveryFloorIsFoughtToItsEnd) {
    auto table = vf::WanderingMonsters::Instance().encounters;
    table[9].push_back(vf::WanderingMonsters::finalFinalBoss());
    int groups = 0;
    for (const auto& [floor, list] : table) {
        for (const auto& group : list) {
            FightGroup(group, floor);
            const int turns = FightToTheEnd();
            EXPECT_LT(turns, 200) << "floor " << floor << ": " << group.Name;
            EXPECT_EQ(arena->Outcome(), "won") << "floor " << floor << ": " << group.Name;
            groups += 1;
        }
    }
    EXPECT_EQ(groups, 41);
    EXPECT_FALSE(t.Logged(engine::LogLevel::Exception, ""));
}

TEST_F(BestiaryBattleTest, TheYellowKnightActsTwiceEachEnemyTurn) {
    FightGroup(vf::MonsterSpawnInfo(N::YellowKnight, 1, 1, 25), 9);
    TapClock();
    std::vector<std::string> announcements;
    std::string shown;
    for (int i = 0; i < 2000 && !battle->State().isPlayersTurn; ++i) {
        e.Step(engine::FixedStep);
        if (Message() != shown) {
            shown = Message();
            if (shown.rfind("Yellow Knight uses...\n", 0) == 0) {
                announcements.push_back(shown);
            }
        }
    }
    ASSERT_EQ(announcements.size(), 2u);
    EXPECT_NE(announcements[0], announcements[1]) << "two different actions of one bag cycle";
}

}  // namespace
