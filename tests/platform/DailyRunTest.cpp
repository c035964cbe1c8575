// The daily run from the main menu: everyone's seed and class of the UTC date, playable with a
// locked class, its one try spent as the run begins and refused again until the next date.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/StoredPreferences.h"
#include "core/World.h"
#include "online/Config.h"
#include "protocol/DailyRun.h"
#include "replay/ReplayRecorder.h"
#include "run/GameManager.h"
#include "support/DriverSession.h"

namespace {

using Json = nlohmann::json;

// 2027-01-02 10:00 UTC: the Soothsayer's day, a class a fresh device has not unlocked.
constexpr std::int64_t MorningMillis = 1798884000000;
// 30 seconds into 2027-01-03 UTC: the Hoodlum's.
constexpr std::int64_t NextDayMillis = 1798934430000;

struct DailyRunTest : ::testing::Test {
    testing_support::DriverSession game{11};

    void SetUp() override {
        SetClock(MorningMillis);
        OpenPlayMenu();
    }
    engine::Engine& Engine() { return game.session.GetEngine(); }
    void SetClock(std::int64_t millis) {
        dynamic_cast<engine::FixedTimeSource&>(Engine().Time()).Set(millis);
    }
    void Advance(double seconds) { game.Ask({{"cmd", "advance"}, {"seconds", seconds}}); }
    std::string Scene() { return game.Ask({{"cmd", "state"}})["scene"]; }
    void Tap(const std::string& entity) {
        const auto answer = game.Ask({{"cmd", "tap"}, {"entity", entity}});
        ASSERT_FALSE(answer.contains("error")) << entity << ": " << answer.dump();
        Advance(0.6);
    }
    void OpenPlayMenu() {
        Engine().Scenes().Load("NewMenu");
        Advance(0.5);
        Tap("PlayButton");
    }
    std::string DailyText() { return Engine().CurrentScene()->Find("DailyText")->text; }
};

TEST_F(DailyRunTest, TodaysRunIsEveryonesAndItsOneTryIsSpentAsItBegins) {
    const vf::StoredPreferences stored(Engine().Preferences());
    ASSERT_FALSE(stored.IsClassUnlocked(3)) << "the Soothsayer is locked on a fresh device";
    EXPECT_EQ(DailyText(), "Today everyone plays the Soothsayer. One try a day.");
    Tap("DailyButton");
    ASSERT_EQ(Scene(), "Floor");
    const auto& run = vf::GameManager::Run();
    EXPECT_EQ(run.characterClass, vf::CharacterClass::Soothsayer);
    EXPECT_EQ(run.currentGloryLevel, vf::GloryLevel::Normal);
    EXPECT_FALSE(run.AttemptLoad);
    const auto& replay = vf::World::Current().Instance<vf::replay::ReplayRecorder>().Current();
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->header.seed, vf::protocol::DailyRunFor({2027, 1, 2}).seed)
        << "the date's seed, not the session's";
    EXPECT_EQ(Engine().RunSeed(), replay->header.seed);
    EXPECT_EQ(replay->header.dailyDate, 20270102);
    EXPECT_EQ(replay->header.characterClass, vf::CharacterClass::Soothsayer);
    EXPECT_EQ(stored.DailyDatePlayed(), 20270102);
    EXPECT_EQ(stored.DailyRunId(), vf::Config::GetRunID());

    // Left at once: the try is gone all the same, and the menu says until when.
    OpenPlayMenu();
    EXPECT_EQ(DailyText(), "The next daily run opens in 14 h 0 min.");
    EXPECT_EQ(Engine().CurrentScene()->Find("DailyButton")->text, "Daily: played");
    const std::string runId = vf::Config::GetRunID();
    Tap("DailyButton");
    EXPECT_EQ(Scene(), "NewMenu");
    EXPECT_EQ(DailyText(), "You have played today's daily run. The next one opens in 14 h 0 min.");
    EXPECT_EQ(vf::Config::GetRunID(), runId) << "no run began";

    // An ordinary run afterwards is no daily one.
    Tap("NewGameButton");
    Tap("GoButton");
    Tap("StartGameButton");
    ASSERT_EQ(Scene(), "Floor");
    EXPECT_EQ(vf::GameManager::Run().characterClass, vf::CharacterClass::Crusader);
    const auto& ordinary = vf::World::Current().Instance<vf::replay::ReplayRecorder>().Current();
    ASSERT_TRUE(ordinary);
    EXPECT_EQ(ordinary->header.dailyDate, 0);
    EXPECT_NE(stored.DailyRunId(), vf::Config::GetRunID());

    // The next UTC date brings a new one.
    SetClock(NextDayMillis);
    OpenPlayMenu();
    EXPECT_EQ(DailyText(), "Today everyone plays the Hoodlum. One try a day.");
    EXPECT_EQ(Engine().CurrentScene()->Find("DailyButton")->text, "Daily");
}

TEST_F(DailyRunTest, ASavedRunIsLostOnlyAfterTheQuestion) {
    Tap("NewGameButton");
    Tap("GoButton");
    Tap("StartGameButton");
    ASSERT_TRUE(vf::GameManager::Instance()->SaveToFile());
    OpenPlayMenu();
    Tap("DailyButton");
    EXPECT_EQ(Scene(), "NewMenu");
    ASSERT_TRUE(Engine().CurrentScene()->Find("ConfirmNewGameButton")->Shown());
    Tap("CancelNewGameButton");
    EXPECT_EQ(vf::StoredPreferences(Engine().Preferences()).DailyDatePlayed(), 0)
        << "cancelled: the try is still there";
    Tap("DailyButton");
    Tap("ConfirmNewGameButton");
    EXPECT_EQ(Scene(), "Floor");
    EXPECT_EQ(vf::GameManager::Run().characterClass, vf::CharacterClass::Soothsayer);
}

}  // namespace
