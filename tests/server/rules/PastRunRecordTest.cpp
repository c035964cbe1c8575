/*
 * Checks the scoring formula against worked runs, and the parser that turns the game's XML into a
 * record. Parsing keeps the score the text states, or 0 when it states none, so comparing that
 * score with ScoreOfRun is a separate step. Text that is not exactly one well-formed record yields
 * no record at all.
 */
#include "server/PastRunRecord.h"

#include <gtest/gtest.h>

#include "server/support/Submissions.h"

namespace vf::server {
namespace {

PastRunRecord MakeRun(bool won, int floor, int gold, int encounters, int glory) {
    PastRunRecord run;
    run.didWin = won;
    run.floor = floor;
    run.gold = gold;
    run.encounters = encounters;
    run.gloryLevel = glory;
    return run;
}

TEST(PastRunRecordTest, ScoresAsTheGameDoes) {
    // A loss on floor index 2 with 30 gold and 4 battles; the same at glory Two; a win at
    // Final with no gold on floor 10 after 9 battles.
    EXPECT_EQ(ScoreOfRun(MakeRun(false, 3, 30, 4, 0)), 150);
    // Only the glory level differs from the case above, and it triples the result from 150 to 450.
    EXPECT_EQ(ScoreOfRun(MakeRun(false, 3, 30, 4, 2)), 450);
    EXPECT_EQ(ScoreOfRun(MakeRun(true, 10, 0, 9, 3)), 3850);
    EXPECT_EQ(ScoreOfRun(MakeRun(false, 1, 0, 0, 1)), 72);
}

TEST(PastRunRecordTest, ReadsTheGamesXmlForm) {
    PastRunRecord sent = testing::HonestRun(5, 77, 2);
    sent.avatar = 1;
    // Set after HonestRun has computed the score, so the score sent is still that of a loss; the
    // parser must hand it back unchanged. HonestRun also fixes the floor 3 and 4 encounters
    // expected below.
    sent.didWin = true;
    const auto read = PastRunRecord::Parse(testing::RunRecordXml(sent));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->didWin);
    EXPECT_EQ(read->characterClass, 5);
    EXPECT_EQ(read->avatar, 1);
    EXPECT_EQ(read->floor, 3);
    EXPECT_EQ(read->gold, 77);
    EXPECT_EQ(read->encounters, 4);
    EXPECT_EQ(read->gloryLevel, 2);
    EXPECT_EQ(read->score, sent.score);
}

TEST(PastRunRecordTest, ReadsElementsInAnyOrderAndDefaultsMissingOnes) {
    // Unknown elements are skipped and the spaces around 12 are tolerated. Absent numbers read as
    // 0.
    const auto read = PastRunRecord::Parse(
        "<PastRun><unknown>x</unknown><gold> 12 </gold>\n<didWin>true</didWin>"
        "<floor>4</floor></PastRun>");
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->didWin);
    EXPECT_EQ(read->gold, 12);
    EXPECT_EQ(read->floor, 4);
    EXPECT_EQ(read->encounters, 0);
    EXPECT_EQ(read->score, 0);
}

TEST(PastRunRecordTest, RefusesWhatIsNotOneRecord) {
    // The long gold value is numeric but does not fit a 32-bit int, so it must be refused and not
    // wrapped or clamped.
    const char* cases[] = {
        "",
        "not xml",
        "<PastRun><gold>1</gold>",
        "<ArrayOfPastRun><PastRun/></ArrayOfPastRun>",
        "<Other/>",
        "<PastRun><gold>twelve</gold></PastRun>",
        "<PastRun><gold>99999999999</gold></PastRun>",
        "<PastRun><gold>1.5</gold></PastRun>",
        "<PastRun><didWin>yes</didWin></PastRun>",
    };
    for (const char* xml : cases) {
        EXPECT_FALSE(PastRunRecord::Parse(xml)) << xml;
    }
}

}  // namespace
}  // namespace vf::server
