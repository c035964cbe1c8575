/*
 * Checks the list of tile names that other lookups build on: names are unique, the functional
 * tiles come first, and tiles from several groups are present. Floor tile counts must agree with
 * the names listed.
 */
#include "dungeon/TileCatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vf {
namespace {

TEST(TileCatalogueTest, NamesAreDistinctAndStartWithTheFunctionalTiles) {
    const auto names = TileCatalogue::Names();
    const std::set<std::string> distinct(names.begin(), names.end());
    EXPECT_EQ(distinct.size(), names.size());
    // Position matters here, not just presence: the functional tiles run from index 0 to the altar
    // at 10.
    EXPECT_EQ(names[0], "Tiles/Functional/DoorTile");
    EXPECT_EQ(names[10], "Tiles/Functional/AltarTile");
}

TEST(TileCatalogueTest, OnlyTheBlueSetHasTwoFloorTiles) {
    for (const auto& set : TileCatalogue::TileSetNames()) {
        EXPECT_EQ(TileCatalogue::FloorTileCount(set), set == "BlueFloorTileset" ? 2 : 4) << set;
    }
    EXPECT_EQ(TileCatalogue::FloorTileCount("NoSuchTileset"), 0);
}

TEST(TileCatalogueTest, HoldsEveryNamedGroupOfTiles) {
    const auto names = TileCatalogue::Names();
    const std::set<std::string> all(names.begin(), names.end());
    for (const char* name :
         {"Tiles/Furniture/Doors/5_open", "Tiles/SnowyGrayTileset/FloorTile3",
          "Tiles/BlueFloorTileset/FloorTile1", "Tiles/Shopkeeper/ShopkeepFloor3",
          "Tiles/BuyableItems/_HealthPotion", "Tiles/BuyableItems/dagger_dipped_in_poison"}) {
        EXPECT_TRUE(all.contains(name)) << name;
    }
    // The blue set's two floor tiles are numbered 0 and 1, so number 2 must be absent.
    EXPECT_FALSE(all.contains("Tiles/BlueFloorTileset/FloorTile2"));
    for (const auto& tile : TileCatalogue::BreakableTiles()) {
        EXPECT_TRUE(all.contains(tile)) << tile;
    }
    EXPECT_TRUE(all.contains(TileCatalogue::FogTile()));
}

}  // namespace
}  // namespace vf
