/*
 * Checks what the hero sees and remembers. The grid keeps two states per cell: dimming, lifted
 * while a cell is in sight, and fog, lifted once it has been explored. UpdateLighting casts lines
 * from the hero's cell, stops them at walls and closed doors, and dims again what the previous
 * look had lit. LineOfSight answers a question about one line but changes the same state, so the
 * order of calls matters in these tests.
 */
#include "explore/LightingManager.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "dungeon/TileCatalogue.h"
#include "game/explore/ExploreFixture.h"

namespace vf {
namespace {

// An open hall of floor around the origin with the rest of the square walled.
class LightingManagerTest : public ::testing::Test, public testing_support::ExploreFixture {
  protected:
    // The rows span the full side of the square, so every cell is floor. Clear has to come after
    // Draw, which leaves the cells explored and lit.
    LightingManagerTest() {
        std::vector<std::string> rows(FloorGrid::Side, std::string(FloorGrid::Side, '.'));
        Draw(rows, {-FloorGrid::Extent, FloorGrid::Extent});
        lighting.Clear();
    }
    bool Lit(GridPos cell) { return !grid().IsDimmed(cell); }
    bool Explored(GridPos cell) { return !grid().HasFog(cell); }
};

TEST_F(LightingManagerTest, ClearHidesTheWholeSquareUntilTheFirstUpdate) {
    lighting.UpdateLighting({0, 0});
    ASSERT_FALSE(lighting.currentVisibleTiles().empty());
    lighting.Clear();
    EXPECT_TRUE(lighting.currentVisibleTiles().empty());
    // The loops run two cells past the edge, so cells outside the square must also count as fogged
    // and unseen.
    for (int x = -FloorGrid::Extent - 2; x <= FloorGrid::Extent + 2; ++x) {
        for (int y = -FloorGrid::Extent - 2; y <= FloorGrid::Extent + 2; ++y) {
            ASSERT_FALSE(lighting.PlayerCanSee({x, y})) << x << "," << y;
            ASSERT_TRUE(lighting.hasFogOfWar({x, y}));
        }
    }
    // The layers the scene draws follow: the corners of the square too.
    for (const GridPos corner : {GridPos{-31, -31}, GridPos{31, 31}, GridPos{0, 0}}) {
        EXPECT_EQ(*level.Layers().fogOfWar->Get(corner.ToCell()), TileCatalogue::FogTile());
        EXPECT_EQ(*level.Layers().currentVision->Get(corner.ToCell()), TileCatalogue::VisionTile());
    }
}

TEST_F(LightingManagerTest, TheDiscOfRadiusTwelveIsLitInItsLineOrder) {
    const GridPos hero{2, -3};
    lighting.UpdateLighting(hero);
    const auto& visible = lighting.currentVisibleTiles();
    // Every one of the 441 lines starts on the hero's cell, the first towards (x - 12, y).
    EXPECT_EQ(std::count(visible.begin(), visible.end(), hero), 441);
    ASSERT_GE(visible.size(), 13u);
    EXPECT_EQ(visible[12], (GridPos{hero.x - 12, hero.y}));
    struct Case {
        GridPos offset;
        bool lit;
    };
    // The limit is 12 × 12 = 144 on the squared distance: (8,8) gives 128 and is lit, while (9,8),
    // (8,9) and (12,1) give 145 and stay dark.
    const Case cases[] = {
        {{12, 0}, true}, {{0, -12}, true}, {{-12, 0}, true}, {{9, 8}, false},
        {{8, 9}, false}, {{8, 8}, true},   {{12, 1}, false}, {{13, 0}, false},
    };
    for (const Case& c : cases) {
        const GridPos cell = hero + c.offset;
        EXPECT_EQ(Lit(cell), c.lit) << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(std::count(visible.begin(), visible.end(), cell) > 0, c.lit);
    }
}

// The first look covers x = -22 to 2 on the hero's row, the second x = -2 to 22. So -20 is in the
// first alone, 0 in both and 22 in the second alone.
TEST_F(LightingManagerTest, MovingAwayDimsWhatLeftSightButKeepsItExplored) {
    lighting.UpdateLighting({-10, 0});
    lighting.UpdateLighting({10, 0});
    EXPECT_FALSE(Lit({-20, 0}));
    EXPECT_TRUE(Explored({-20, 0}));
    EXPECT_TRUE(Lit({0, 0})) << "lit from both cells";
    EXPECT_TRUE(Lit({22, 0}));
    // A tile on this layer means the cell is dimmed, so a lit cell has none.
    EXPECT_EQ(level.Layers().currentVision->Get({-20, 0}) != nullptr, true);
    EXPECT_EQ(level.Layers().currentVision->Get({0, 0}), nullptr);
    EXPECT_EQ(level.Layers().fogOfWar->Get({-20, 0}), nullptr);
}

TEST_F(LightingManagerTest, AClosedDoorIsLitButFoggedAndHidesTheRoomUntilOpened) {
    // A wall across x = 3 with a door in it on the hero's row.
    for (int y = -31; y <= 31; ++y) {
        grid().SetType({3, y}, FunctionalType::Wall);
    }
    grid().SetType({3, 0}, FunctionalType::Door);
    level.Doors().Set({3, 0}, Door{});
    lighting.UpdateLighting({0, 0});
    EXPECT_TRUE(Lit({3, 0}));
    EXPECT_FALSE(Explored({3, 0}));
    EXPECT_FALSE(Lit({4, 0}));
    EXPECT_FALSE(Explored({6, 0}));
    EXPECT_FALSE(lighting.LineOfSight({0, 0}, {6, 0}));

    // Changing the flag is enough: the cell's type stays Door, and the next update reads the
    // door's state afresh.
    level.Doors().Find({3, 0})->open = true;
    lighting.UpdateLighting({0, 0});
    EXPECT_TRUE(Explored({3, 0}));
    EXPECT_TRUE(Explored({6, 0}));
    EXPECT_TRUE(Lit({6, 0}));
    EXPECT_TRUE(lighting.LineOfSight({0, 0}, {6, 0}));
}

// A wall's fog depends on the ring of cells around it. Lines passing on both sides of a lone
// pillar explore that ring, so the pillar itself is revealed.
TEST_F(LightingManagerTest, APillarInAnExploredRoomLosesItsFog) {
    grid().SetType({3, 1}, FunctionalType::Wall);
    lighting.UpdateLighting({0, 0});
    EXPECT_TRUE(Explored({3, 1})) << "no corner of its ring is fogged through";
    EXPECT_TRUE(Lit({3, 1}));
}

TEST_F(LightingManagerTest, AWallWithUnexploredCellsBehindItKeepsItsFog) {
    // A wall across x = 3; the hero's sight stops there, so x = 4 stays fogged.
    for (int y = -31; y <= 31; ++y) {
        grid().SetType({3, y}, FunctionalType::Wall);
    }
    lighting.UpdateLighting({0, 0});
    EXPECT_FALSE(Explored({3, 0})) << "E, NE and the fogged wall N form a fogged corner";
    EXPECT_FALSE(Explored({4, 0}));
    EXPECT_TRUE(Explored({2, 0}));
    // PlayerCanSee is wider than being free of fog: this wall is still fogged but borders the
    // explored cell (2,0), while (4,0) has just fogged neighbours.
    EXPECT_TRUE(lighting.PlayerCanSee({3, 0})) << "it touches the explored area";
    EXPECT_FALSE(lighting.PlayerCanSee({4, 0}));
}

TEST_F(LightingManagerTest, LineOfSightLightsAndExploresTheCellsItCrosses) {
    lighting.UpdateLighting({0, 0});
    lighting.Clear();
    EXPECT_TRUE(lighting.LineOfSight({0, 0}, {5, 2}));
    EXPECT_TRUE(Explored({5, 2}));
    EXPECT_TRUE(Lit({5, 2}));
    // The list was emptied by Clear, so it holds this one line: x = 0 to 5, both ends included.
    // The line passes through (2,1), which is why a wall there blocks it below.
    EXPECT_EQ(lighting.currentVisibleTiles().size(), 6u);
    EXPECT_EQ(level.Layers().fogOfWar->Get({5, 2}), nullptr) << "painted at once";
    grid().SetType({2, 1}, FunctionalType::Wall);
    EXPECT_FALSE(lighting.LineOfSight({0, 0}, {5, 2}));
    // The next update dims what the lines lit.
    lighting.UpdateLighting({-20, -20});
    EXPECT_FALSE(Lit({5, 2}));
}

}  // namespace
}  // namespace vf
