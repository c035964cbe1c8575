// The path finder and the lighting update against their plain reference forms, on generated
// floors with the hero placed at random, doors opened as play goes on and sight lines cast.
#include <gtest/gtest.h>

#include "explore/FloorUtils.h"
#include "game/explore/ExploreFixture.h"
#include "game/explore/ReferenceRules.h"

namespace vf {
namespace {

class ReferenceComparisonTest : public ::testing::Test, public testing_support::ExploreFixture {
  protected:
    GridPos AnyCell() { return {picks.Range(-21, 21), picks.Range(-21, 21)}; }
    GridPos PlainCell() {
        for (;;) {
            const GridPos cell = AnyCell();
            if (grid().Type(cell) == FunctionalType::None) {
                return cell;
            }
        }
    }
    void OpenSomeDoor() {
        const auto doors = level.Doors().Entries();
        if (!doors.empty()) {
            const auto pick =
                static_cast<std::size_t>(picks.Range(0, static_cast<int>(doors.size())));
            level.Doors().Find(doors[pick].first)->open = true;
        }
    }
    void ExpectSameLight(const testing_support::ReferenceLighting& reference) {
        ASSERT_EQ(lighting.currentVisibleTiles(), reference.visible);
        for (int x = -FloorGrid::Extent; x <= FloorGrid::Extent; ++x) {
            for (int y = -FloorGrid::Extent; y <= FloorGrid::Extent; ++y) {
                ASSERT_EQ(grid().HasFog({x, y}), reference.grid.HasFog({x, y})) << x << "," << y;
                ASSERT_EQ(grid().IsDimmed({x, y}), reference.grid.IsDimmed({x, y}))
                    << x << "," << y;
            }
        }
    }
    void ExpectSamePath(GridPos start, GridPos end) {
        engine::Random& global = engine->GlobalRandom();
        global.Seed(picks.NextU64());
        engine::Random copy = global;
        bool failed = false;
        const auto expected = testing_support::ReferenceFindPath(grid(), start, end, copy, failed);
        log.clear();
        ASSERT_EQ(FloorUtils::Instance().FindPath(start, end), expected)
            << start.x << "," << start.y << " to " << end.x << "," << end.y;
        ASSERT_EQ(global.GetState(), copy.GetState()) << "the same draws";
        ASSERT_EQ(Logged(engine::LogLevel::Error, "Can't find path!"), failed);
        ++(failed ? misses : finds);
    }

    engine::Random picks{77};
    int finds = 0;
    int misses = 0;
};

TEST_F(ReferenceComparisonTest, BothAgreeOnEveryPathAndEveryLitCell) {
    for (int floorIndex = 0; floorIndex < 10; ++floorIndex) {
        Generate(3000 + floorIndex, floorIndex);
        TakeGeneratedFloor();
        testing_support::ReferenceLighting reference{grid(), &level.Doors(), {}};
        for (int step = 0; step < 40; ++step) {
            const GridPos hero = PlainCell();
            if (picks.Range(0, 4) == 0) {
                OpenSomeDoor();
            }
            lighting.UpdateLighting(hero);
            reference.Update(hero);
            ASSERT_NO_FATAL_FAILURE(ExpectSameLight(reference));
            for (int query = 0; query < 4; ++query) {
                const GridPos end = query % 2 == 0 ? AnyCell() : PlainCell();
                ASSERT_NO_FATAL_FAILURE(ExpectSamePath(query < 3 ? hero : PlainCell(), end));
            }
            const GridPos seen = hero + GridPos{picks.Range(-5, 6), picks.Range(-5, 6)};
            ASSERT_EQ(lighting.LineOfSight(hero, seen), reference.LineOfSight(hero, seen));
        }
    }
    // Both outcomes were exercised in numbers.
    EXPECT_GT(finds, 300);
    EXPECT_GT(misses, 300);
}

// Many searches on every floor between flips of single cells' fog, type and dimming, with the
// finder's kept walkability reused across them: each search keeps the reference's path, its
// failure and the generator's state after it, with draws now and then scripted by a test.
TEST_F(ReferenceComparisonTest, BothAgreeOverManySearchesBetweenSmallChanges) {
    for (int floorIndex = 0; floorIndex < 10; ++floorIndex) {
        Generate(5000 + floorIndex, floorIndex);
        TakeGeneratedFloor();
        for (int step = 0; step < 12; ++step) {
            lighting.UpdateLighting(PlainCell());
        }
        for (int query = 0; query < 200; ++query) {
            const GridPos cell = AnyCell();
            switch (picks.Range(0, 4)) {
                case 0:
                    grid().SetDimmed(cell, !grid().IsDimmed(cell));
                    break;
                case 1:
                    grid().SetFog(cell, !grid().HasFog(cell));
                    break;
                case 2:
                    grid().SetType(cell,
                                   grid().Has(cell) ? FunctionalType::None : FunctionalType::Wall);
                    break;
                default:
                    break;
            }
            if (query % 25 == 0) {
                engine->GlobalRandom().Script({1, 0, 1});
            }
            const GridPos start = query % 3 == 0 ? AnyCell() : PlainCell();
            ASSERT_NO_FATAL_FAILURE(
                ExpectSamePath(start, query % 2 == 0 ? AnyCell() : PlainCell()));
        }
    }
    EXPECT_GT(finds, 400);
    EXPECT_GT(misses, 400);
}

// Heroes on and beyond the square's edges, where sight lines leave it and cells lose their
// neighbours; ends outside the reach of any path, far enough for F to round.
TEST_F(ReferenceComparisonTest, BothAgreeAtTheSquaresEdgesAndTowardsFarCells) {
    Generate(4000, 2);
    TakeGeneratedFloor();
    testing_support::ReferenceLighting reference{grid(), &level.Doors(), {}};
    constexpr int e = FloorGrid::Extent;
    for (const GridPos hero : {GridPos{0, 0}, GridPos{e, e}, GridPos{-e, 0}, GridPos{0, -e},
                               GridPos{e - 3, -e + 5}, GridPos{-e - 1, 3}, GridPos{e + 13, 0},
                               GridPos{-19, 19}, GridPos{-20, 18}, GridPos{19, -19}}) {
        lighting.UpdateLighting(hero);
        reference.Update(hero);
        ASSERT_NO_FATAL_FAILURE(ExpectSameLight(reference)) << hero.x << "," << hero.y;
        for (const GridPos end :
             {GridPos{0, 0}, GridPos{e + 1, e}, GridPos{-e - 2, 0}, GridPos{5000, -7000},
              GridPos{1000000000, -1000000000}, hero + GridPos{2, -1}}) {
            ASSERT_NO_FATAL_FAILURE(ExpectSamePath(hero, end));
        }
    }
    // A clear forgets what was lit: a line cast after it, over cells the last update lit, is
    // all the next update dims.
    lighting.Clear();
    reference.grid.FogAndDimAll();
    reference.visible.clear();
    ASSERT_EQ(lighting.LineOfSight({19, -19}, {14, -17}),
              reference.LineOfSight({19, -19}, {14, -17}));
    lighting.UpdateLighting({-e, -e});
    reference.Update({-e, -e});
    ASSERT_NO_FATAL_FAILURE(ExpectSameLight(reference));
}

}  // namespace
}  // namespace vf
