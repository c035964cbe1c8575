/*
 * Checks the passes that finish a floor's layout: pruning walls and doors, recording door states,
 * evolving the two-tone floor pattern and painting tile images. The cleanup and pattern tests draw
 * a small text picture into a grid or tile layer, run one pass over it in place and probe single
 * cells by coordinate. The registration and painting tests set up cells directly or start from an
 * empty grid, then inspect the door map or the painted layers.
 */
#include "dungeon/DoorsAndFloors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/FloorGrid.h"

namespace vf {
namespace {

// The largest picture drawn here is seven cells by seven, so its coordinates run from 0 to 6 and
// this bound reaches its far edge.
constexpr int kBound = 6;

// A grid of cell types drawn from rows of text, top row first: '#' wall, 'D' door, '.' open.
// The picture's lower-left character is cell (0, 0).
class CleanupTest : public ::testing::Test {
  protected:
    void Draw(const std::vector<std::string>& rows) {
        const int height = static_cast<int>(rows.size());
        for (int r = 0; r < height; ++r) {
            for (int x = 0; x < static_cast<int>(rows[r].size()); ++x) {
                // Rows are listed from the top while y grows upwards, so the row index is flipped:
                // in a picture of seven rows, row 0 lands on y = 6 and row 6 on y = 0.
                const GridPos cell{x, height - 1 - r};
                const char c = rows[r][x];
                layer.SetType(cell, c == '#'   ? FunctionalType::Wall
                                    : c == 'D' ? FunctionalType::Door
                                               : FunctionalType::None);
            }
        }
    }
    void Clean() { DoorsAndFloors::CleanupWallsAndDoors(layer, kBound); }

    FloorGrid layer;
};

TEST_F(CleanupTest, WallsBesideOpenCellsStayAndSolidRockIsHollowed) {
    Draw({
        "#######",
        "#######",
        "#######",
        "###.###",
        "#######",
        "#######",
        "#######",
    });
    Clean();
    // The ring around the open cell touches it, orthogonally or diagonally.
    EXPECT_TRUE(layer.Is({2, 2}, FunctionalType::Wall));
    EXPECT_TRUE(layer.Is({3, 2}, FunctionalType::Wall));
    EXPECT_TRUE(layer.Is({4, 4}, FunctionalType::Wall));
    // The next ring is buried in rock and opens.
    EXPECT_FALSE(layer.Has({1, 1}));
    // The neighbours of (1, 3) span x 0 to 2 and y 2 to 4, all wall; the open cell at (3, 3) is
    // two columns away, too far to keep it.
    EXPECT_FALSE(layer.Has({1, 3}));
    EXPECT_FALSE(layer.Has({5, 5}));
    // The picture's edge sees empty cells beyond it and stays.
    EXPECT_TRUE(layer.Is({0, 3}, FunctionalType::Wall));
    EXPECT_FALSE(layer.Has({3, 3}));
}

TEST_F(CleanupTest, DoorSurvivesOnlyInAStraightWallGap) {
    struct Case {
        std::vector<std::string> rows;
        bool stays;
    };
    // In each picture the door is the middle character of the middle row, which is cell (2, 1).
    const Case cases[] = {
        {{".....", ".#D#.", "....."}, true},   // walls left and right, open above and below
        {{".....", ".#D..", "....."}, false},  // one filled neighbour
        {{"..#..", ".#D#.", "....."}, false},  // three filled neighbours
        {{"..#..", ".#D#.", "..#.."}, false},  // four
        {{".....", "..D..", "....."}, false},  // none
    };
    for (const Case& c : cases) {
        CleanupTest::Draw(c.rows);
        Clean();
        EXPECT_EQ(layer.Is({2, 1}, FunctionalType::Door), c.stays) << c.rows[0] << c.rows[1];
        // A rejected door leaves an open cell behind, not a wall.
        if (!c.stays) {
            EXPECT_FALSE(layer.Has({2, 1}));
        }
        layer.ClearAll();
    }
}

TEST_F(CleanupTest, OfTwoTouchingDoorsTheOneWithADoorRightOrAboveBecomesWall) {
    Draw({
        "......",
        ".#DD#.",
        "......",
    });
    Clean();
    EXPECT_TRUE(layer.Is({2, 1}, FunctionalType::Wall));
    // With (2, 1) turned to wall, this door stands between walls at (2, 1) and (4, 1) and is open
    // above and below, which is the straight gap a door needs.
    EXPECT_TRUE(layer.Is({3, 1}, FunctionalType::Door));

    // The next picture is only three cells wide, so without clearing, the door left at (3, 1) and
    // the wall at (4, 1) would remain beside it.
    layer.ClearAll();
    Draw({
        "...",
        ".#.",
        ".D.",
        ".D.",
        ".#.",
        "...",
    });
    Clean();
    // The same rule upright: (1, 2) has a door above it and gives way, leaving (1, 3) between
    // walls at (1, 2) and (1, 4).
    EXPECT_TRUE(layer.Is({1, 2}, FunctionalType::Wall));
    EXPECT_TRUE(layer.Is({1, 3}, FunctionalType::Door));
}

TEST(RegisterDoorsTest, AddsAClosedDoorForEachNewDoorCellOnly) {
    FloorGrid layer;
    layer.SetType({1, 1}, FunctionalType::Door);
    layer.SetType({4, -2}, FunctionalType::Door);
    layer.SetType({2, 2}, FunctionalType::Wall);
    DoorMap doors;
    // This door is already known and open. Registering must leave its state alone, or a door that
    // had been opened would shut again.
    doors.Set({4, -2}, Door{true, false});
    DoorsAndFloors::RegisterDoors(layer, doors);
    // One known door plus the new one at (1, 1); the wall cell at (2, 2) adds no entry.
    ASSERT_EQ(doors.size(), 2u);
    EXPECT_FALSE(doors.Find({1, 1})->open);
    EXPECT_FALSE(doors.Find({1, 1})->locked);
    EXPECT_TRUE(doors.Find({4, -2})->open);
}

// The floors layer of the two-tone set, drawn from rows: 'o' patterned, '.' plain.
class FloorPatternTest : public ::testing::Test {
  protected:
    void Draw(const std::vector<std::string>& rows) {
        const int height = static_cast<int>(rows.size());
        for (int r = 0; r < height; ++r) {
            for (int x = 0; x < static_cast<int>(rows[r].size()); ++x) {
                // Index 1 of the set's floor tiles is the patterned one and index 0 the plain one;
                // the assertions below rely on the same order.
                floors.Set({x, height - 1 - r}, set.FloorTiles()[rows[r][x] == 'o' ? 1 : 0]);
            }
        }
    }
    bool Patterned(int x, int y) const {
        const std::string* tile = floors.Get({x, y});
        // A cell without any tile reads as not patterned, so a false result alone does not prove
        // that a plain tile is there.
        return tile != nullptr && *tile == set.FloorTiles()[1];
    }

    TileSet set{"BlueFloorTileset"};
    engine::TileLayer floors{"Floors", 1};
};

TEST_F(FloorPatternTest, IsolatedPatternDiesAndASurroundedPlainCellIsBorn) {
    ASSERT_TRUE(DoorsAndFloors::doFloorGameOfLife(set));
    Draw({
        ".......",
        ".o.....",
        ".....o.",
        "....o.o",
        ".......",
    });
    // (5, 1) is born in the same pass in which (4, 1), one of its three patterned neighbours,
    // fades, so read both results against the picture as drawn.
    DoorsAndFloors::FloorGameOfLife(floors, set, kBound);
    EXPECT_FALSE(Patterned(1, 3));
    // (5, 1) had three patterned orthogonal neighbours: (5, 2), (4, 1), (6, 1).
    EXPECT_TRUE(Patterned(5, 1));
    // Each of those had only one patterned neighbour before the pass and fades.
    EXPECT_FALSE(Patterned(4, 1));
}

TEST_F(FloorPatternTest, AnEmptyCellCountsAsNotPlainAndTurnsPlain) {
    // Nothing has been drawn, so the pass itself has to write these tiles. With a bound of 1 it
    // also reaches (-1, 1), so the range extends to negative coordinates.
    DoorsAndFloors::FloorGameOfLife(floors, set, 1);
    EXPECT_EQ(*floors.Get({0, 0}), set.FloorTiles()[0]);
    EXPECT_EQ(*floors.Get({-1, 1}), set.FloorTiles()[0]);
}

TEST(PaintTest, TwoToneSetIsAboutFortyFivePercentPatternedOthersSeventyPercentPlain) {
    struct Case {
        const char* set;
        double plainShare;
    };
    for (const Case& c : {Case{"BlueFloorTileset", 0.55}, Case{"FireTileset", 0.70}}) {
        engine::Grid grid;
        FloorLayers layers = FloorLayers::AddTo(grid);
        const TileSet set(c.set);
        engine::Random rng(11);
        const FloorGrid plainGrid;
        // The functional grid is empty, so the floor tiles alone matter here. The fixed seed makes
        // the shares repeatable from run to run.
        DoorsAndFloors::Paint(plainGrid, layers, set, 3, 21, rng);
        int plain = 0;
        layers.floors->ForEach([&](engine::Int2, const std::string& tile) {
            plain += tile == set.FloorTiles()[0] ? 1 : 0;
        });
        // A bound of 21 covers -21 to 21 on both axes, 43 cells each way and 1849 in all, each
        // with a floor tile.
        EXPECT_EQ(layers.floors->Count(), 43u * 43u);
        // The tolerance allows 0.51 to 0.59 for the first set and 0.66 to 0.74 for the second, so
        // the two ranges cannot overlap and a mix-up of the shares would fail.
        EXPECT_NEAR(static_cast<double>(plain) / (43 * 43), c.plainShare, 0.04) << c.set;
    }
}

TEST(PaintTest, WallsAndDoorsGetTheirImages) {
    engine::Grid grid;
    FloorLayers layers = FloorLayers::AddTo(grid);
    FloorGrid functional;
    functional.SetType({0, 0}, FunctionalType::Wall);
    functional.SetType({1, 0}, FunctionalType::Door);
    engine::Random rng(3);
    const TileSet set("SnowyGrayTileset");
    DoorsAndFloors::Paint(functional, layers, set, 9, 2, rng);
    // The wall image's path contains the name of the set, while the door image comes from a
    // furniture folder without it.
    EXPECT_EQ(*layers.walls->Get({0, 0}), "Tiles/SnowyGrayTileset/WallTile");
    EXPECT_EQ(*layers.doors->Get({1, 0}), "Tiles/Furniture/Doors/5_closed");
    // One entry per layer shows that the wall and the door each went to their own layer and that
    // the remaining cells got neither.
    EXPECT_EQ(layers.walls->Count(), 1u);
    EXPECT_EQ(layers.doors->Count(), 1u);
}

}  // namespace
}  // namespace vf
