// A few whole runs played by the bot, continued from the file after every won battle, in two
// processes: every run ends, keeps every rule and leaves its record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/bot/RunPool.h"
#include "platform/bot/RunReport.h"
#include "support/TestEngine.h"

namespace {

// The records that PlayRuns returns are checked first, then the files the jobs left on disk are
// compared with them.
TEST(BotRunTest, AFewRunsContinuedAfterEveryWonBattleEndAndKeepTheRules) {
    testing_support::TempDir out;
    vf::bot::PoolPlan pool;
    // Three runs over two jobs means that one job has to play more than one run, so its record
    // file must hold several lines.
    pool.runs = 3;
    pool.seed = 100;
    pool.jobs = 2;
    pool.continueEvery = 1;
    pool.out = out.Path();
    const auto records = vf::bot::PlayRuns(pool);
    ASSERT_EQ(records.size(), 3u);
    int continues = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto& record = records[i];
        // Record i must belong to seed 100 + i (100, 101, 102), so the records come back in run
        // order, whichever process played a run or finished first.
        EXPECT_EQ(record.seed, 100 + i);
        EXPECT_EQ(record.characterClass, static_cast<vf::CharacterClass>(i)) << "classes in turn";
        // Any other outcome fails here. The message adds the invariant's name only when the record
        // carries a failure.
        EXPECT_TRUE(record.outcome == "won" || record.outcome == "died")
            << record.outcome << ": "
            << (record.failure ? record.failure->invariant : std::string("no failure"));
        EXPECT_GT(record.battles, 0);
        EXPECT_GE(record.floor, 1);
        continues += record.continues;
    }
    EXPECT_GT(continues, 0) << "some run was continued from the file";
    int lines = 0;
    // A file that cannot be opened yields no lines and raises no error by itself; the count of
    // three below is what notices it.
    for (const int job : {0, 1}) {
        std::ifstream in(out.Path() / ("records-" + std::to_string(job) + ".jsonl"));
        for (std::string line; std::getline(in, line);) {
            // A line is matched to its record by its own "run" number, because its place within
            // one job's file says nothing about its place among all runs.
            EXPECT_EQ(
                vf::bot::RecordFromJson(nlohmann::json::parse(line)).outcome,
                records[static_cast<std::size_t>(nlohmann::json::parse(line)["run"].get<int>())]
                    .outcome);
            ++lines;
        }
    }
    EXPECT_EQ(lines, 3) << "one record line per run";
    EXPECT_FALSE(std::filesystem::exists(out.Path() / "data" / "run-0"))
        << "a sound run's data folder is removed";
}

TEST(BotRunTest, TheSummaryCountsWinsPerClassAndGloryAndTheFloorsRunsEndedOn) {
    vf::bot::Summary summary;
    // Each record is written to JSON and read back before it is added, so a field lost on the way
    // shows up as a wrong total below.
    const auto add = [&](vf::CharacterClass c, vf::GloryLevel g, const char* outcome, int floor,
                         int longestBattle) {
        vf::bot::RunRecord record;
        record.characterClass = c;
        record.glory = g;
        record.outcome = outcome;
        record.floor = floor;
        record.cardsPlayed = {{"Sword", 2}};
        record.longestBattle = longestBattle;
        record.cappedDecisions = 1;
        summary.Add(vf::bot::RecordFromJson(vf::bot::RecordJson(record)));
    };
    add(vf::CharacterClass::Viking, vf::GloryLevel::One, "won", 10, 12);
    add(vf::CharacterClass::Viking, vf::GloryLevel::One, "died", 3, 140);
    add(vf::CharacterClass::Viking, vf::GloryLevel::Two, "broken", 2, 100);
    // The pair is wins, then runs. A broken run still counts as a run, which gives (0, 1) for
    // glory Two, and a class with no runs gives (0, 0).
    EXPECT_EQ(summary.WinsOf(vf::CharacterClass::Viking, vf::GloryLevel::One), std::pair(1, 2));
    EXPECT_EQ(summary.WinsOf(vf::CharacterClass::Viking, vf::GloryLevel::Two), std::pair(0, 1));
    EXPECT_EQ(summary.WinsOf(vf::CharacterClass::Royal, vf::GloryLevel::One), std::pair(0, 0));
    EXPECT_EQ(summary.EndingFloors(), (std::map<int, int>{{2, 1}, {3, 1}, {10, 1}}));
    EXPECT_EQ(summary.Broken(), 1);
    const auto json = summary.Json();
    // Each of the three runs played Sword twice, so counting all of them would give 6.
    EXPECT_EQ(json["mostPlayedInWins"][0]["played"], 2) << "only the won run's cards count";
    // Through the records' lines and back: the longest battle, the runs with one past 100 turns
    // and the decisions the search's time cap cut.
    EXPECT_EQ(json["longestBattle"], 140);
    // The longest battles are 12, 140 and 100 turns; exactly 100 does not count as long, which
    // leaves one.
    EXPECT_EQ(json["runsWithLongBattles"], 1);
    EXPECT_EQ(json["cappedDecisions"], 3);
}

}  // namespace
