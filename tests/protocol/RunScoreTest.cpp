#include "protocol/RunScore.h"

#include <gtest/gtest.h>

namespace vf::protocol {
namespace {

TEST(RunScoreTest, AddsTheRunsNumbersTimesTheGloryMultiplier) {
    struct Case {
        bool won;
        int floor, gold, encounters, glory;
        std::int64_t score;
    };
    // A loss on floor index 2 with 30 gold and 4 battles; the same at glory Two; a win at
    // Final with no gold on floor 10 after 9 battles; a level outside the table scores raw.
    for (const Case& c : {Case{false, 3, 30, 4, 0, 150}, Case{false, 3, 30, 4, 2, 450},
                          Case{true, 10, 0, 9, 3, 3850}, Case{false, 1, 0, 0, 1, 72},
                          Case{false, 3, 30, 4, 7, 150}, Case{false, 3, 30, 4, -1, 150}}) {
        EXPECT_EQ(RunScore(c.gold, c.floor, c.encounters, c.won, c.glory), c.score)
            << c.gold << " gold, glory " << c.glory;
    }
}

TEST(RunScoreTest, DoesNotOverflowForTheLargestNumbersARecordHolds) {
    RunRecord run;
    run.gold = INT32_MAX;
    run.floor = INT32_MAX;
    run.encounters = INT32_MAX;
    run.didWin = true;
    run.gloryLevel = 3;
    EXPECT_EQ(RunScore(run), (std::int64_t{INT32_MAX} * 27 + 526) * 5);
}

}  // namespace
}  // namespace vf::protocol
