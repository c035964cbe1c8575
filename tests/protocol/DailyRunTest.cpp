/*
 * Checks the rules that turn a UTC calendar date into that day's run, and the conversions between
 * instants, day counts, dates, text and numbers. A run's class follows from the day count since
 * 1970, while its seed is pinned by recorded values. Changing either would give a past date
 * another run.
 */
#include "protocol/DailyRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>

namespace vf::protocol {
namespace {

TEST(DailyRunTest, TheRunOfAFixedDateNeverChanges) {
    // The class is the day count modulo 8: 2027-01-02 is day 20820, which leaves 4.
    struct Case {
        DailyDate date;
        std::uint64_t seed;
        int characterClass;
    };
    // Pinned: recorded daily runs and the server's check rest on these.
    for (const Case& c : {Case{{1970, 1, 1}, 1092538807178320944ULL, 0},
                          Case{{2027, 1, 2}, 1402838308301644122ULL, 4},
                          Case{{2027, 1, 3}, 8660442668209322161ULL, 5},
                          Case{{2028, 2, 29}, 7488775248267281156ULL, 3}}) {
        const DailyRun run = DailyRunFor(c.date);
        EXPECT_EQ(run.seed, c.seed) << DailyDateText(c.date);
        EXPECT_EQ(run.characterClass, c.characterClass) << DailyDateText(c.date);
        EXPECT_EQ(run.gloryLevel, 0);
    }
}

TEST(DailyRunTest, EachDayGetsItsOwnSeedAndTheClassesTakeTurns) {
    std::set<std::uint64_t> seeds;
    const std::int64_t start = DaysSinceEpoch({2027, 1, 1});
    for (std::int64_t day = 0; day < 400; ++day) {
        const DailyRun run = DailyRunFor(DailyDateAt((start + day) * 86400));
        seeds.insert(run.seed);
        // Each seed stays below 2 to the 63rd, so it also fits a signed 64-bit integer without
        // turning negative.
        EXPECT_LT(run.seed, 1ULL << 63);
        EXPECT_EQ(run.characterClass, (start + day) % 8);
    }
    EXPECT_EQ(seeds.size(), 400u);
}

TEST(DailyRunTest, TheDateOfAnInstantIsUtcs) {
    struct Case {
        std::int64_t seconds;
        DailyDate date;
        std::int64_t untilNext;
    };
    // Days round down, also before 1970: second -1 is the last of 1969-12-31, not part of day 0.
    // At midnight a whole day remains, never 0. For 11:03:45, 39825 seconds have passed and 86400
    // - 39825 = 46575 remain.
    for (const Case& c :
         {Case{0, {1970, 1, 1}, 86400}, Case{86399, {1970, 1, 1}, 1},
          Case{86400, {1970, 1, 2}, 86400}, Case{-1, {1969, 12, 31}, 1},
          // 2000-02-29 12:00, 2000-03-01 00:00, 2027-01-02 11:03:45.
          Case{951825600, {2000, 2, 29}, 43200}, Case{951868800, {2000, 3, 1}, 86400},
          Case{1798887825, {2027, 1, 2}, 46575}}) {
        EXPECT_EQ(DailyDateAt(c.seconds), c.date) << c.seconds;
        EXPECT_EQ(SecondsUntilNextDay(c.seconds), c.untilNext) << c.seconds;
    }
    // Round trip over four centuries, leap rules included.
    for (std::int64_t day = 0; day < 146097; day += 7) {
        // The added hour places the instant inside the day, so the way back must drop the time;
        // 146097 days make 400 Gregorian years.
        EXPECT_EQ(DaysSinceEpoch(DailyDateAt(day * 86400 + 3600)), day);
    }
}

TEST(DailyRunTest, DatesAreReadAndWrittenAsTheServerAndTheReplayKeepThem) {
    const DailyDate date{2027, 1, 2};
    EXPECT_EQ(DailyDateText(date), "2027-01-02");
    EXPECT_EQ(ParseDailyDate("2027-01-02"), date);
    // The number is year * 10000 + month * 100 + day.
    EXPECT_EQ(DailyDateNumber(date), 20270102);
    EXPECT_EQ(DailyDateFromNumber(20270102), date);
    EXPECT_EQ(ParseDailyDate("2028-02-29"), (DailyDate{2028, 2, 29}));
    // Several entries have the right ten characters but a wrong separator, sign or digit. 2100 is
    // no leap year, and dates before 1970 are refused here although DailyDateAt can return them.
    for (const char* bad :
         {"", "2027-1-02", "2027-01-2 ", "2027/01/02", "2027-13-01", "2027-02-29", "2100-02-29",
          "1969-12-31", "+027-01-02", "2027-00-10", "2027-01-00", "2027-04-31", "20270102  "}) {
        EXPECT_EQ(ParseDailyDate(bad), std::nullopt) << bad;
    }
    for (const std::int32_t bad : {0, -20270102, 20271301, 20270230, 2027010}) {
        EXPECT_EQ(DailyDateFromNumber(bad), std::nullopt) << bad;
    }
    // The largest clock a seed can set lies in year 292,278,994: no date, not an overflow.
    EXPECT_EQ(DailyDateNumber(DailyDateAt(std::numeric_limits<std::int64_t>::max() / 1000)), 0);
}

}  // namespace
}  // namespace vf::protocol
