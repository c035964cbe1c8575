#include "dungeon/Corridors.h"

#include <gtest/gtest.h>

namespace vf {
namespace {

// Solid rock over a square, as the generator starts.
struct Rock {
    Rock() : rng(5) {
        for (int x = -20; x <= 20; ++x) {
            for (int y = -20; y <= 20; ++y) {
                layer.SetType({x, y}, FunctionalType::Wall);
            }
        }
    }
    int Count(FunctionalType type) const {
        int n = 0;
        for (int x = -20; x <= 20; ++x) {
            for (int y = -20; y <= 20; ++y) {
                n += layer.Is({x, y}, type) ? 1 : 0;
            }
        }
        return n;
    }
    int OpenCells() const { return Count(FunctionalType::None); }

    FloorGrid layer;
    engine::Random rng;
};

class CorridorsTest : public ::testing::Test, public Rock {};

TEST_F(CorridorsTest, MeanderWithoutRandomStepsIsAStraightRun) {
    LayoutContext ctx{layer, rng, 5, false};
    Corridors::Meander(ctx, {0, 0}, {5, 0}, false);
    EXPECT_EQ(OpenCells(), 5);
    for (int x = 1; x <= 5; ++x) {
        EXPECT_FALSE(layer.Has({x, 0})) << x;
    }
    EXPECT_TRUE(layer.Has({0, 0}));
}

TEST_F(CorridorsTest, MeanderIsKeptInsideThirteen) {
    LayoutContext ctx{layer, rng, 5, false};
    // Heading for x = 14, every step that reaches 13 is put back to 11, so it never arrives.
    Corridors::Meander(ctx, {12, 0}, {14, 0}, false);
    EXPECT_FALSE(layer.Has({11, 0}));
    EXPECT_FALSE(layer.Has({12, 0}));
    EXPECT_TRUE(layer.Has({13, 0}));
    EXPECT_EQ(OpenCells(), 2);
}

TEST_F(CorridorsTest, RightAngleOnASharedRowHasItsCornerAtTheEnd) {
    // Two open cells standing for the rooms at both ends.
    layer.Carve({0, 0});
    layer.Carve({6, 0});
    Corridors::RightAngle(layer, {0, 0}, {6, 0}, false);
    // The first half leaves through a door and opens the rest; the second carves nothing.
    EXPECT_TRUE(layer.Is({1, 0}, FunctionalType::Door));
    for (int x = 2; x <= 6; ++x) {
        EXPECT_FALSE(layer.Has({x, 0})) << x;
    }
    EXPECT_EQ(OpenCells(), 6);
}

TEST_F(CorridorsTest, RightAngleTurnsAtItsCornerWithADoorOnEachHalf) {
    layer.Carve({0, 0});
    layer.Carve({4, 4});
    Corridors::RightAngle(layer, {0, 0}, {4, 4}, true);
    // Vertical first: corner at (0, 4); from the end the second half runs left.
    EXPECT_TRUE(layer.Is({0, 1}, FunctionalType::Door));
    EXPECT_TRUE(layer.Is({3, 4}, FunctionalType::Door));
    EXPECT_FALSE(layer.Has({0, 4}));
    EXPECT_FALSE(layer.Has({0, 3}));
    EXPECT_FALSE(layer.Has({1, 4}));
}

TEST_F(CorridorsTest, CarveMeandersOnlyOnTheMeanderFloors) {
    struct Case {
        int floorIndex;
        bool tutorial;
        bool rightAngle;
    };
    const Case cases[] = {{0, false, true},  {2, false, false}, {7, false, false},
                          {5, false, false}, {2, true, true},   {8, false, true}};
    for (const Case& c : cases) {
        Rock rock;
        LayoutContext ctx{rock.layer, rock.rng, c.floorIndex, c.tutorial};
        rock.layer.Carve({0, 0});
        Corridors::Carve(ctx, {0, 0}, {6, 3}, false);
        // A right-angle corridor through rock has one door per half and ten cells in all.
        EXPECT_EQ(rock.Count(FunctionalType::Door), c.rightAngle ? 2 : 0) << c.floorIndex;
        if (c.rightAngle) {
            EXPECT_EQ(rock.OpenCells(), 8) << c.floorIndex;
        }
    }
}

}  // namespace
}  // namespace vf
