#include "platform/bot/BalanceReport.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TestEngine.h"

namespace {

using vf::bot::BalanceReport;
using vf::bot::RunRecord;

// Twelve Viking runs at Normal: the four that played Berserk won; of the eight that did not,
// six died to the same group on floor 4, two to another on floor 2.
std::vector<RunRecord> Runs() {
    std::vector<RunRecord> runs;
    for (int i = 0; i < 12; ++i) {
        RunRecord run;
        run.seed = static_cast<std::uint64_t>(i);
        run.characterClass = vf::CharacterClass::Viking;
        run.cardsPlayed["Sword"] = 3;
        if (i < 4) {
            run.outcome = "won";
            run.floor = 10;
            run.cardsPlayed["Berserk"] = 1;
        } else {
            run.outcome = "died";
            run.floor = i < 10 ? 4 : 2;
            run.endedBy = i < 10 ? "Kobold Hermit, 2 Blink Dog" : "3 Rat";
        }
        runs.push_back(run);
    }
    return runs;
}

TEST(BalanceReportTest, GroupsAndCardsAreCountedOverTheRunsTheyEnded) {
    const BalanceReport report(Runs());
    const auto groups = report.DeadlyGroups();
    ASSERT_EQ(groups.size(), 2U);
    EXPECT_EQ(groups[0], std::make_pair(std::string("Kobold Hermit, 2 Blink Dog"), 6));
    EXPECT_EQ(groups[1], std::make_pair(std::string("3 Rat"), 2));
    // Berserk was played in only four runs: too few to list; Sword in all twelve.
    const auto cards = report.CardsByWinRate();
    ASSERT_EQ(cards.size(), 1U);
    EXPECT_EQ(cards[0].card, "Sword");
    EXPECT_EQ(cards[0].runs, 12);
    EXPECT_EQ(cards[0].wins, 4);
}

TEST(BalanceReportTest, TheTextGivesRatesWithIntervalsAndWhereRunsEnd) {
    const std::string text = BalanceReport(Runs()).Markdown();
    // 4 of 12 with its Wilson interval.
    EXPECT_NE(text.find("| Viking | Normal | 4 of 12, 33.3% (13.8%-60.9%) |"), std::string::npos)
        << text;
    EXPECT_NE(text.find("| 4 | 6 | 75.0% |"), std::string::npos) << text;
    EXPECT_NE(text.find("| Kobold Hermit, 2 Blink Dog | 6 | 75.0% |"), std::string::npos) << text;
    EXPECT_NE(text.find("balance.png"), std::string::npos);
}

TEST(BalanceReportTest, RunsThatWereAllWonStillGetTheirChart) {
    // No lost run: the list of deadly groups is empty, and gnuplot still draws every panel.
    auto runs = Runs();
    runs.resize(4);
    testing_support::TempDir folder;
    const BalanceReport report(runs);
    EXPECT_TRUE(report.DeadlyGroups().empty());
    ASSERT_EQ(report.Write(folder.Path()), "");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "balance.png"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "balance.md"));
}

}  // namespace
