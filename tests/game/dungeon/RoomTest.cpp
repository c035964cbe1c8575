/*
 * Fixes the geometry of rooms, where the size is the distance between opposite edges and not a
 * count of cells. Overlap, cover and cell lists include the far edges, while the plain random
 * point leaves them out. Code that places rooms or things in them depends on that difference.
 */
#include "dungeon/Room.h"

#include <gtest/gtest.h>

#include "dungeon/NoCell.h"

namespace vf {
namespace {

TEST(RoomTest, OverlapNeedsOneWallCellBetweenRooms) {
    // Covers x and y from 0 to 5 inclusive, so a neighbour starting at 6 shares no cell.
    const Room a({0, 0}, 5, 5);
    struct Case {
        Room other;
        bool overlaps;
    };
    const Case cases[] = {
        {Room({5, 0}, 5, 5), true},     // shares the column x = 5
        {Room({6, 0}, 5, 5), false},    // directly beside: no cell shared
        {Room({0, 6}, 5, 5), false},    // directly above
        {Room({-6, -6}, 5, 5), false},  // diagonal, corner to corner
        {Room({2, 2}, 1, 1), true},     // inside
        {Room({-3, 5}, 3, 3), true},    // touches the corner cell (0, 5)
    };
    for (const Case& c : cases) {
        EXPECT_EQ(a.Overlaps(c.other), c.overlaps) << c.other.ToString();
        EXPECT_EQ(c.other.Overlaps(a), c.overlaps) << c.other.ToString();
    }
}

TEST(RoomTest, PaddedCandidateRejectsRoomsWithoutAWallBetween) {
    const Room existing({0, 0}, 5, 5);
    // A candidate beside it with no wall cell between, and one with exactly one.
    const Room touching({6, 0}, 5, 5);
    const Room oneApart({7, 0}, 5, 5);
    // Grows the candidate by one cell on every side. The touching room then starts at x = 5 and
    // hits the existing one; the other starts at 6 and misses it.
    const auto padded = [](const Room& r) {
        return Room(r.bottomLeft - GridPos{1, 1}, r.width + 2, r.height + 2);
    };
    EXPECT_TRUE(existing.Overlaps(padded(touching)));
    EXPECT_FALSE(existing.Overlaps(padded(oneApart)));
}

TEST(RoomTest, FiveBySevenRoomCoversSixByEightCells) {
    const Room room({0, 0}, 5, 7);
    EXPECT_EQ(room.Cells().size(), 48u);
    // Halves are rounded down: 5 / 2 is 2 and 7 / 2 is 3.
    EXPECT_EQ(room.getCenterCoords(), GridPos(2, 3));
    EXPECT_TRUE(room.Covers({5, 7}));
    EXPECT_FALSE(room.Covers({6, 7}));
    const auto corners = room.getCorners();
    EXPECT_EQ(corners[1], GridPos(5, 0));
    EXPECT_EQ(corners[2], GridPos(0, 7));
    EXPECT_EQ(room.ToString(), "Room at (0,0), width=5, height=7");
}

TEST(RoomTest, RandomPointWithinNeverPicksTheFarEdges) {
    const Room room({0, 0}, 5, 7);
    engine::Random rng(42);
    bool sawLastColumn = false;
    bool sawLastRow = false;
    for (int i = 0; i < 2000; ++i) {
        const GridPos p = room.RandomPointWithin(rng);
        ASSERT_GE(p.x, 0);
        ASSERT_LT(p.x, 5);
        ASSERT_GE(p.y, 0);
        ASSERT_LT(p.y, 7);
        // Columns 0 to 4 and rows 0 to 6 are the range, and its last values must really occur, so
        // a range cut too short fails as well.
        sawLastColumn |= p.x == 4;
        sawLastRow |= p.y == 6;
    }
    EXPECT_TRUE(sawLastColumn);
    EXPECT_TRUE(sawLastRow);
}

TEST(RoomTest, RandomEmptyPointWithinPicksOnlyEmptyCellsOrNone) {
    const Room room({0, 0}, 2, 2);
    engine::Random rng(1);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(room.RandomEmptyPointWithin(rng,
                                              [](GridPos p) {
                                                  // The one empty cell lies on the far edge x = 2, so
                                                  // this search includes edges that RandomPointWithin
                                                  // skips.
                                                  return p == GridPos{2, 1};
                                              }),
                  GridPos(2, 1));
    }
    EXPECT_EQ(room.RandomEmptyPointWithin(rng, [](GridPos) { return false; }), NoCell);
}

TEST(RoomTest, ClosestAndFurthestCompareBottomLeftCorners) {
    const Room origin({0, 0}, 5, 5);
    const Room same({0, 0}, 6, 6);
    const Room near({3, 4}, 5, 5);
    const Room nearToo({4, 3}, 5, 5);
    const Room far({10, 10}, 5, 5);
    // Both near rooms are 5 away, and the first in the list wins the tie.
    EXPECT_EQ(origin.FindClosest({&far, &near, &nearToo}), &near);
    EXPECT_EQ(origin.FindFurthest({&near, &far, &same}), &far);
    // A room at distance 0 does not count as furthest, so the result is null although the list is
    // not empty.
    EXPECT_EQ(origin.FindFurthest({&same}), nullptr);
    EXPECT_EQ(origin.FindClosest({}), nullptr);
    EXPECT_EQ(origin.FindFurthest({}), nullptr);
}

}  // namespace
}  // namespace vf
