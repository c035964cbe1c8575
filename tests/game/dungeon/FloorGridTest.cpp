/*
 * Checks a square grid that keeps a type, a fog flag and a dimming flag for each cell, and the
 * painter that turns them into tiles. Setters that alter a cell put it on a list of changes, and
 * TakeChanges hands that list over and empties it. The painter tests depend on this: they paint
 * the same grid twice, and the second paint may touch only what was altered since the first.
 */
#include "dungeon/FloorGrid.h"

#include <gtest/gtest.h>

#include "dungeon/FloorGridPainter.h"
#include "dungeon/TileCatalogue.h"

namespace vf {
namespace {

TEST(FloorGridTest, CellsOutsideTheSquareAreUnexploredAndIgnoreWrites) {
    FloorGrid grid;
    // One step past the last column. The two writes must be dropped without a trace in the change
    // list, while reads give fixed answers: no type, fogged and dimmed.
    const GridPos outside{FloorGrid::Extent + 1, 0};
    grid.SetType(outside, FunctionalType::Wall);
    grid.SetFog(outside, false);
    EXPECT_EQ(grid.Type(outside), FunctionalType::None);
    EXPECT_TRUE(grid.HasFog(outside));
    EXPECT_TRUE(grid.IsDimmed(outside));
    EXPECT_TRUE(grid.TakeChanges().empty());
}

TEST(FloorGridTest, ChangesAreListedOnceInOrderOfFirstChangeAndOnlyWhenSomethingChanged) {
    FloorGrid grid;
    grid.SetType({2, 3}, FunctionalType::Door);
    grid.SetFog({-31, 31}, true);
    // The second change to (2, 3) adds no new entry, so the cell keeps its place ahead of (-31,
    // 31).
    grid.SetDimmed({2, 3}, true);
    grid.SetType({5, 5}, FunctionalType::None);  // already plain: no change
    EXPECT_EQ(grid.TakeChanges(), (std::vector<GridPos>{{2, 3}, {-31, 31}}));
    EXPECT_TRUE(grid.TakeChanges().empty());
    // Taking the list also forgets which cells were on it, so a cell reported before is reported
    // again.
    grid.SetFog({-31, 31}, false);
    EXPECT_EQ(grid.TakeChanges(), (std::vector<GridPos>{{-31, 31}}));
}

TEST(FloorGridTest, FogAndDimAllKeepsTypes) {
    FloorGrid grid;
    grid.SetType({0, 0}, FunctionalType::Wall);
    grid.TakeChanges();
    grid.FogAndDimAll();
    // A new grid has neither fog nor dimming, so the call alters each cell of the square, and the
    // list holds Side times Side entries.
    EXPECT_EQ(grid.TakeChanges().size(), std::size_t{FloorGrid::Side * FloorGrid::Side});
    EXPECT_TRUE(grid.HasFog({7, -7}));
    EXPECT_TRUE(grid.IsDimmed({7, -7}));
    EXPECT_EQ(grid.Type({0, 0}), FunctionalType::Wall);
}

TEST(FloorGridPainterTest, PaintsMarkersFogAndDimmingOfChangedCellsOnly) {
    engine::Grid tiles;
    const FloorLayers layers = FloorLayers::AddTo(tiles);
    FloorGrid grid;
    grid.SetType({1, 1}, FunctionalType::Exit);
    grid.SetFog({1, 1}, true);
    grid.SetDimmed({1, 1}, true);
    grid.SetDimmed({2, 2}, true);
    // A wall in sight but never explored gets the thin fog that lets it show.
    grid.SetFog({3, 3}, true);
    // The fog tile depends on both flags: (1, 1) is fogged and dimmed and gets the full fog, (3,
    // 3) is fogged only and gets the thin one, and (2, 2) is dimmed only and gets none.
    FloorGridPainter::Paint(grid, layers);

    EXPECT_EQ(*layers.functional->Get({1, 1}), FunctionalTileTypes::Tile(FunctionalType::Exit));
    EXPECT_EQ(*layers.fogOfWar->Get({1, 1}), TileCatalogue::FogTile());
    EXPECT_EQ(*layers.currentVision->Get({1, 1}), TileCatalogue::VisionTile());
    EXPECT_EQ(*layers.currentVision->Get({2, 2}), TileCatalogue::VisionTile());
    EXPECT_EQ(layers.fogOfWar->Get({2, 2}), nullptr);
    EXPECT_EQ(*layers.fogOfWar->Get({3, 3}), TileCatalogue::FogInSightTile());
    EXPECT_EQ(layers.currentVision->Get({3, 3}), nullptr);

    // A tile nobody changed in the grid is left alone by the next paint.
    layers.floors->Set({4, 4}, "Tiles/Any");
    grid.SetType({1, 1}, FunctionalType::None);
    grid.SetFog({1, 1}, false);
    FloorGridPainter::Paint(grid, layers);
    // Going back to None or losing the fog must remove the old tile, so the layers hold nothing
    // here.
    EXPECT_EQ(layers.functional->Get({1, 1}), nullptr);
    EXPECT_EQ(layers.fogOfWar->Get({1, 1}), nullptr);
    // Going out of sight thickens the fog of a cell that stays unexplored.
    grid.SetDimmed({3, 3}, true);
    FloorGridPainter::Paint(grid, layers);
    EXPECT_EQ(*layers.fogOfWar->Get({3, 3}), TileCatalogue::FogTile());
    EXPECT_EQ(*layers.floors->Get({4, 4}), "Tiles/Any");
}

}  // namespace
}  // namespace vf
