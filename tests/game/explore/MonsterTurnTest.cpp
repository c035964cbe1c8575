/*
 * Plays monster turns on a drawn room and checks how monsters wake, chase, give up and go home.
 * TakeMonsterTurn walks the level's encounter map in order; a sleeper that sees the hero nearby
 * becomes Aggroed together with its group, a chaser moves one cell a turn, and one that is blocked
 * or strays too far becomes Leashed and returns to sleep at home. The level reports waking and
 * reaching the hero through hooks, which the fixture records. Monsters are keyed by cell, so a
 * moved one has to be looked up at its new cell.
 */
#include "explore/MonsterTurn.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "explore/FloorUtils.h"
#include "explore/LevelStateManager.h"
#include "game/explore/ExploreFixture.h"

namespace vf {
namespace {

// An open room of 17 × 17 cells with the hero in its middle, (8, -8).
class MonsterTurnTest : public ::testing::Test, public testing_support::ExploreFixture {
  protected:
    static constexpr GridPos kHero{8, -8};

    // The room's floor runs from x = 1 to 17 and y = -1 to -17, inside a ring of wall. The hooks
    // append to lists, so a test can check the order and number of calls as well as the fact that
    // they came.
    MonsterTurnTest() {
        std::vector<std::string> rows(19, "#" + std::string(17, '.') + "#");
        rows.front() = rows.back() = std::string(19, '#');
        Draw(rows);
        level.heroCell = kHero;
        level.monsterHooks.groupReachedHero = [this](const std::shared_ptr<EncounterSet>& g) {
            reached.push_back(g);
        };
        level.monsterHooks.groupWoke = [this](GridPos cell) { woke.push_back(cell); };
    }

    // A group of monsters placed in this order; every member shares one group map.
    std::shared_ptr<EncounterSet> Group(const std::vector<std::pair<std::string, GridPos>>& members,
                                        MonsterState state = MonsterState::Sleeping) {
        // Each monster is entered under the same cell in the group's map and in the level's map,
        // and both must follow when it moves. The level's walking order is the order in which
        // monsters were placed.
        auto group = std::make_shared<EncounterSet>();
        for (const auto& [name, cell] : members) {
            auto monster = std::make_shared<Encounter>(name, cell);
            monster->State = state;
            monster->encounterSet = group;
            group->Set(cell, monster);
            level.Encounters().Set(cell, monster);
        }
        return group;
    }
    // Gives null when no monster stands on the cell, so tests check the result before using it
    // after a move.
    std::shared_ptr<Encounter> At(GridPos cell) {
        const auto* found = level.Encounters().Find(cell);
        return found ? *found : nullptr;
    }

    std::vector<std::shared_ptr<EncounterSet>> reached;
    std::vector<GridPos> woke;
};

struct WakeCase {
    const char* what;
    GridPos offset;
    bool wakes;
};

class WakeDistanceTest : public MonsterTurnTest, public ::testing::WithParamInterface<WakeCase> {};

// The limit of five cells is on the straight distance and includes the limit itself: an offset of
// (3,4) is exactly 5 away and wakes, (4,4) is about 5.66 away and does not.
TEST_P(WakeDistanceTest, SleepingMonstersInSightWakeWithinFiveCells) {
    const WakeCase& c = GetParam();
    const GridPos cell = kHero + c.offset;
    Group({{"Rat", cell}});
    level.TakeMonsterTurn();
    EXPECT_EQ(At(cell)->State == MonsterState::Aggroed, c.wakes) << c.what;
    EXPECT_EQ(woke.size(), c.wakes ? 1u : 0u);
    // A monster woken this turn moves for the first time in the next.
    EXPECT_EQ(At(cell)->OrigLocation, cell);
}

INSTANTIATE_TEST_SUITE_P(Distances, WakeDistanceTest,
                         ::testing::Values(WakeCase{"exactly 5.0 away", {3, 4}, true},
                                           WakeCase{"5.66 away", {4, 4}, false},
                                           WakeCase{"straight 5 west", {-5, 0}, true},
                                           WakeCase{"6 north", {0, 6}, false}));

TEST_F(MonsterTurnTest, WallsAndClosedDoorsHideASleeperFiveCellsAway) {
    for (int y = -16; y <= -1; ++y) {
        grid().SetType({10, y}, FunctionalType::Wall);
    }
    grid().SetType({10, -8}, FunctionalType::Door);
    level.Doors().Set({10, -8}, Door{});
    // Exactly five cells from the hero, so distance alone would wake it. Only the door on the line
    // between them makes the difference.
    Group({{"Rat", {13, -8}}});
    level.TakeMonsterTurn();
    EXPECT_EQ(At({13, -8})->State, MonsterState::Sleeping);

    level.Doors().Find({10, -8})->open = true;
    level.TakeMonsterTurn();
    EXPECT_EQ(At({13, -8})->State, MonsterState::Aggroed);
}

// The first rat is 4 cells away and wakes by itself; the second is 7 away, out of range, and wakes
// through the group. Both get a marker, but the hook is called once, with the cell of the one that
// noticed the hero.
TEST_F(MonsterTurnTest, WakingOneMemberWakesTheWholeGroupWithMarkersUntilTheNextTurn) {
    Group({{"Rat", {8, -4}}, {"Rat", {8, -15}}});
    level.TakeMonsterTurn();
    EXPECT_EQ(At({8, -4})->State, MonsterState::Aggroed);
    EXPECT_EQ(At({8, -15})->State, MonsterState::Aggroed);
    EXPECT_EQ(level.AwokenCells(), (std::vector<GridPos>{{8, -4}, {8, -15}}));
    EXPECT_EQ(woke, (std::vector<GridPos>{{8, -4}}));

    level.TakeMonsterTurn();
    EXPECT_TRUE(level.AwokenCells().empty());
}

TEST_F(MonsterTurnTest, ChasersCloseInAndTheOneBesideTheHeroStartsTheBattle) {
    const auto group = Group({{"Rat", {8, -5}}}, MonsterState::Aggroed);
    level.TakeMonsterTurn();
    ASSERT_NE(At({8, -6}), nullptr);
    EXPECT_EQ(At({8, -6})->TurnsStandingStill, 0);
    // The group's map must be rekeyed along with the level's, or later lookups through the group
    // would use the old cell.
    EXPECT_EQ(group->Entries().front().first, (GridPos{8, -6}));
    level.TakeMonsterTurn();
    ASSERT_NE(At({8, -7}), nullptr);
    // Arriving beside the hero ends the monster's move; the battle is reported on the following
    // turn, when it starts out next to the hero.
    EXPECT_TRUE(reached.empty());
    level.TakeMonsterTurn();
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_EQ(reached.front(), group);
    EXPECT_NE(At({8, -7}), nullptr) << "the monster never steps onto the hero";
}

// Both monsters already stand next to the hero. The first report must not cut the turn short, or
// the second group would be missed.
TEST_F(MonsterTurnTest, EveryGroupThatReachesTheHeroInOneTurnIsReportedInMapOrder) {
    const auto first = Group({{"Rat", {8, -7}}}, MonsterState::Aggroed);
    const auto second = Group({{"Bat", {9, -8}}}, MonsterState::Aggroed);
    level.TakeMonsterTurn();
    EXPECT_EQ(reached, (std::vector<std::shared_ptr<EncounterSet>>{first, second}));
}

// The path search lets routes cross cells with monsters, so the chaser does find a way but cannot
// take the step onto the sleeper's cell. TurnsStandingStill goes to 1, then 2, and the third
// blocked turn makes it Leashed. The sleeper is 10 cells from the hero and stays asleep.
TEST_F(MonsterTurnTest, AChaserBlockedThreeTurnsGivesUp) {
    // A sleeper stands in the chaser's only way: a corridor one cell wide.
    for (int x = 1; x <= 17; ++x) {
        for (int y = -17; y <= -1; ++y) {
            if (y != -8) {
                grid().SetType({x, y}, FunctionalType::Wall);
            }
        }
    }
    Group({{"Rock", {12, -8}}});
    Group({{"Rat", {13, -8}}}, MonsterState::Aggroed);
    level.heroCell = {2, -8};
    level.TakeMonsterTurn();
    level.TakeMonsterTurn();
    EXPECT_EQ(At({13, -8})->State, MonsterState::Aggroed);
    EXPECT_EQ(At({13, -8})->TurnsStandingStill, 2);
    level.TakeMonsterTurn();
    EXPECT_EQ(At({13, -8})->State, MonsterState::Leashed);
}

TEST_F(MonsterTurnTest, AChaserFarFromHomeTurnsBackAndSleepsOnArrival) {
    const GridPos home{8, -16};
    Group({{"Rat", home}}, MonsterState::Aggroed);
    // Holds the monster itself, because its cell changes every turn and a lookup by cell would
    // lose it.
    auto monster = At(home);
    level.heroCell = {8, -1};
    // The turn limits here and below keep the test from running forever if the expected state is
    // never reached. The hero starts 15 cells from home, so the chaser passes the 7 cell leash
    // before it can arrive.
    for (int turn = 0; turn < 8 && monster->State == MonsterState::Aggroed; ++turn) {
        level.TakeMonsterTurn();
    }
    ASSERT_EQ(monster->State, MonsterState::Leashed);
    EXPECT_GT(FloorUtils::RealDistBetween(home, level.Encounters().Entries().front().first), 7.0f);
    // Far from the hero now, so nothing wakes it on the way home.
    level.heroCell = {1, -1};
    for (int turn = 0; turn < 12 && monster->State != MonsterState::Sleeping; ++turn) {
        level.TakeMonsterTurn();
    }
    EXPECT_EQ(monster->State, MonsterState::Sleeping);
    EXPECT_EQ(level.Encounters().Entries().front().first, home);
}

TEST_F(MonsterTurnTest, TheFinalFigureWaitsBesideTheHeroWhileOthersRemain) {
    Group({{"Vellumfaller", {8, -7}}}, MonsterState::Aggroed);
    // This rat is asleep and more than 10 cells away, yet its presence on the level's map is
    // enough to hold the final figure back. Once it is removed, the next turn reports the battle.
    Group({{"Rat", {1, -16}}});
    level.TakeMonsterTurn();
    EXPECT_TRUE(reached.empty());
    EXPECT_NE(At({8, -7}), nullptr);

    level.Encounters().Remove({1, -16});
    level.TakeMonsterTurn();
    EXPECT_EQ(reached.size(), 1u);
}

TEST_F(MonsterTurnTest, AMoveTurnsTheFigureTowardsItsStep) {
    Group({{"Rat", {5, -8}}}, MonsterState::Aggroed);
    level.SpawnEncounterSprite({5, -8}, *At({5, -8}));
    level.TakeMonsterTurn();
    const auto monster = At({6, -8});
    ASSERT_NE(monster, nullptr);
    // A step towards larger x gives a horizontal scale of -1, which mirrors the figure.
    EXPECT_EQ(level.FigureOf(*monster)->scale.x, -1);
}

}  // namespace
}  // namespace vf

namespace vf {
namespace {

// Figures stand in front of the fog: a monster's figure must hide while its cell is out of the
// hero's sight, or the fog would show every sleeper on the floor.
TEST_F(MonsterTurnTest, AMonsterIsDrawnOnlyWhileTheHeroCanSeeItsCell) {
    // The offset from the hero is (8,-8), a squared distance of 128, so the cell lies inside the
    // sight radius of 12, whose square is 144, until the wall goes up.
    Group({{"Rat", {16, -16}}});
    level.SpawnEncounterSprite({16, -16}, *At({16, -16}));
    const engine::Entity* figure = level.FigureOf(*At({16, -16}));
    lighting.Clear();
    EXPECT_FALSE(figure->visible) << "nothing is in sight before the hero looks";
    lighting.UpdateLighting(kHero);
    EXPECT_TRUE(figure->visible);
    // Walled off from the hero, it goes out of sight with the next look.
    for (int y = -17; y <= -1; ++y) {
        grid().SetType({12, y}, FunctionalType::Wall);
    }
    // Placing the wall changes nothing by itself; figures are shown or hidden when the lighting is
    // updated.
    lighting.UpdateLighting(kHero);
    EXPECT_FALSE(figure->visible);
}

}  // namespace
}  // namespace vf
