/*
 * Generates whole floors and checks what each kind of floor must hold: rooms, stairs, monster
 * groups, wares, chests, signs and altars. Generate clears the live level, sets the clock to the
 * given seed and loads the new floor; the expectations then read the live level and, for room
 * positions, the generator. The generator is a single shared instance that keeps its card and
 * encounter sources between floors. A test that wants other sources must therefore set them before
 * it calls Generate, and the fixture's constructor puts the small tables back for the next test.
 */
#include "dungeon/FloorGeneration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/Altars.h"
#include "dungeon/FloorText.h"
#include "game/dungeon/FloorFixture.h"

namespace vf {
namespace {

using testing_support::FloorFixture;

class FloorGenerationTest : public ::testing::Test, public FloorFixture {
  protected:
    FloorGeneration& generator = FloorGeneration::Instance();

    // Reads the tiles of the live level's functional layer, not the generator's own grid, over the
    // square from -21 to 21. Cells come back ordered by x, then by y, and the list is empty if the
    // type is absent.
    std::vector<GridPos> CellsOf(FunctionalType type) {
        std::vector<GridPos> cells;
        for (int x = -21; x <= 21; ++x) {
            for (int y = -21; y <= 21; ++y) {
                if (TypeAt({x, y}) == type) {
                    cells.emplace_back(x, y);
                }
            }
        }
        return cells;
    }
    // The group leaders' names, one per group.
    std::set<std::string> Leaders() {
        std::set<std::string> names;
        // Each monster of a group leads to the same encounter set, whose first member is the
        // leader, so the names of one group fold into one entry. Two groups with equally named
        // leaders fold together too, which is why GroupCount compares the sets by address instead.
        level.Encounters().ForEach([&](GridPos, const std::shared_ptr<Encounter>& e) {
            names.insert(e->encounterSet->Members().front()->EnemyName);
        });
        return names;
    }
    std::size_t GroupCount() {
        std::set<const EncounterSet*> sets;
        level.Encounters().ForEach([&](GridPos, const std::shared_ptr<Encounter>& e) {
            sets.insert(e->encounterSet.get());
        });
        return sets.size();
    }
};

TEST_F(FloorGenerationTest, SeedComesFromTheClockAndIsLogged) {
    // The clock value is 2^32 + 5, and the expected seed of 5 is its low 32 bits.
    Generate(0x1'0000'0005, 0);
    EXPECT_EQ(level.seed, 5);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "seed: 5"));
    const std::string first = FloorText::Render(level, 21);
    // The cards come from the deck's own generator, which a replay starts afresh too.
    generator.SetCardSource(std::make_unique<PoolCardSource>(testing_support::SmallCardPool(), 7));
    Generate(0x1'0000'0005, 0);
    EXPECT_EQ(FloorText::Render(level, 21), first);
    Generate(6, 0);
    EXPECT_NE(FloorText::Render(level, 21), first);
}

TEST_F(FloorGenerationTest, FirstFloorHasNoStairsUpATipAndThreeDifferentGroups) {
    Generate(1234, 0);
    EXPECT_TRUE(CellsOf(FunctionalType::Entrance).empty());
    EXPECT_EQ(CellsOf(FunctionalType::Exit).size(), 1u);
    const Room& entrance = generator.rooms().front();
    EXPECT_EQ(level.heroCell, entrance.getCenterCoords());
    ASSERT_EQ(level.Signs().size(), 1u);
    const auto [signCell, tip] = level.Signs().Entries().front();
    EXPECT_TRUE(entrance.Covers(signCell));
    EXPECT_NE(std::find(FloorGeneration::tips.begin(), FloorGeneration::tips.end(), tip),
              FloorGeneration::tips.end());
    // GroupCount counts sets and Leaders counts names. Three of both means that no group was drawn
    // twice from the four the small table offers for this floor.
    EXPECT_EQ(GroupCount(), 3u);
    EXPECT_EQ(Leaders().size(), 3u);
    ASSERT_FALSE(level.Treasures().empty());
    EXPECT_EQ(level.Treasures().Entries().front().second.cards[0], "Health Potion");
}

TEST_F(FloorGenerationTest, ShopRoomHoldsTwelveWaresOnItsRingsAndNothingElse) {
    auto pool = testing_support::SmallCardPool();
    // With the potion taken out of the pool, the one found on sale below must have been added by
    // the shop itself, and no chest can have drawn it from the pool.
    pool.erase(pool.begin());
    generator.SetCardSource(std::make_unique<PoolCardSource>(pool, 3));
    Generate(777, 2);
    ASSERT_TRUE(generator.shopkeeperRoom().has_value());
    const Room shop = *generator.shopkeeperRoom();
    EXPECT_EQ(TypeAt(shop.getCenterCoords()), FunctionalType::Shopkeeper);
    ASSERT_NE(level.Shopkeeper(), nullptr);
    std::set<std::string> wares;
    level.Buyables().ForEach([&](GridPos p, const std::string& card) {
        wares.insert(card);
        // Distance to the nearest edge of the room, where bottomLeft + width is still a column of
        // the room. With a left edge at 2 and a width of 6, the columns run from 2 to 8, and x = 3
        // gives min(1, 5) = 1. Wares may stand at distance 0 or 1 only.
        const int ring = std::min({p.x - shop.bottomLeft.x, shop.bottomLeft.x + shop.width - p.x,
                                   p.y - shop.bottomLeft.y, shop.bottomLeft.y + shop.height - p.y});
        EXPECT_TRUE(shop.Covers(p));
        EXPECT_LE(ring, 1) << p.x << "," << p.y;
        EXPECT_EQ(TypeAt(p), FunctionalType::BuyableItem);
    });
    // Twelve cells and, on the next line, twelve names: together they rule out a card offered
    // twice.
    EXPECT_EQ(level.Buyables().size(), 12u);
    EXPECT_EQ(wares.size(), 12u);
    EXPECT_TRUE(wares.contains("Health Potion"));
    for (GridPos cell : shop.Cells()) {
        EXPECT_FALSE(level.Encounters().contains(cell));
        EXPECT_NE(TypeAt(cell), FunctionalType::Treasure);
        EXPECT_NE(TypeAt(cell), FunctionalType::Breakable);
        const std::string* floorTile = level.Layers().floors->Get(cell.ToCell());
        ASSERT_NE(floorTile, nullptr);
        // Finding the prefix at position 0 is a starts-with test, which leaves the end of the tile
        // name free to vary.
        EXPECT_EQ(floorTile->rfind("Tiles/Shopkeeper/ShopkeepFloor", 0), 0u);
    }
    level.Treasures().ForEach([](GridPos, const Treasure& t) {
        EXPECT_NE(t.cards[0], "Health Potion");
        EXPECT_NE(t.cards[1], "Health Potion");
    });
}

TEST_F(FloorGenerationTest, ShopLeavesOutThePotionOnceItIsBarred) {
    // The last flag of the request bars the potion. The fixture's pool does contain it, so the
    // shop has to pass over it and still fill twelve places from the nineteen other cards.
    Generate(777, FloorRequest{5, false, false, false});
    std::set<std::string> wares;
    level.Buyables().ForEach([&](GridPos, const std::string& card) { wares.insert(card); });
    EXPECT_EQ(wares.size(), 12u);
    EXPECT_FALSE(wares.contains("Health Potion"));
}

TEST_F(FloorGenerationTest, LastFloorAtFinalGloryHoldsOnlyTheTwoFinalGroups) {
    Generate(4242, FloorRequest{9, false, true, true});
    EXPECT_TRUE(level.Treasures().empty());
    EXPECT_TRUE(CellsOf(FunctionalType::Exit).empty());
    EXPECT_EQ(GroupCount(), 2u);
    EXPECT_EQ(Leaders(), (std::set<std::string>{"Vellumfaller", "Yellow Knight"}));
    level.Encounters().ForEach([&](GridPos p, const std::shared_ptr<Encounter>& e) {
        if (e->EnemyName == "Vellumfaller") {
            // The room count is tested first so that rooms()[2] is not read on a floor with fewer
            // rooms.
            EXPECT_TRUE(generator.rooms().size() == 3 && generator.rooms()[2].Covers(p));
            // Levels here are the floor index plus one plus the offset in the fixture's table: 9 +
            // 1 + 0 = 10 for this figure, and 10 + 25 = 35 and 10 + 20 = 30 for the two knights
            // below.
            EXPECT_EQ(e->level, 10);
        }
    });
    // Called on the spot to fetch the whole group through its leader. Without a Yellow Knight it
    // returns an empty list, so the size assertion stops the test before knights[0] is read.
    const auto knights = [&] {
        for (const auto& [cell, e] : level.Encounters().Entries()) {
            if (e->EnemyName == "Yellow Knight") {
                return e->encounterSet->Members();
            }
        }
        return std::vector<std::shared_ptr<Encounter>>{};
    }();
    ASSERT_EQ(knights.size(), 2u);
    EXPECT_EQ(knights[0]->level, 35);
    EXPECT_EQ(knights[1]->EnemyName, "Blue Knight");
    EXPECT_EQ(knights[1]->level, 30);
}

TEST_F(FloorGenerationTest, LastFloorAtNormalGloryHasTheFinalFigureAndOneGroup) {
    // Same seed as the test above, but this overload leaves the final glory flag off, so an
    // ordinary group takes the place of the knights.
    Generate(4242, 9);
    EXPECT_TRUE(level.Treasures().empty());
    EXPECT_EQ(GroupCount(), 2u);
    EXPECT_TRUE(Leaders().contains("Vellumfaller"));
    EXPECT_FALSE(Leaders().contains("Yellow Knight"));
}

TEST_F(FloorGenerationTest, AltarSignStandsBesideTheAltarNeverOnIt) {
    std::set<std::string> dealt;
    for (int seed = 0; seed < 40; ++seed) {
        // Each seed starts with a fresh Altars instance, so that nothing carries over from the
        // floor before.
        Altars::ResetInstance();
        Generate(seed, 1);
        const auto& altar = level.altar();
        ASSERT_NE(altar, nullptr);
        dealt.insert(altar->altarName);
        const GridPos at{altar->x, altar->y};
        const GridPos sign{altar->signX, altar->signY};
        EXPECT_EQ(TypeAt(at), FunctionalType::Altar);
        // Together with the two distance checks, this leaves the eight cells around the altar,
        // diagonals included.
        EXPECT_NE(sign, at);
        EXPECT_LE(std::abs(sign.x - at.x), 1);
        EXPECT_LE(std::abs(sign.y - at.y), 1);
        const std::string* text = level.Signs().Find(sign);
        ASSERT_NE(text, nullptr);
        std::string upper = altar->altarName;
        std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
        EXPECT_EQ(*text, "You found an altar!\n\n" + upper +
                             "\n\nClick on the altar to make changes to the game.");
        ASSERT_NE(altar->obj, nullptr);
        EXPECT_EQ(altar->obj->picture, altar->filename);
    }
    // Forty seeds must produce at least four different altars, so the choice really varies with
    // the seed.
    EXPECT_GT(dealt.size(), 3u);
}

TEST_F(FloorGenerationTest, BossFloorHasThreeRoomsOneGroupAndRicherChests) {
    Generate(99, 3);
    EXPECT_EQ(generator.rooms().size(), 3u);
    EXPECT_EQ(GroupCount(), 1u);
    ASSERT_EQ(level.Treasures().size(), 1u);
    const Treasure chest = level.Treasures().Entries().front().second;
    // The accepted range is 15 to 20 gold pieces: 2 to 7, with 3 and 10 added.
    EXPECT_GE(chest.goldPieces, 2 + 3 + 10);
    EXPECT_LT(chest.goldPieces, 8 + 3 + 10);
    EXPECT_NE(chest.cards[0], "Health Potion");
    EXPECT_EQ(CellsOf(FunctionalType::Entrance).size(), 1u);
    // The picture of the stairs lies on the walls layer, although the cell's functional type is
    // Entrance.
    EXPECT_EQ(*level.Layers().walls->Get(CellsOf(FunctionalType::Entrance)[0].ToCell()),
              "Tiles/FireTileset/EntranceTile");
}

TEST_F(FloorGenerationTest, TutorialHasItsFixedSignsAndChestsAndNoWayDown) {
    Generate(31, FloorRequest{0, true, false, true});
    ASSERT_EQ(generator.rooms().size(), 7u);
    EXPECT_TRUE(CellsOf(FunctionalType::Exit).empty());
    // Signs and chests are looked up relative to room centres, so the checks hold wherever the
    // seed puts the rooms. The size assertion above makes the room numbers used here valid.
    const auto c = [&](int room) { return generator.rooms()[room].getCenterCoords(); };
    EXPECT_EQ(*level.Signs().Find(c(1) + GridPos{1, -1}),
              "Each card costs energy. When you're out of energy, tap the clock to end your "
              "turn.");
    EXPECT_EQ(level.Signs().size(), 10u);
    const Treasure* fireball = level.Treasures().Find(c(3) + GridPos{-1, 0});
    ASSERT_NE(fireball, nullptr);
    EXPECT_EQ(fireball->cards, (std::array<std::string, 2>{"Fireball", "Buckler"}));
    const Treasure* potion = level.Treasures().Find(c(4) + GridPos{0, 1});
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->cards, (std::array<std::string, 2>{"Health Potion", "Sacrifice"}));
    EXPECT_EQ(level.Treasures().size(), 3u);
    EXPECT_EQ(GroupCount(), 2u);
    level.Encounters().ForEach([&](GridPos p, const std::shared_ptr<Encounter>&) {
        EXPECT_TRUE(generator.rooms()[2].Covers(p) || generator.rooms()[5].Covers(p));
    });
}

TEST_F(FloorGenerationTest, WithoutCardsOrMonstersTheFloorIsStillBuilt) {
    // The shared generator keeps both null sources after this test, until the next FloorFixture
    // installs its own.
    generator.SetCardSource(nullptr);
    generator.SetEncounterSource(nullptr);
    Generate(5, 2);
    EXPECT_TRUE(level.Encounters().empty());
    // Without a card pool only the potion is for sale.
    ASSERT_EQ(level.Buyables().size(), 1u);
    EXPECT_EQ(level.Buyables().Entries().front().second, "Health Potion");
    EXPECT_EQ(CellsOf(FunctionalType::Exit).size(), 1u);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "No monster groups"));
}

}  // namespace
}  // namespace vf
