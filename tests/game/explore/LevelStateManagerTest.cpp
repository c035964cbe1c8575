/*
 * Checks that a generated floor survives being frozen into a record and rebuilt from it, and that
 * clearing a floor takes its tiles, figures and stairs marker away. Generate fills the fixture's
 * level and scene, SaveToFloorObject turns them into a Floor, Clear empties the live state, and
 * LoadFromFloorObject or LoadNewFloor writes a Floor back. The steps of a test share one level and
 * one scene, so whatever is compared later must be taken before Clear. The last two tests need no
 * floor: they pin down how FloorLayers reuses existing layers and how OrderedMap keeps its order.
 */
#include "explore/LevelStateManager.h"

#include <gtest/gtest.h>

#include "dungeon/FloorText.h"
#include "dungeon/FurnitureTileTypes.h"
#include "dungeon/TileCatalogue.h"
#include "dungeon/TileCodeLookup.h"
#include "game/dungeon/FloorFixture.h"

namespace vf {
namespace {

// A generated floor, fogged all over as the scene starts, with a few cells explored.
class LevelStateManagerTest : public ::testing::Test, public testing_support::FloorFixture {
  protected:
    void GenerateFogged(int seed, int floorIndex) {
        Generate(seed, floorIndex);
        for (int x = -31; x <= 31; ++x) {
            for (int y = -31; y <= 31; ++y) {
                level.Layers().fogOfWar->Set({x, y}, TileCatalogue::FogTile());
            }
        }
    }
    // Tiles by layer tag, limited to the cells a record stores, so that two snapshots can be
    // compared with ==.
    std::map<std::string, std::vector<std::pair<engine::Int2, std::string>>> LayerContents() {
        std::map<std::string, std::vector<std::pair<engine::Int2, std::string>>> out;
        for (const auto& layer : scene.Tiles().Layers()) {
            // Dimming is the hero's present sight, which a record does not keep.
            if (layer->Tag() == FloorLayers::CurrentVisionTag) {
                continue;
            }
            // Indexing creates the entry even when the layer has no tiles, so an emptied layer
            // still shows up in the comparison.
            auto& cells = out[layer->Tag()];
            layer->ForEach([&cells](engine::Int2 cell, const std::string& tile) {
                // The upper bound is exclusive: -21 to 20 on each axis, the 42 by 42 cells of a
                // record. Fog laid out to 31 by GenerateFogged falls outside and is not compared.
                if (cell.x >= -21 && cell.x < 21 && cell.y >= -21 && cell.y < 21) {
                    cells.emplace_back(cell, tile);
                }
            });
            // Sorting makes the result independent of the order in which a layer walks its cells,
            // which may differ after a rebuild.
            std::sort(cells.begin(), cells.end());
        }
        return out;
    }
};

TEST_F(LevelStateManagerTest, FullyFoggedFloorStoresEveryCellUnexplored) {
    GenerateFogged(12, 0);
    const auto floor = level.SaveToFloorObject();
    ASSERT_TRUE(floor.has_value());
    // 42 columns times 42 rows, from -21 to 20 on both axes.
    ASSERT_EQ(floor->GridEntries.size(), 1764u);
    for (const GridEntry& entry : floor->GridEntries) {
        EXPECT_FALSE(entry.Explored);
    }
    level.Clear();
    // Clear has emptied the fog layer, so one fogged cell is put back by hand; loading must leave
    // it alone because its entry is unexplored.
    level.Layers().fogOfWar->Set({0, 0}, TileCatalogue::FogTile());
    level.LoadFromFloorObject(*floor, 0);
    EXPECT_TRUE(level.Layers().fogOfWar->Has({0, 0}));
}

// The full round trip: change the floor, note its state, save, clear, fog, load and compare. The
// seed must give a floor with at least one door, chest and encounter and an altar, since front()
// is called on the door and chest lists without a check for empty ones.
TEST_F(LevelStateManagerTest, RebuildRestoresLayersMapsOrderAndSharedGroups) {
    GenerateFogged(2024, 1);
    // Open a door, explore a patch, and open one chest before freezing the floor.
    const GridPos door = level.Doors().Entries().front().first;
    level.Doors().Find(door)->open = true;
    // The map entry and the tile are set separately, because the record has to bring back both:
    // the open flag is checked through Doors() and the tile through LayerContents.
    level.Layers().doors->Set(door.ToCell(), FurnitureTileTypes::DoorOpenTile(1));
    for (int x = -3; x <= 3; ++x) {
        // Seven cells, x from -3 to 3 on row 2, are the explored patch. Cell (0, 2) in the middle
        // is the one looked up in the record below.
        level.Layers().fogOfWar->Clear({x, 2});
    }
    const GridPos chest = level.Treasures().Entries().front().first;
    level.Treasures().Find(chest)->open = true;
    level.Layers().furniture->Set(chest.ToCell(), FurnitureTileTypes::TreasureChestOpenTile());
    const auto before = LayerContents();
    // The outermost row and column are not stored; they hold only the rock shell.
    const std::string text = FloorText::Render(level, 20);
    const auto encounterOrder = level.Encounters().Entries();
    const GridPos hero = level.heroCell;
    const int seed = level.seed;

    auto floor = level.SaveToFloorObject();
    ASSERT_TRUE(floor.has_value());
    EXPECT_EQ(floor->At(chest.x, chest.y).Type, FunctionalType::Treasure);
    EXPECT_EQ(
        floor->At(chest.x, chest.y).FurnitureTileCode,
        TileCodeLookup::Instance().LookupTileCode(FurnitureTileTypes::TreasureChestOpenTile()));
    EXPECT_TRUE(floor->At(0, 2).Explored);
    level.Clear();
    EXPECT_TRUE(level.Encounters().empty());
    EXPECT_EQ(level.altar(), nullptr);
    // The record kept the maps the live state let go of.
    EXPECT_EQ(floor->Encounters->size(), encounterOrder.size());

    level.Layers().fogOfWar->Set({0, 2}, TileCatalogue::FogTile());
    // Fogs exactly the box that LayerContents compares. The fog layer can then match the earlier
    // snapshot only if loading lifts the fog from the cells stored as explored.
    for (int x = -21; x < 21; ++x) {
        for (int y = -21; y < 21; ++y) {
            level.Layers().fogOfWar->Set({x, y}, TileCatalogue::FogTile());
        }
    }
    level.LoadFromFloorObject(*floor, 1);
    EXPECT_EQ(LayerContents(), before);
    EXPECT_EQ(FloorText::Render(level, 20), text);
    EXPECT_EQ(level.heroCell, hero);
    EXPECT_EQ(level.seed, seed);
    EXPECT_TRUE(level.Doors().Find(door)->open);
    EXPECT_TRUE(level.Treasures().Find(chest)->open);
    // The entries hold shared pointers, which compare by address, so this asks for the same
    // Encounter objects in the same order and not just equal ones.
    EXPECT_EQ(level.Encounters().Entries(), encounterOrder);
    ASSERT_NE(level.altar(), nullptr);
    ASSERT_NE(level.altar()->obj, nullptr);
    EXPECT_EQ(level.altar()->obj->picture, level.altar()->filename);
    // Members of one group still share one map, and every monster has its sprite again.
    level.Encounters().ForEach([&](GridPos p, const std::shared_ptr<Encounter>& e) {
        ASSERT_NE(e->FloorObject, nullptr);
        EXPECT_EQ(e->FloorObject->position,
                  scene.Tiles().CellCentre(p.ToCell()) + LevelStateManager::ArtOffset);
        for (const auto& member : e->encounterSet->Members()) {
            EXPECT_EQ(member->encounterSet, e->encounterSet);
        }
    });
}

// With only the Functional and Floors layers present, the snapshot must return no floor and log
// the furniture layer as missing.
TEST_F(LevelStateManagerTest, SnapshotNeedsTheFourStoredLayers) {
    engine::Scene bare(*engine, "Bare");
    bare.Tiles().AddLayer("Functional", 0);
    bare.Tiles().AddLayer("Floors", 1);
    EXPECT_FALSE(Floor::FromGrid(bare.Tiles(), 21, engine->GetLog()).has_value());
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Can't find furniture tilemap!"));
}

TEST_F(LevelStateManagerTest, TheStairsUpAreMarkedBelowTheFirstFloorAndTheMarkGoesWithTheFloor) {
    Generate(8, 2);
    const engine::Entity* marker = level.StairsUpMarker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->text, "\u25B2");
    int entrances = 0;
    for (int x = -22; x < 22; ++x) {
        for (int y = -22; y < 22; ++y) {
            if (level.Grid().Type({x, y}) == FunctionalType::Entrance) {
                ++entrances;
                // The marker has to stand on the entrance cell; the count after the loop makes
                // sure this check ran, and ran for a single entrance.
                EXPECT_EQ(marker->WorldPosition(), scene.Tiles().CellCentre({x, y}));
            }
        }
    }
    EXPECT_EQ(entrances, 1);
    level.Clear();
    EXPECT_EQ(level.StairsUpMarker(), nullptr);
    Generate(8, 0);
    EXPECT_EQ(level.StairsUpMarker(), nullptr) << "the first floor's stairs lead nowhere";
}

TEST_F(LevelStateManagerTest, ClearEmptiesLayersAndDestroysFigures) {
    Generate(8, 2);
    ASSERT_NE(level.Shopkeeper(), nullptr);
    // Both raw pointers are taken before Clear, which drops the level's own links. They are read
    // again before any SweepDestroyed, while the destroyed entities still exist.
    engine::Entity* shopkeeper = level.Shopkeeper();
    engine::Entity* monster = level.Encounters().Entries().front().second->FloorObject.Get();
    level.Clear();
    EXPECT_TRUE(shopkeeper->Destroyed());
    EXPECT_TRUE(monster->Destroyed());
    EXPECT_EQ(level.Shopkeeper(), nullptr);
    for (const auto& layer : scene.Tiles().Layers()) {
        EXPECT_TRUE(layer->Empty()) << layer->Tag();
    }
    EXPECT_TRUE(level.Signs().empty());
    EXPECT_TRUE(level.Buyables().empty());
}

TEST_F(LevelStateManagerTest, ANewFloorFillsTheGridAndItsLayersFromTheRecord) {
    timeSource->Set(31);
    const Floor floor = FloorGeneration::Instance().GenerateNewFloor({4, false, false, true});
    // One cell wider than a stored floor, so the rock shell on x = 21 and y = 21 comes along.
    ASSERT_EQ(floor.MaxBound, FloorGeneration::MaxBound + 1);
    EXPECT_EQ(floor.At(21, 0).Type, FunctionalType::Wall);
    // The facings are copied before loading, so a load that drew them anew would be caught. The
    // copy is matched by position, which relies on ForEach walking the encounters in the same
    // order both times.
    std::vector<bool> drawn;
    floor.Encounters->ForEach(
        [&](GridPos, const std::shared_ptr<Encounter>& e) { drawn.push_back(e->Mirrored); });
    ASSERT_FALSE(drawn.empty());
    level.Clear();
    level.LoadNewFloor(floor, 4);
    for (int x = -22; x < 22; ++x) {
        for (int y = -22; y < 22; ++y) {
            ASSERT_EQ(level.Grid().Type({x, y}), floor.At(x, y).Type) << x << "," << y;
            ASSERT_EQ(TypeAt({x, y}), floor.At(x, y).Type) << x << "," << y;
        }
    }
    // Each monster faces as the generator drew it; nothing is drawn again.
    std::size_t i = 0;
    floor.Encounters->ForEach([&](GridPos, const std::shared_ptr<Encounter>& e) {
        // The sprite is reached through the record's own encounter, so the record and the loaded
        // level share the Encounter objects.
        ASSERT_NE(e->FloorObject, nullptr);
        EXPECT_EQ(e->FloorObject->scale.x, drawn[i++] ? -1.0f : 1.0f);
    });
    // What the rules change on the grid reaches the layers at the next paint.
    const GridPos cell = floor.PlayerCurrentCoords;
    level.Grid().SetType(cell, FunctionalType::Treasure);
    level.PaintChanges();
    EXPECT_EQ(TypeAt(cell), FunctionalType::Treasure);
}

TEST_F(LevelStateManagerTest, AStoredFloorsFiguresAreGoneOnceTheLiveFloorIsCleared) {
    Generate(2024, 1);
    const auto floor = level.SaveToFloorObject();
    ASSERT_TRUE(floor.has_value());
    ASSERT_NE(floor->altar, nullptr);
    ASSERT_NE(floor->altar->obj, nullptr);
    level.Clear();
    // Clear only marks the entities as destroyed; the sweep removes them. The record's links have
    // to read as null from then on, although its encounters and altar live on.
    scene.SweepDestroyed();
    // The record still holds its monsters and altar, but no way back to the freed sprites.
    ASSERT_FALSE(floor->Encounters->empty());
    floor->Encounters->ForEach([](GridPos, const std::shared_ptr<Encounter>& e) {
        EXPECT_EQ(e->FloorObject, nullptr) << e->EnemyName;
    });
    EXPECT_EQ(floor->altar->obj, nullptr);
}

TEST(FloorLayersTest, AddsOnlyTheMissingLayers) {
    engine::Grid grid;
    engine::TileLayer& fog = grid.AddLayer("FogOfWar", 5);
    // The grid already has FogOfWar, so seven layers are added to make eight. The second call
    // finds all eight, adds none and hands back the same pointers.
    const FloorLayers layers = FloorLayers::AddTo(grid);
    EXPECT_EQ(grid.Layers().size(), 8u);
    EXPECT_EQ(layers.fogOfWar, &fog);
    EXPECT_EQ(FloorLayers::AddTo(grid).functional, layers.functional);
    EXPECT_EQ(grid.Layers().size(), 8u);
    EXPECT_FALSE(layers.functional->visible);
}

TEST(OrderedMapTest, AMovedEntryKeepsItsPlaceInTheWalk) {
    OrderedMap<int> map;
    map.Set({0, 0}, 1);
    map.Set({1, 0}, 2);
    map.Set({2, 0}, 3);
    // Removing (1, 0) and then setting (1, 1) puts the new key in the middle place that was freed,
    // not at the end. Setting (0, 0) again only replaces its value, so the walk gives 10, 2, 3.
    map.Remove({1, 0});
    map.Set({1, 1}, 2);
    map.Set({0, 0}, 10);
    const std::vector<std::pair<GridPos, int>> expected{{{0, 0}, 10}, {{1, 1}, 2}, {{2, 0}, 3}};
    EXPECT_EQ(map.Entries(), expected);
    EXPECT_FALSE(map.Remove({5, 5}));
    EXPECT_EQ(map.size(), 3u);
    EXPECT_EQ(*map.Find({1, 1}), 2);
    EXPECT_EQ(map.Find({1, 0}), nullptr);
}

}  // namespace
}  // namespace vf
