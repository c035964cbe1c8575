/*
 * Generates floors over many seeds and checks rules that must hold whatever the dice did: tiles
 * stay inside the grid, monsters stand clear of walls and doors, and the hero can walk to what
 * matters. The fixture holds the checks, and each test calls Generate first, because they read the
 * level, the scene and the generator's rooms left by the latest floor. Ordinary floors are swept
 * by index; the tutorial floor has a test of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/Altars.h"
#include "dungeon/FloorReach.h"
#include "dungeon/FloorTables.h"
#include "game/dungeon/FloorFixture.h"

namespace vf {
namespace {

constexpr int kSeedsPerFloor = 200;
constexpr int kTutorialSeeds = 50;

// Generates many floors of every index and checks what must hold on each of them.
class FloorSweepTest : public ::testing::Test, public testing_support::FloorFixture {
  protected:
    FloorGeneration& generator = FloorGeneration::Instance();

    std::string Where(int seed, int floor) const {
        return "seed " + std::to_string(seed) + " floor " + std::to_string(floor);
    }

    // The room a cell lies in, when it lies in one.
    const Room* RoomOf(GridPos cell) const {
        for (const Room& room : generator.rooms()) {
            if (room.Covers(cell)) {
                return &room;
            }
        }
        return nullptr;
    }

    // An ASSERT in this helper leaves only the helper, so the caller has to ask for fatal failures
    // itself if it wants to stop.
    void CheckEverythingInsideTheGrid(const std::string& where) {
        for (const auto& layer : scene.Tiles().Layers()) {
            const engine::CellArea area = layer->UsedArea();
            // Fog and dimming are the lighting's, over its whole square; a new floor arrives
            // fogged all over.
            if (area.Empty() || layer->Tag() == FloorLayers::FogOfWarTag ||
                layer->Tag() == FloorLayers::CurrentVisionTag) {
                continue;
            }
            // The grid runs from -21 to 21 on both axes, 43 cells a side, and the reach checks use
            // the same 21.
            ASSERT_GE(area.min.x, -21) << where << " " << layer->Tag();
            ASSERT_GE(area.min.y, -21) << where << " " << layer->Tag();
            ASSERT_LE(area.max.x, 21) << where << " " << layer->Tag();
            ASSERT_LE(area.max.y, 21) << where << " " << layer->Tag();
        }
    }

    void CheckGroups(const std::string& where) {
        level.Encounters().ForEach([&](GridPos p, const std::shared_ptr<Encounter>& e) {
            ASSERT_EQ(e->OrigLocation, p) << where;
            ASSERT_EQ(TypeAt(p), FunctionalType::None) << where;
            ASSERT_FALSE(generator.isAdjacentToDoor(p)) << where << " " << p.x << "," << p.y;
            const Room* room = RoomOf(p);
            ASSERT_NE(room, nullptr) << where << " " << p.x << "," << p.y;
            // A room's far edge is bottomLeft plus its size, inclusive. With x = 0 and width 5 the
            // ring is at 0 and 5, which leaves columns 1 to 4 for monsters.
            const bool outerRing =
                p.x == room->bottomLeft.x || p.x == room->bottomLeft.x + room->width ||
                p.y == room->bottomLeft.y || p.y == room->bottomLeft.y + room->height;
            ASSERT_FALSE(outerRing) << where;
            // The set holds weak references, so the entry must still resolve, and to this very
            // encounter rather than to another of its group.
            const auto* shared = e->encounterSet->Find(p);
            ASSERT_NE(shared, nullptr) << where;
            ASSERT_EQ(shared->lock(), e) << where;
            ASSERT_NE(e->FloorObject, nullptr) << where;
        });
    }

    void CheckReachable(int expectedExits, const std::string& where) {
        // Walks out from the hero's cell once; the exit and monster checks below both use the
        // result.
        const auto reach = FloorReach::From(Functional(), level.heroCell, 21);
        int exits = 0;
        for (int x = -21; x <= 21; ++x) {
            for (int y = -21; y <= 21; ++y) {
                if (TypeAt({x, y}) == FunctionalType::Exit) {
                    ++exits;
                    ASSERT_TRUE(reach.contains({x, y})) << where;
                }
            }
        }
        // Catches missing and surplus exits alike, since the loop above would pass on a floor that
        // has none.
        ASSERT_EQ(exits, expectedExits) << where;
        // Every monster can be reached: the final figure counts only once all others are gone.
        level.Encounters().ForEach([&](GridPos p, const std::shared_ptr<Encounter>&) {
            ASSERT_TRUE(reach.contains(p)) << where << " monster at " << p.x << "," << p.y;
        });
    }

    void CheckChestsAndWares(int floor, const std::string& where) {
        if (FloorTables::isFinalLevel(floor)) {
            ASSERT_TRUE(level.Treasures().empty()) << where;
        }
        // Floor 3 gives 5 to 10 gold pieces as an ordinary floor, and a boss floor adds 10 to both
        // bounds. The upper bound is exclusive.
        const int bonus = floor + (FloorTables::isBossLevel(floor) ? 10 : 0);
        level.Treasures().ForEach([&](GridPos p, const Treasure& t) {
            ASSERT_NE(t.cards[0], t.cards[1]) << where;
            ASSERT_GE(t.goldPieces, 2 + bonus) << where;
            ASSERT_LT(t.goldPieces, 8 + bonus) << where;
            ASSERT_EQ(TypeAt(p), FunctionalType::Treasure) << where;
        });
        if (FloorTables::levelHasShopkeeper(floor)) {
            std::set<std::string> wares;
            level.Buyables().ForEach([&](GridPos p, const std::string& card) {
                wares.insert(card);
                ASSERT_TRUE(generator.shopkeeperRoom()->Covers(p)) << where;
            });
            // Twelve distinct names together with twelve entries mean that no card is on sale
            // twice.
            ASSERT_EQ(wares.size(), 12u) << where;
            ASSERT_EQ(level.Buyables().size(), 12u) << where;
        }
    }
};

// One floor index per case, so the sweep runs in parallel.
class FloorIndexSweepTest : public FloorSweepTest, public ::testing::WithParamInterface<int> {};

TEST_P(FloorIndexSweepTest, EveryFloorOfManySeedsKeepsItsPromises) {
    const int floor = GetParam();
    for (int seed = 0; seed < kSeedsPerFloor; ++seed) {
        // The altars are a shared instance that outlives a floor, so they are reset to keep one
        // seed from influencing the next.
        Altars::ResetInstance();
        const std::string where = Where(seed, floor);
        // Messages name the loop's seed, not the generator's: seed 1 on floor 3 is generated from
        // 7922. The third flag alternates, so both of its settings are swept.
        Generate(seed * 7919 + floor, FloorRequest{floor, false, seed % 2 == 0, true});
        CheckEverythingInsideTheGrid(where);
        CheckGroups(where);
        CheckReachable(FloorTables::isFinalLevel(floor) ? 0 : 1, where);
        CheckChestsAndWares(floor, where);
        // Stops at the first broken floor instead of repeating the failure for the remaining
        // seeds.
        if (HasFatalFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllFloors, FloorIndexSweepTest,
                         ::testing::Range(0, FloorTables::FloorCount));

TEST_F(FloorSweepTest, EveryTutorialFloorCanBeWalkedThrough) {
    for (int seed = 0; seed < kTutorialSeeds; ++seed) {
        const std::string where = Where(seed, 0) + " tutorial";
        Generate(seed, FloorRequest{0, true, false, true});
        ASSERT_EQ(generator.rooms().size(), 7u) << where;
        CheckEverythingInsideTheGrid(where);
        CheckGroups(where);
        // The tutorial floor has no exit cell, hence 0. Chests and signs are checked for reach
        // below, which the ordinary sweep does not do.
        CheckReachable(0, where);
        const auto reach = FloorReach::From(Functional(), level.heroCell, 21);
        level.Treasures().ForEach(
            [&](GridPos p, const Treasure&) { ASSERT_TRUE(reach.contains(p)) << where; });
        level.Signs().ForEach(
            [&](GridPos p, const std::string&) { ASSERT_TRUE(reach.contains(p)) << where; });
    }
}

}  // namespace
}  // namespace vf
