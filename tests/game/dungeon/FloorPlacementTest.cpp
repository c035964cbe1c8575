#include <gtest/gtest.h>

#include "core/Analytics.h"
#include "dungeon/NoCell.h"
#include "game/dungeon/FloorFixture.h"

namespace vf {
namespace {

// Placement steps run on a generated boss floor, whose middle room is plain and generic.
class FloorPlacementTest : public ::testing::Test, public testing_support::FloorFixture {
  protected:
    FloorPlacementTest() {
        Generate(21, 3);
        room = generator.rooms()[1];
    }
    // Fills every inner cell of the room but one with breakables.
    void FillRoomExcept(GridPos keep) {
        FloorGrid& layer = generator.Functional();
        for (GridPos cell : room.Cells()) {
            if (cell != keep && generator.IsEmpty(cell)) {
                layer.SetType(cell, FunctionalType::Breakable);
            }
        }
    }
    void RemoveMonsters() {
        for (const auto& [cell, e] : draft.Encounters().Entries()) {
            draft.Encounters().Remove(cell);
        }
    }

    // The steps work on the generator's own floor.
    FunctionalType TypeAt(GridPos cell) { return generator.Functional().Type(cell); }

    FloorGeneration& generator = FloorGeneration::Instance();
    FloorDraft& draft = generator.Draft();
    Room room;
};

TEST_F(FloorPlacementTest, GenerationReportsTheLevelStart) {
    const auto& events = Analytics::Instance().Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "LevelStart");
    EXPECT_EQ(events.back().values.at("level"), 3);
}

TEST_F(FloorPlacementTest, OnlyInnerCellsAwayFromDoorsCountAsEmpty) {
    RemoveMonsters();
    // A room of its own in the far corner: x, y in [-18, -13], a door in its left wall.
    FloorGrid& layer = generator.Functional();
    for (int x = -20; x <= -11; ++x) {
        for (int y = -20; y <= -11; ++y) {
            const bool inside = x >= -18 && x <= -13 && y >= -18 && y <= -13;
            layer.SetType({x, y}, inside ? FunctionalType::None : FunctionalType::Wall);
        }
    }
    layer.SetType({-19, -15}, FunctionalType::Door);
    struct Case {
        GridPos cell;
        bool adjacent;
    };
    const Case cases[] = {
        {{-18, -18}, true},   // corner of the outer ring
        {{-13, -16}, true},   // middle of the right column
        {{-16, -13}, true},   // middle of the top row
        {{-18, -15}, true},   // in front of the door
        {{-17, -15}, false},  // one step further in
        {{-17, -17}, false},  // inner corner
        {{-14, -14}, false},  // inner corner
        {{-18, -14}, false},  // ring cell diagonally beside the door: the walls no longer close it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(generator.isAdjacentToDoor(c.cell), c.adjacent) << c.cell.x << "," << c.cell.y;
        EXPECT_EQ(generator.IsEmpty(c.cell), !c.adjacent) << c.cell.x << "," << c.cell.y;
    }
    draft.Encounters().Set({-16, -16}, std::make_shared<Encounter>("Rat", GridPos{-16, -16}));
    EXPECT_FALSE(generator.IsEmpty({-16, -16}));
    layer.SetType({-15, -16}, FunctionalType::Treasure);
    EXPECT_FALSE(generator.IsEmpty({-15, -16}));
}

TEST_F(FloorPlacementTest, NeighbourSearchFindsAFreeCellOrNothing) {
    RemoveMonsters();
    const Room inner(room.bottomLeft + GridPos{1, 1}, room.width - 2, room.height - 2);
    const GridPos corner = inner.bottomLeft;
    const GridPos beside = corner + GridPos{1, 1};
    const GridPos far = inner.bottomLeft + GridPos{inner.width, inner.height};
    FillRoomExcept(beside);
    EXPECT_EQ(generator.getRandomEmptyPointNextTo(corner, 5, &inner), beside);
    EXPECT_EQ(generator.getRandomEmptyPointNextTo(corner, 0, &inner), NoCell);
    // Further away, the outward search may come back empty-handed, but finds only that cell.
    generator.Functional().SetType(beside, FunctionalType::Breakable);
    generator.Functional().SetType(far, FunctionalType::None);
    bool found = false;
    for (int i = 0; i < 50; ++i) {
        const GridPos p = generator.getRandomEmptyPointNextTo(corner, 5, &inner);
        EXPECT_TRUE(p == far || p == NoCell);
        found |= p == far;
    }
    EXPECT_TRUE(found);
    generator.Functional().SetType(far, FunctionalType::Breakable);
    EXPECT_EQ(generator.getRandomEmptyPointNextTo(corner, 5, &inner), NoCell);
}

TEST_F(FloorPlacementTest, AGroupWithoutRoomKeepsWhatFitsAndSaysWhoIsLeftOut) {
    RemoveMonsters();
    const GridPos centre = room.getCenterCoords();
    generator.Functional().SetType(centre, FunctionalType::None);
    FillRoomExcept(centre);
    generator.Functional().SetType(centre + GridPos{1, 0}, FunctionalType::None);
    // The chest takes one of the two free cells; of the chief and his guards, only the chief
    // finds the other.
    generator.spawnEncounterInRoom(1, room);
    ASSERT_EQ(draft.Encounters().size(), 1u);
    const auto [cell, chief] = draft.Encounters().Entries().front();
    EXPECT_EQ(chief->EnemyName, "Chief3");
    const GridPos other = centre + GridPos{1, 0};
    EXPECT_TRUE(cell == centre || cell == other);
    EXPECT_EQ(TypeAt(cell == centre ? other : centre), FunctionalType::Treasure);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "No free cell left for Guard3"));
}

TEST_F(FloorPlacementTest, StairsDownSharingTheHerosRoomMoveOffTheHerosCell) {
    // What a floor with a single room gets: the exit goes to a free cell of the entrance room.
    const Room& entrance = generator.rooms().front();
    ASSERT_EQ(draft.heroCell, entrance.getCenterCoords());
    generator.generateExitRoom(entrance);
    EXPECT_NE(TypeAt(draft.heroCell), FunctionalType::Exit);
    int exitsInRoom = 0;
    for (GridPos cell : entrance.Cells()) {
        exitsInRoom += TypeAt(cell) == FunctionalType::Exit ? 1 : 0;
    }
    EXPECT_EQ(exitsInRoom, 1);
}

}  // namespace
}  // namespace vf
