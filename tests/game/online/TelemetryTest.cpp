// Telemetry: which log entries become reports, what a report and a statistics line carry, and
// that a failed upload never reports itself.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/Player.h"
#include "online/EncounterStats.h"
#include "online/GlobalErrorHandler.h"
#include "run/GameManager.h"
#include "tests/game/online/OnlineFixture.h"

namespace {

using engine::LogLevel;
using testing_support::OnlineFixture;

// The fixture's http double records requests in the order they are sent, and the tests reach them
// by index, so the order of the logging calls in each test matters.
class TelemetryTest : public OnlineFixture {
  protected:
    // The handler is hooked up for each test here, so a test that sees no report cannot blame a
    // missing setup.
    TelemetryTest() { vf::GlobalErrorHandler::SetupExceptionHandling(); }
    engine::Log& Log() { return game.engine->GetLog(); }
    void StartRunController() { game.world.Emplace(std::make_unique<vf::GameManager>()); }
    // Counts by the end of the URL, so host and port don't matter. The count covers everything in
    // http->sent, so a test that loops has to clear the list between cases.
    std::size_t Sent(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& s : http->sent) {
            count += s.request.url.ends_with(path);
        }
        return count;
    }
};

TEST_F(TelemetryTest, NothingIsReportedWithoutARunController) {
    // The same message is reported in the next test, so the absent run controller is what keeps it
    // from being sent here.
    Log().Error("Error posting scores! Response code: 500, body: ");
    Advance(0.05);
    EXPECT_TRUE(http->sent.empty());
}

TEST_F(TelemetryTest, ErrorsAndExceptionsAreReportedExceptTheIgnoredOnes) {
    StartRunController();
    vf::GlobalErrorHandler::SetupExceptionHandling();  // a second call adds nothing
    Log().Info("just a note");
    Log().Warning("a warning");
    Log().Error("Can't find path!");
    // The extra text on both sides shows that an ignored message is still recognised inside a
    // longer entry.
    Log().Error("x Can't summon creature -- no available spaces! y");
    Log().Exception("'Treasure' AnimationEvent has no function name specified!");
    Log().Error("Error posting scores! Response code: 500, body: ");
    Log().Exception("bad thing", "at Foo()");
    Advance(0.05);
    // Seven entries are logged. The note and the warning are below error level and three messages
    // are on the ignored list, which leaves the scores error and the exception, in that order.
    ASSERT_EQ(http->sent.size(), 2u);
    const auto form = FormOf(http->sent[0].request.body);
    ASSERT_EQ(form.size(), 3u);
    EXPECT_EQ(form[0], std::make_pair(std::string("deviceID"), vf::Config::GetDeviceID()));
    EXPECT_EQ(form[1], std::make_pair(std::string("version"), std::string("v4.5")));
    // Compared as raw text to pin the order of the keys: parsing it with nlohmann's default object
    // type would sort them and hide a change.
    EXPECT_EQ(form[2].second,
              "{\"condition\":\"Error posting scores! Response code: 500, body: \","
              "\"stackTrace\":\"\",\"deviceModel\":\"\",\"deviceType\":\"Unknown\"}");
    EXPECT_EQ(http->sent[0].request.url, "https://scores.test:5001/vellumfall/v4/logs");
    const auto second = nlohmann::json::parse(FormOf(http->sent[1].request.body)[2].second);
    EXPECT_EQ(second["stackTrace"], "at Foo()");
}

TEST_F(TelemetryTest, AFailedUploadIsLoggedOrdinarilyAndNeverReportsItself) {
    StartRunController();
    Log().Error("first");
    // The request must have gone out before Answer can refer to it by index.
    Advance(0.02);
    http->Answer(0, 500, "down");
    Advance(0.02);
    // Still one request after the failure was handled: a report about the failed upload would have
    // been the second.
    ASSERT_EQ(http->sent.size(), 1u);
    // The failure is logged at Info, a level the reporter skips, and that is what breaks the loop
    // of a failed report causing another.
    EXPECT_TRUE(Logged(LogLevel::Info, "Error posting logs! Response code: 500, body: down"));
    Log().Error("second");
    Advance(0.02);
    // A 200 status is not enough: this body speaks of an error, so the answer is logged as a
    // failure too, again at Info.
    http->Answer(1, 200, "an error happened");
    Advance(0.05);
    EXPECT_TRUE(Logged(LogLevel::Info,
                       "Error response posting log: 200, response body: an error happened"));
    EXPECT_EQ(http->sent.size(), 2u);
}

// No run controller is started here: unlike error reports, statistics go out without one.
TEST_F(TelemetryTest, EncounterStatsAreSentForEveryBattleAndTheVictory) {
    vf::Config::GenerateNewRunID();
    auto& player = vf::Player::GetInstance();
    player.characterClass = vf::CharacterClass::Nomad;
    // Health is 18 when the encounter begins and 11 when it is logged, so the two values show that
    // startHealth is captured by BeginEncounter and endHealth is read later.
    player.health = 18;
    auto& stats = vf::EncounterStats::Instance();
    stats.BeginEncounter();
    player.health = 11;
    // The two Rats are counted together although a Crow stands between them, giving "Rat x2, Crow
    // x1".
    stats.LogEncounterStats({"Rat", "Crow", "Rat"}, 4);
    stats.LogVictory();
    Advance(0.02);
    ASSERT_EQ(Sent("/vellumfall/v4/runstats"), 2u);
    const auto battle = FormOf(http->sent[0].request.body);
    // The whole list is compared, so the names, the order and the number of the fields are all
    // fixed.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"runID", vf::Config::GetRunID()},
        {"deviceID", vf::Config::GetDeviceID()},
        {"version", "v4.5"},
        {"characterClass", "6"},
        {"gloryLevel", "0"},
        {"encounter", "Rat x2, Crow x1"},
        {"startHealth", "18"},
        {"endHealth", "11"},
        {"maxHealth", std::to_string(player.maxHealth)},
        {"floorIdx", "0"},
        {"turnsTaken", "4"},
        {"cardsPlayed", "n/a"}};
    EXPECT_EQ(battle, expected);
    const auto victory = FormOf(http->sent[1].request.body);
    EXPECT_EQ(victory[5].second, "victory");
    // No new encounter began before the victory, so the start health is still the 18 captured for
    // the battle.
    EXPECT_EQ(victory[6].second, "18");
    EXPECT_EQ(victory[10].second, "0");
    EXPECT_EQ(victory[11].second, "n/a");
    http->Answer(0, 429, "slow down");
    Advance(0.02);
    EXPECT_TRUE(Logged(LogLevel::Info,
                       "Error posting encounter stats! Response code: 429, body: slow down"));
}

TEST_F(TelemetryTest, TheVersionShownAndTheVersionUploadedFollowTheOneDevelopmentFlag) {
    // Development mode changes the version's suffix and stops the statistics; error reports are
    // sent in both modes.
    const struct {
        bool development;
        const char* version;
        std::size_t statistics;
    } cases[] = {{false, "v4.5", 1}, {true, "v4.5-DEV", 0}};
    StartRunController();
    for (const auto& c : cases) {
        // Without this the second case would count the first case's requests and read its form at
        // index 0.
        http->sent.clear();
        vf::SetDevelopmentEnvironment(c.development);
        EXPECT_EQ(vf::GameManager::Version(), c.version) << "the seed label's text";
        Log().Error("something broke");
        vf::EncounterStats::Instance().LogEncounterStats({"Rat"}, 1);
        Advance(0.02);
        ASSERT_EQ(Sent("/vellumfall/v4/logs"), 1u);
        // The error is logged before the statistics, so the report is the first request in both
        // cases.
        EXPECT_EQ(FormOf(http->sent[0].request.body)[1].second, c.version);
        EXPECT_EQ(Sent("/vellumfall/v4/runstats"), c.statistics) << c.version;
    }
}

}  // namespace
