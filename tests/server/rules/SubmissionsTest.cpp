/*
 * Checks how posted forms become typed submissions, and which HTTP status a bad form is refused
 * with. Most tests start from one good form, change a single field through With, and let StatusOf
 * turn the outcome into a number: 413 for text past its length bound, 400 for other faults. The
 * last test skips the forms and gives hand-built submissions to CheckDailyRun, which also needs
 * the current time.
 */
#include "server/Submissions.h"

#include <gtest/gtest.h>

#include "protocol/Base64.h"
#include "protocol/DailyRun.h"
#include "server/DailyCheck.h"
#include "server/support/Submissions.h"

namespace vf::server {
namespace {

using testing::HonestRun;
using testing::ScoreForm;

// The HTTP status a form is refused with, or 200 when it is read.
template <class Read>
int StatusOf(const httplib::Params& params, Read read) {
    // The readers return a value or throw RequestRefused, so a normal return counts as 200.
    // Another exception type is not caught here and fails the test.
    try {
        read(FormFields(params));
        return 200;
    } catch (const RequestRefused& refused) {
        return refused.status;
    }
}

httplib::Params With(httplib::Params form, const std::string& field, const std::string& value) {
    // Params is a multimap: erase drops every value of the field, and does nothing if it is
    // absent, so With can also add a field such as replay. The form is taken by value, so the
    // caller's copy stays as it was.
    form.erase(field);
    form.emplace(field, value);
    return form;
}

TEST(SubmissionsTest, ReadsAnHonestScore) {
    const auto run = HonestRun(3, 30, 2);
    const auto submission =
        ReadScoreSubmission(FormFields(ScoreForm(run, "Bob_the-Great!!", "0a1b2c3d", "11111111")));
    // The underscore and the exclamation marks are dropped and the hyphen stays: such a name is
    // cleaned, not refused.
    EXPECT_EQ(submission.row.name, "Bobthe-Great");
    EXPECT_EQ(submission.row.score, 450);
    EXPECT_EQ(submission.row.characterClass, 3);
    EXPECT_EQ(submission.row.gloryLevel, 2);
    EXPECT_EQ(submission.deviceId, "0a1b2c3d");
    EXPECT_EQ(submission.runId, "11111111");
    // The stored info equals the record written anew from the run, so reading must not lose or
    // reorder any of it.
    EXPECT_EQ(submission.row.info, protocol::WriteRunRecord(run));
}

TEST(SubmissionsTest, RefusesScoresItsRecordDoesNotYield) {
    auto forged = HonestRun(1, 30);
    // ScoreForm gets the changed run, so this case depends on the score being worked out again
    // from the record's other values.
    forged.score += 1000;  // the record claims it, the formula does not
    auto otherClass = HonestRun(1, 30);
    otherClass.characterClass = 2;
    auto impossible = HonestRun(1, -5);
    auto tooDeep = HonestRun(1, 30);
    tooDeep.floor = 11;
    // The score is computed again for floor 11, so record, form and formula agree and the floor
    // itself is what must be refused.
    tooDeep.score = static_cast<int>(protocol::RunScore(tooDeep));
    const auto honest = ScoreForm(HonestRun(1, 30), "Ann", "0a1b2c3d", "11111111");
    const std::pair<httplib::Params, const char*> cases[] = {
        {ScoreForm(forged, "Ann", "0a1b2c3d", "11111111"), "record and form forged alike"},
        {With(honest, "score", "9999"), "form score not the record's"},
        {With(honest, "info", protocol::WriteRunRecord(otherClass)), "record of another class"},
        {ScoreForm(impossible, "Ann", "0a1b2c3d", "11111111"), "negative gold"},
        {ScoreForm(tooDeep, "Ann", "0a1b2c3d", "11111111"), "floor past the last"},
        {With(honest, "info", "<PastRun>"), "broken record"},
    };
    // The unchanged form must pass first, or the 400s below could come from a fault that the cases
    // share.
    EXPECT_EQ(StatusOf(honest, ReadScoreSubmission), 200);
    for (const auto& [form, why] : cases) {
        EXPECT_EQ(StatusOf(form, ReadScoreSubmission), 400) << why;
    }
}

TEST(SubmissionsTest, BoundsEveryScoreField) {
    const auto honest = ScoreForm(HonestRun(1, 30), "Ann", "0a1b2c3d", "11111111");
    // On a multimap emplace adds a second score beside the first. With would have replaced it.
    auto repeated = honest;
    repeated.emplace("score", "10");
    auto missing = honest;
    missing.erase("runID");
    struct Case {
        httplib::Params form;
        int status;
        const char* why;
    };
    // The long values are refused for their length before their content matters: 16385 spaces are
    // no record either, yet the status is 413, not 400. Class 8 is one past the last, as classes
    // count from 0.
    const Case cases[] = {
        {With(honest, "name", std::string(65, 'a')), 413, "name too long"},
        {With(honest, "info", std::string(16 * 1024 + 1, ' ')), 413, "record too long"},
        {With(honest, "score", "123456789012"), 413, "score too long"},
        {With(honest, "characterClass", "8"), 400, "no ninth class"},
        {With(honest, "avatar", "2"), 400, "two avatars only"},
        {With(honest, "gloryLevel", "-1"), 400, "glory below Normal"},
        {With(honest, "score", "+5"), 400, "a plus sign"},
        {With(honest, "score", " 5"), 400, "a space"},
        {With(honest, "score", ""), 400, "empty number"},
        {With(honest, "deviceID", "xyz"), 400, "device id"},
        {With(honest, "runID", "0a1b2c3"), 400, "run id"},
        {With(honest, "runID", ""), 400, "no run id: a resent score could not be told apart"},
        {With(honest, "name", "Ann\x01"), 400, "control character"},
        {With(honest, "name", "Ann\xff"), 400, "not UTF-8"},
        {repeated, 400, "field twice"},
        {missing, 400, "field missing"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StatusOf(c.form, ReadScoreSubmission), c.status) << c.why;
    }
}

// The smallest form ReadLogReport takes. The payload is a JSON object in one form field, so its
// members are checked apart from the form's.
httplib::Params LogForm(const std::string& payload) {
    return {{"deviceID", "0a1b2c3d"}, {"version", "v4.5"}, {"payload", payload}};
}

TEST(SubmissionsTest, ReadsLogReportsAndBoundsTheirPayload) {
    // The two raw literals join into one JSON object. Its \n is a JSON escape, which the reader
    // turns into a real line break.
    const auto report = ReadLogReport(FormFields(LogForm(
        R"({"condition":"Error posting scores! Response code: 0","stackTrace":"at A\nat B",)"
        R"("deviceModel":"Pixel","deviceType":"Handheld"})")));
    EXPECT_EQ(report.condition, "Error posting scores! Response code: 0");
    EXPECT_EQ(report.stackTrace, "at A\nat B");
    EXPECT_EQ(report.deviceModel, "Pixel");
    EXPECT_EQ(report.deviceType, "Handheld");
    // An empty object is a valid report: a missing deviceType reads as Unknown, while an unlisted
    // one such as Toaster is refused below.
    EXPECT_EQ(ReadLogReport(FormFields(LogForm("{}"))).deviceType, "Unknown");

    const std::pair<httplib::Params, int> cases[] = {
        {LogForm("not json"), 400},
        {LogForm("[1,2]"), 400},
        {LogForm(R"({"condition":5})"), 400},
        {LogForm(R"({"deviceType":"Toaster"})"), 400},
        {LogForm(R"({"condition":"a\u0000b"})"), 400},
        {LogForm(R"({"condition":")" + std::string(4097, 'x') + "\"}"), 413},
        {LogForm(std::string(16 * 1024 + 1, ' ')), 413},
        {With(LogForm("{}"), "version", "v4.5; rm"), 400},
        {With(LogForm("{}"), "version", "v4.5-DEV"), 200},
    };
    for (const auto& [form, status] : cases) {
        EXPECT_EQ(StatusOf(form, ReadLogReport), status) << form.find("payload")->second;
    }
}

// A good form whose values are odd on purpose: a health below zero and a card list that is not a
// number, both of which must be read.
httplib::Params RunStatsForm() {
    return {{"runID", "11111111"},   {"deviceID", "0a1b2c3d"}, {"version", "v4.5"},
            {"characterClass", "2"}, {"gloryLevel", "1"},      {"encounter", "Rat x2, Crow x1"},
            {"startHealth", "40"},   {"endHealth", "-3"},      {"maxHealth", "50"},
            {"floorIdx", "4"},       {"turnsTaken", "6"},      {"cardsPlayed", "n/a"}};
}

TEST(SubmissionsTest, ReadsBattleStatisticsWithinTheirBounds) {
    const auto stats = ReadRunStats(FormFields(RunStatsForm()));
    EXPECT_EQ(stats.encounter, "Rat x2, Crow x1");
    EXPECT_EQ(stats.endHealth, -3);
    EXPECT_EQ(stats.floorIdx, 4);
    EXPECT_EQ(stats.cardsPlayed, "n/a");
    // Health may be negative, but a count of turns may not. An empty runID passes here, while a
    // score form with one is refused.
    const std::pair<httplib::Params, int> cases[] = {
        {With(RunStatsForm(), "floorIdx", "10"), 400},
        {With(RunStatsForm(), "turnsTaken", "-1"), 400},
        {With(RunStatsForm(), "encounter", std::string(1025, 'a')), 413},
        {With(RunStatsForm(), "runID", ""), 200},
    };
    for (const auto& [form, status] : cases) {
        EXPECT_EQ(StatusOf(form, ReadRunStats), status);
    }
}

}  // namespace
}  // namespace vf::server

namespace vf::server {
namespace {

using testing::DailyReplay;

// Here the replay and the date are judged by their form alone. Whether they belong together is
// left to CheckDailyRun in the next test.
TEST(SubmissionsTest, TakesAReplayAndADailyDateOnlyWellFormed) {
    const auto day = *protocol::ParseDailyDate("2027-01-02");
    // The class comes from the date's own run, so the daily form stays consistent if the rule
    // behind DailyRunFor changes.
    const int dailyClass = protocol::DailyRunFor(day).characterClass;
    const auto honest = ScoreForm(HonestRun(dailyClass, 30), "Ann", "0a1b2c3d", "11111111");
    const std::string replay = DailyReplay("2027-01-02");
    const auto withReplay = With(honest, "replay", replay);
    const auto daily = With(withReplay, "daily", "2027-01-02");
    struct Case {
        httplib::Params form;
        int status;
        const char* why;
    };
    // Cutting one character spoils the Base64 grouping by four. The 65537 zero bytes are encoded
    // properly, so that case is refused for size and not for its characters. A date needs a replay
    // beside it, but a replay may come without a date.
    const Case cases[] = {
        {honest, 200, "the older game's form"},
        {withReplay, 200, "with its replay"},
        {daily, 200, "a daily run"},
        {With(honest, "replay", replay.substr(1)), 400, "replay not Base64"},
        {With(honest, "replay", replay + "\n"), 400, "replay with a line break"},
        {With(honest, "replay", protocol::EncodeBase64(std::vector<std::uint8_t>(64 * 1024 + 1))),
         413, "replay past its bound"},
        {With(honest, "daily", "2027-01-02"), 400, "a daily run without its replay"},
        {With(withReplay, "daily", "2027-02-30"), 400, "no such day"},
        {With(withReplay, "daily", "2027-1-2"), 400, "not YYYY-MM-DD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StatusOf(c.form, ReadScoreSubmission), c.status) << c.why;
    }
    const auto read = ReadScoreSubmission(FormFields(daily));
    EXPECT_EQ(read.replay, replay);
    EXPECT_EQ(read.daily, "2027-01-02");
}

// A daily score is judged by the server's UTC date and by its replay's header.
TEST(SubmissionsTest, ADailyRunMustBeItsDatesAndNotFarFromToday) {
    const auto day = *protocol::ParseDailyDate("2027-01-02");
    // Days become seconds at 86400 each, and 43200 more is noon. Shifts by whole days then land on
    // noon too, well away from a change of date.
    const double noonOfDay = static_cast<double>(protocol::DaysSinceEpoch(day) * 86400 + 43200);
    const int dailyClass = protocol::DailyRunFor(day).characterClass;
    // Builds the submission directly, so the form checks cannot refuse it first and CheckDailyRun
    // alone decides.
    const auto Daily = [&](const std::string& date, const std::string& replay, int characterClass) {
        ScoreSubmission submission;
        submission.row = ScoreRow{"Ann", 1, characterClass, 0, 0, "", false};
        submission.replay = replay;
        submission.daily = date;
        return submission;
    };
    const auto StatusAt = [](const ScoreSubmission& submission, double now) {
        try {
            CheckDailyRun(submission, now);
            return 200;
        } catch (const RequestRefused& refused) {
            return refused.status;
        }
    };
    const std::string own = DailyReplay("2027-01-02");
    EXPECT_EQ(StatusAt(Daily("2027-01-02", own, dailyClass), noonOfDay), 200);
    // The clock stands at noon on 2027-01-01, one day before the run's date.
    EXPECT_EQ(StatusAt(Daily("2027-01-02", own, dailyClass), noonOfDay - 86400), 200)
        << "a day ahead of the server: the player's clock is east of UTC";
    EXPECT_EQ(StatusAt(Daily("2027-01-02", own, dailyClass), noonOfDay + 7 * 86400), 200)
        << "played offline a week ago";
    // Together with the cases above this marks both edges: one day ahead passes and two do not,
    // seven days late passes and eight do not.
    EXPECT_EQ(StatusAt(Daily("2027-01-02", own, dailyClass), noonOfDay - 2 * 86400), 400)
        << "two days ahead";
    EXPECT_EQ(StatusAt(Daily("2027-01-02", own, dailyClass), noonOfDay + 8 * 86400), 400)
        << "too old";
    EXPECT_EQ(StatusAt(Daily("2027-01-02", DailyReplay("2027-01-02", 1), dailyClass), noonOfDay),
              400)
        << "another day's seed";
    // January 3 is one day ahead of this clock, which the window allows, so the date by itself
    // would not be refused.
    EXPECT_EQ(StatusAt(Daily("2027-01-03", own, dailyClass), noonOfDay), 400)
        << "the replay's header names another date";
    // The remainder keeps the class within 0 to 7, so class 7 becomes 0: a real class, but the
    // wrong one for the day.
    EXPECT_EQ(StatusAt(Daily("2027-01-02", own, (dailyClass + 1) % 8), noonOfDay), 400)
        << "posted as another class";
    EXPECT_EQ(StatusAt(Daily("2027-01-02", "QUJD", dailyClass), noonOfDay), 400) << "no replay";
    EXPECT_EQ(StatusAt(Daily("", own, dailyClass), 0), 200) << "not a daily run: not judged";
}

}  // namespace
}  // namespace vf::server
