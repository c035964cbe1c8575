/*
 * Pins down the lookups between floor indices, functional types, tile names and tile codes. Most
 * are checked with good input and with input that has no answer, because each has its own way of
 * saying so: a null pointer, None, -1, style 0 or an empty list.
 */
#include "dungeon/FurnitureTileTypes.h"

#include <gtest/gtest.h>

#include "dungeon/FunctionalType.h"
#include "dungeon/TileCodeLookup.h"
#include "dungeon/TileSet.h"

namespace vf {
namespace {

TEST(FurnitureTileTypesTest, DoorStyleFollowsTheFloorIndex) {
    const int expected[] = {2, 2, 0, 4, 0, 1, 4, 3, 5, 5};
    for (int floor = 0; floor < 10; ++floor) {
        EXPECT_EQ(FurnitureTileTypes::getDoorIdx(floor), expected[floor]) << floor;
    }
    // Indices outside the table fall back to style 0 instead of failing.
    EXPECT_EQ(FurnitureTileTypes::getDoorIdx(10), 0);
    EXPECT_EQ(FurnitureTileTypes::getDoorIdx(-1), 0);
    // The argument is a floor index, not a style: floor 9 has style 5, and floor 2 has style 0.
    EXPECT_EQ(FurnitureTileTypes::DoorClosedTile(9), "Tiles/Furniture/Doors/5_closed");
    EXPECT_EQ(FurnitureTileTypes::DoorOpenTile(2), "Tiles/Furniture/Doors/0_open");
}

TEST(FunctionalTileTypesTest, TypesAndTilesMapBothWays) {
    // Values 1 to 11 each have a tile, and the round trip shows that no two share one. 12 is the
    // first value past them.
    for (int value = 1; value <= 11; ++value) {
        const auto type = static_cast<FunctionalType>(value);
        const std::string* tile = FunctionalTileTypes::FunctionalTileFromType(type);
        ASSERT_NE(tile, nullptr) << value;
        EXPECT_EQ(FunctionalTileTypes::FunctionalTypeFromTile(tile), type);
    }
    EXPECT_EQ(*FunctionalTileTypes::FunctionalTileFromType(FunctionalType::Altar),
              "Tiles/Functional/AltarTile");
    EXPECT_EQ(FunctionalTileTypes::FunctionalTileFromType(FunctionalType::None), nullptr);
    EXPECT_EQ(FunctionalTileTypes::FunctionalTileFromType(static_cast<FunctionalType>(12)),
              nullptr);
    // A real tile name without a function is answered like a null one.
    const std::string other = "Tiles/Furniture/closed_box";
    EXPECT_EQ(FunctionalTileTypes::FunctionalTypeFromTile(&other), FunctionalType::None);
    EXPECT_EQ(FunctionalTileTypes::FunctionalTypeFromTile(nullptr), FunctionalType::None);
}

TEST(TileCodeLookupTest, NothingAndUnknownTilesHaveNoCode) {
    const auto& lookup = TileCodeLookup::Instance();
    EXPECT_EQ(lookup.LookupTileCode(nullptr), -1);
    EXPECT_EQ(lookup.LookupTileCode(std::string("Tiles/Nowhere/Nothing")), -1);
    EXPECT_EQ(lookup.GetTileByCode(-1), nullptr);
    EXPECT_EQ(lookup.GetTileByCode(100000), nullptr);
    // Code 0 belongs to a real tile, so a missing code must be tested as negative, not as zero.
    EXPECT_EQ(lookup.LookupTileCode(std::string("Tiles/Functional/DoorTile")), 0);
    const int chest = lookup.LookupTileCode(FurnitureTileTypes::TreasureChestOpenTile());
    ASSERT_GE(chest, 0);
    EXPECT_EQ(*lookup.GetTileByCode(chest), "Tiles/Furniture/open_box");
}

TEST(TileSetTest, FloorTilesComeFromTheCatalogue) {
    const TileSet blue("BlueFloorTileset");
    EXPECT_EQ(blue.FloorTiles().size(), 2u);
    EXPECT_EQ(blue.WallTile(), "Tiles/BlueFloorTileset/WallTile");
    const TileSet& last = TileSet::ForFloor(9);
    EXPECT_EQ(last.Name(), "SnowyGrayTileset");
    ASSERT_EQ(last.FloorTiles().size(), 4u);
    // Floor tiles are numbered from 0, so the last of four is 3.
    EXPECT_EQ(last.FloorTiles()[3], "Tiles/SnowyGrayTileset/FloorTile3");
    EXPECT_TRUE(TileSet("Unknown").FloorTiles().empty());
}

}  // namespace
}  // namespace vf
