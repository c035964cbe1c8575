/*
 * Checks that the line walk visits cells in order, both ends included, and that its callback can
 * end it early.
 */
#include "dungeon/LineDrawingAlgorithm.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vf {
namespace {

using Cells = std::vector<std::pair<int, int>>;

Cells Walk(int x, int y, int x2, int y2) {
    Cells cells;
    // Accepting each cell lets the walk reach its end, which Line reports as true.
    EXPECT_TRUE(LineDrawingAlgorithm::Line(x, y, x2, y2, [&](int px, int py) {
        cells.emplace_back(px, py);
        return true;
    }));
    return cells;
}

TEST(LineDrawingAlgorithmTest, PlotsEveryCellFromStartToEnd) {
    struct Case {
        int x2, y2;
        Cells expected;
    };
    // These cover a diagonal, a shallow slope, a vertical, a negative direction and a line of one
    // cell.
    const Case cases[] = {
        {3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {4, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
        {0, -3, {{0, 0}, {0, -1}, {0, -2}, {0, -3}}},
        {-2, 1, {{0, 0}, {-1, 1}, {-2, 1}}},
        {0, 0, {{0, 0}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Walk(0, 0, c.x2, c.y2), c.expected) << c.x2 << "," << c.y2;
    }
}

TEST(LineDrawingAlgorithmTest, StopsAtTheFirstRefusedCell) {
    int calls = 0;
    const bool whole = LineDrawingAlgorithm::Line(0, 0, 5, 5, [&](int, int) {
        ++calls;
        // The second cell is refused, and no third call may follow.
        return calls < 2;
    });
    EXPECT_FALSE(whole);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace vf
