/*
 * Checks the grid helpers that movement rests on: neighbour order, the two distance measures, the
 * path search and the short slide of a sprite. The path tests draw a small floor, search it, then
 * read both the returned cells and the error log, because an empty path can mean either a failure
 * or a hero already at the goal. The log keeps its entries between searches, so loops over cases
 * clear it before each one. The slide tests start a routine and move the engine's clock by hand to
 * see each intermediate position.
 */
#include "explore/FloorUtils.h"

#include <gtest/gtest.h>

#include "game/explore/ExploreFixture.h"

namespace vf {
namespace {

using Path = std::vector<GridPos>;

// The orthogonal order is y + 1, y - 1, x + 1, x - 1; the diagonal one takes x + 1 before x - 1
// and, within each, y + 1 before y - 1. The comparison is of whole sequences, so a reordering
// fails even if the same cells come back.
TEST(FloorUtilsGeometry, NeighboursComeInTheirFixedOrders) {
    EXPECT_EQ(FloorUtils::getOrthoAdjacentSquares({2, -3}),
              (Path{{2, -2}, {2, -4}, {3, -3}, {1, -3}}));
    EXPECT_EQ(FloorUtils::getDiagonalAdjacentSquares({2, -3}),
              (Path{{3, -2}, {3, -4}, {1, -2}, {1, -4}}));
}

TEST(FloorUtilsGeometry, DistancesAreEuclideanInFloatsAndManhattan) {
    struct Case {
        GridPos a, b;
        float real, manhattan;
    };
    // For (0,0) to (3,4) the real distance is sqrt(9 + 16) = 5 and the Manhattan one 3 + 4 = 7. In
    // the last row each axis differs by 2147483647 + 21 = 2147483668, which no longer fits a
    // 32-bit int, so the subtraction has to be done in a wider type.
    const Case cases[] = {
        {{0, 0}, {3, 4}, 5.0f, 7.0f},
        {{0, 0}, {3, -4}, 5.0f, 7.0f},
        {{-2, 1}, {-2, 1}, 0.0f, 0.0f},
        {{1, 1}, {13, 1}, 12.0f, 12.0f},
        {{0, 0}, {4, 4}, std::sqrt(32.0f), 8.0f},
        // The no-cell placeholder against a far corner must not wrap around.
        {{2147483647, 2147483647}, {-21, -21}, 3037000499.97605f + 29.6985f, 4294967336.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(FloorUtils::RealDistBetween(c.a, c.b), c.real) << c.a.x << "," << c.b.x;
        EXPECT_FLOAT_EQ(FloorUtils::PathfindingDistBetween(c.a, c.b), c.manhattan);
    }
}

class FindPathTest : public ::testing::Test, public testing_support::ExploreFixture {
  protected:
    Path Find(GridPos start, GridPos end) { return FloorUtils::Instance().FindPath(start, end); }
    // Matches the logged text, so rewording the message in the search breaks these tests.
    bool Failed() const { return Logged(engine::LogLevel::Error, "Can't find path!"); }
};

// Start equal to end gives no steps, and the missing error is what tells this result from a failed
// search.
TEST_F(FindPathTest, TheSameCellIsAnEmptyPathWithoutAnError) {
    Draw({"#####", "#...#", "#####"});
    EXPECT_TRUE(Find({2, -1}, {2, -1}).empty());
    EXPECT_FALSE(Failed());
}

TEST_F(FindPathTest, ANeighbourIsAOneStepPath) {
    Draw({"#####", "#...#", "#####"});
    // A path leaves out the start cell and includes the end cell.
    EXPECT_EQ(Find({2, -1}, {3, -1}), (Path{{3, -1}}));
    EXPECT_FALSE(Failed());
}

// A corridor with one special cell at x = 2 between the start at x = 1 and x = 4.
TEST_F(FindPathTest, WhatACellHoldsDecidesWhetherAPathMayCrossOrOnlyEndThere) {
    struct Case {
        char cell;
        bool crossable;
    };
    const Case cases[] = {
        {'.', true},  {'D', true},  {'O', true},  {'L', true},  {'W', true},
        {'P', true},  {'M', true},  {'T', false}, {'A', false}, {'E', false},
        {'X', false}, {'S', false}, {'B', false}, {'i', false}, {'#', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("cell ") + c.cell);
        // Draw resets the grid but not the door and encounter maps, so without this a door or
        // monster from the previous case would still be registered at x = 2.
        level.Clear();
        log.clear();
        Draw({"######", std::string("#.") + c.cell + "..#", "######"});
        EXPECT_EQ(Find({1, -1}, {2, -1}), (Path{{2, -1}})) << "any cell may be the end";
        const Path across = Find({1, -1}, {4, -1});
        if (c.crossable) {
            EXPECT_EQ(across, (Path{{2, -1}, {3, -1}, {4, -1}}));
            EXPECT_FALSE(Failed());
        } else {
            EXPECT_TRUE(across.empty());
            EXPECT_TRUE(Failed());
        }
    }
}

TEST_F(FindPathTest, AFoggedCellCountsOnlyWhenItTouchesTheExploredArea) {
    struct Case {
        const char* name;
        int fogFromX, fogToX;
        GridPos end;
        bool found;
    };
    // The fog box spans the corridor and both walls. With x = 3 to 4 fogged, cell 3 touches
    // explored cell 2 and cell 4 touches explored cell 5, so the way is open. With 3 to 5 fogged,
    // every neighbour of cell 4 is fogged, which shuts it out both as a step and as an end.
    const Case cases[] = {
        {"two fogged cells each touch explored ones", 3, 4, {6, -1}, true},
        {"the middle of three is enclosed by fog", 3, 5, {6, -1}, false},
        {"an end enclosed by fog is never reached", 3, 5, {4, -1}, false},
        {"an end at the fog's edge is", 3, 5, {3, -1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Draw({"########", "#......#", "########"});
        // The walls above and below the corridor are fogged too.
        Fog({c.fogFromX, -2}, {c.fogToX, 0});
        const Path path = Find({2, -1}, c.end);
        EXPECT_EQ(!path.empty(), c.found);
        EXPECT_EQ(Failed(), !c.found);
        if (c.found) {
            EXPECT_EQ(path.back(), c.end);
            // The corridor is straight and starts at x = 2, so reaching x = 6 takes 4 steps.
            EXPECT_EQ(path.size(), static_cast<std::size_t>(c.end.x - 2));
        }
    }
}

TEST_F(FindPathTest, AWalledInTargetIsNotFound) {
    Draw({"#####", "#.#.#", "#####"});
    EXPECT_TRUE(Find({1, -1}, {3, -1}).empty());
    EXPECT_TRUE(Failed());
}

TEST_F(FindPathTest, TheStepsAreOrthogonalAndLeadAroundWalls) {
    Draw({"#######", "#.....#", "#.###.#", "#..#..#", "#######"});
    // The wall at (3,-3) parts the two cells, so the route goes left and up to y = -1, across to x
    // = 5 and back down: 1 + 2 + 4 + 2 + 1 = 10 steps.
    const Path path = Find({2, -3}, {4, -3});
    ASSERT_EQ(path.size(), 10u);
    GridPos at{2, -3};
    for (const GridPos step : path) {
        // A Manhattan distance of exactly 1 rules out diagonal steps, which would give 2, and
        // repeated cells, which would give 0.
        EXPECT_EQ(FloorUtils::PathfindingDistBetween(at, step), 1.0f);
        EXPECT_NE(grid().Type(step), FunctionalType::Wall);
        at = step;
    }
    EXPECT_EQ(at, (GridPos{4, -3}));
}

// One corridor winding through the whole square: the cell k steps along is taken from the open
// list by the k-th expansion, so the bound of 500 expansions reaches 499 steps and no further.
TEST_F(FindPathTest, TheSearchGivesUpAfterFiveHundredExpansions) {
    const int side = FloorGrid::Side;
    std::vector<std::string> rows(side, std::string(side, '#'));
    Path corridor;
    // Odd rows are dug from wall to wall in alternating directions, and one cell in the even row
    // below joins each to the next at the end just reached. Cells are appended in walking order,
    // so corridor[k] lies k steps from corridor[0].
    for (int row = 1; row < side - 1; row += 2) {
        const bool rightwards = (row / 2) % 2 == 0;
        for (int i = 1; i < side - 1; ++i) {
            const int col = rightwards ? i : side - 1 - i;
            rows[row][col] = '.';
            corridor.push_back({-FloorGrid::Extent + col, FloorGrid::Extent - row});
        }
        if (row + 2 < side - 1) {
            const int col = rightwards ? side - 2 : 1;
            rows[row + 1][col] = '.';
            corridor.push_back({-FloorGrid::Extent + col, FloorGrid::Extent - row - 1});
        }
    }
    Draw(rows, {-FloorGrid::Extent, FloorGrid::Extent});
    ASSERT_GT(corridor.size(), 501u);

    const Path reached = Find(corridor[0], corridor[499]);
    // The start is left out, so the expected path runs from corridor[1] to corridor[499], which is
    // 499 cells.
    EXPECT_EQ(reached, Path(corridor.begin() + 1, corridor.begin() + 500));
    EXPECT_FALSE(Failed());
    EXPECT_TRUE(Find(corridor[0], corridor[500]).empty());
    EXPECT_TRUE(Failed());
}

TEST_F(FindPathTest, KeptNeighboursAreOrderedByTheGlobalGenerator) {
    // An open room: which of the many shortest routes is taken depends only on the draws.
    Draw({"#########", "#.......#", "#.......#", "#.......#", "#.......#", "#########"});
    engine->GlobalRandom().Seed(5);
    const Path first = Find({1, -1}, {7, -4});
    engine->GlobalRandom().Seed(5);
    EXPECT_EQ(Find({1, -1}, {7, -4}), first);
    bool differs = false;
    // One other seed could give the same route by chance, so up to 24 are tried and the loop stops
    // at the first that differs.
    for (std::uint64_t seed = 6; seed < 30 && !differs; ++seed) {
        engine->GlobalRandom().Seed(seed);
        differs = Find({1, -1}, {7, -4}) != first;
    }
    EXPECT_TRUE(differs) << "the order of kept neighbours never changed the route";
}

class MoveFloorObjectTest : public ::testing::Test, public testing_support::ExploreFixture {
  protected:
    void Slide(engine::Vec2 to) {
        engine->Routines().Start(scene.Routines(), FloorUtils::MoveFloorObject(sprite, to, 123.0f));
    }
    engine::Entity& sprite = scene.WorldRoot().AddChild("Hero");
};

// From (1, 2) to (2, 4.5) a fifth of the way is (0.2, 0.5). The first fifth is applied as soon as
// the routine starts, giving (1.2, 2.5), and the others follow at 10,000 microsecond intervals.
// After the fifth one the routine still waits once more before it ends with the sprite exactly on
// the target.
TEST_F(MoveFloorObjectTest, FiveFifthsOneHundredthOfASecondApartThenExactlyThere) {
    sprite.position = {1, 2};
    Slide({2, 4.5f});
    EXPECT_FLOAT_EQ(sprite.position.x, 1.2f);
    EXPECT_FLOAT_EQ(sprite.position.y, 2.5f);
    engine->Step(9'000);
    EXPECT_FLOAT_EQ(sprite.position.x, 1.2f) << "not before 0.01 s";
    engine->Step(1'000);
    EXPECT_FLOAT_EQ(sprite.position.x, 1.4f);
    for (int i = 0; i < 3; ++i) {
        engine->Step(10'000);
    }
    EXPECT_FLOAT_EQ(sprite.position.x, 2.0f);
    EXPECT_EQ(engine->Routines().Count(), 1u) << "the last wait is still under way";
    engine->Step(10'000);
    EXPECT_EQ(sprite.position, (engine::Vec2{2, 4.5f}));
    EXPECT_EQ(engine->Routines().Count(), 0u);
}

// The sweep frees the sprite while the routine is waiting, so the routine has to notice that when
// it resumes and must not write a position to it.
TEST_F(MoveFloorObjectTest, ASpriteDestroyedMidwayEndsTheSlide) {
    Slide({5, 0});
    sprite.Destroy();
    scene.SweepDestroyed();
    engine->Advance(0.2);
    EXPECT_EQ(engine->Routines().Count(), 0u);
}

}  // namespace
}  // namespace vf
