// A past run watched from the history's popup: played to its end at the speeds the bar offers,
// in a game of its own that leaves every file of the player's as it was, and back to the history
// as it was left. A replay that cannot be played says so instead of offering Watch.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "core/Version.h"
#include "core/World.h"
#include "platform/headless/BattleCommands.h"
#include "platform/headless/FloorCommands.h"
#include "platform/replay/ReplayWatch.h"
#include "replay/ReplayCodec.h"
#include "replay/WatchRequest.h"
#include "support/DriverSession.h"
#include "support/FloorBot.h"
#include "support/HistoryReplays.h"

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// Every file of a folder with its bytes.
std::map<std::string, std::vector<std::uint8_t>> Snapshot(const fs::path& folder) {
    // Keys are paths relative to the folder, so two snapshots are equal only when no file was
    // added, removed, renamed or altered. Folders are not recorded, so an empty one makes no
    // difference.
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[entry.path().lexically_relative(folder).string()] =
                testing_support::ReadBytes(entry.path());
        }
    }
    return files;
}

// Each test starts from a finished run: the bot plays seed 63 until it dies, replayFile names the
// one replay this leaves, and the history's popup for that run is open. The bot is built from
// game, so game has to be declared first.
class ReplayWatchTest : public ::testing::Test {
  protected:
    testing_support::DriverSession game{63};
    testing_support::FloorBot bot{game};

    void SetUp() override {
        vf::AddBattleCommands(game.driver);
        vf::AddFloorCommands(game.driver);
        ASSERT_TRUE(
            game.Ask({{"cmd", "run"}, {"class", "Viking"}, {"seed", 63}}).value("ok", false));
        // Play stops at the first state outside the Floor scene, and the fixture needs that to be
        // the death screen; another ending for this seed fails the next check.
        const Json end = bot.PlayUntil([](const Json& s) { return s["scene"] != "Floor"; },
                                       testing_support::FloorBot::Downstairs);
        ASSERT_EQ(end["scene"], "YouDied");
        const auto files = testing_support::HistoryReplayFiles(game.data.Path());
        ASSERT_EQ(files.size(), 1u);
        replayFile = files.front();
        OpenPopup();
    }

    void OpenPopup() {
        auto& engine = game.session.GetEngine();
        engine.Scenes().Load("History");
        engine.Advance(0.5);
        Tap("PastRunEntry0");
    }

    void Tap(const std::string& name) {
        const Json answer = game.Ask({{"cmd", "tap"}, {"entity", name}});
        ASSERT_FALSE(answer.contains("error")) << answer.dump();
        game.Ask({{"cmd", "advance"}, {"seconds", 0.2}});
    }

    // The shown entity of that name on the current screen, or null.
    Json Shown(const std::string& name) {
        // The state is kept in a local so that the entities the loop refers to stay alive. With
        // several entities of one name the first is returned; with none, the nullptr becomes a
        // JSON null, which the callers test for.
        const Json state = bot.State();
        for (const auto& entity : state["entities"]) {
            if (entity["name"] == name) {
                return entity;
            }
        }
        return nullptr;
    }

    // The watch has an engine and input of its own, so this bypasses the driver, whose taps go to
    // the player's session. Press and release share one position and one moment, with no frame
    // played between them.
    static void TapOn(vf::replay::ReplayWatch& watch, const std::string& name) {
        engine::Entity* button = watch.Controls().Find(name);
        ASSERT_NE(button, nullptr);
        const engine::Vec2 at = button->WorldPosition();
        auto& input = watch.Controls().Input();
        input.PointerDown(at, watch.GetEngine().Now());
        input.PointerUp(at, watch.GetEngine().Now());
    }

    fs::path replayFile;
};

TEST_F(ReplayWatchTest, APastRunIsWatchedToItsEndWithoutTouchingThePlayersFiles) {
    ASSERT_TRUE(Shown("WatchButton").is_object()) << "the run's replay is kept";
    EXPECT_TRUE(Shown("PopupReplayNote").is_null());
    // Taken before the Watch tap, so a write by the tap, the playback or the closing of the watch
    // would show in the comparison at the end.
    const auto before = Snapshot(game.data.Path());
    Tap("WatchButton");
    auto asked = vf::replay::WatchRequest::Current().Take();
    ASSERT_TRUE(asked.has_value());
    std::string error;
    auto watch = vf::replay::ReplayWatch::Start(*asked, &error);
    ASSERT_NE(watch, nullptr) << error;
    vf::World* players = &game.session.GetWorld();
    EXPECT_NE(&vf::World::Current(), players) << "the run plays in a world of its own";
    ASSERT_NE(watch->Shown(), nullptr);
    EXPECT_EQ(watch->Shown()->Name(), "Floor");

    // Every button of the bar is large enough for a finger on a phone 390 CSS pixels wide.
    for (const char* name : {"WatchSpeedButton", "WatchPauseButton", "WatchStopButton"}) {
        const auto* button = watch->Controls().Find(name);
        ASSERT_NE(button, nullptr) << name;
        // The bar is laid out on a screen 540 pixels wide, so 44 CSS pixels become 44 * 540 / 390,
        // about 60.9, for the button's shorter side.
        EXPECT_GE(std::min(button->size.x, button->size.y), 44 * 540.0f / 390) << name;
    }

    const auto frame = [&] { return watch->GetEngine().GetClock().Frame(); };
    auto at = frame();
    watch->PlayFrames(5);
    EXPECT_EQ(frame(), at + 5) << "1x: a frame of the run for each frame due";
    TapOn(*watch, "WatchSpeedButton");
    EXPECT_EQ(watch->Speed(), 4);
    EXPECT_EQ(watch->Controls().Find("WatchSpeedButton")->text, "Speed 4x");
    at = frame();
    watch->PlayFrames(5);
    EXPECT_EQ(frame(), at + 20) << "4x";
    TapOn(*watch, "WatchPauseButton");
    EXPECT_TRUE(watch->Paused());
    EXPECT_EQ(watch->Controls().Find("WatchPauseButton")->text, "Resume");
    at = frame();
    watch->PlayFrames(30);
    EXPECT_EQ(frame(), at) << "paused";
    TapOn(*watch, "WatchPauseButton");
    EXPECT_FALSE(watch->Paused());

    // Passes go on until one no longer moves the clock, which marks the end of the run. At 4x a
    // pass covers up to 2400 frames; the limit of 1000 passes turns a replay that never ends into
    // a failed status check rather than a hang.
    for (int i = 0; i < 1000; ++i) {
        const auto last = frame();
        watch->PlayFrames(600);
        if (frame() == last) {
            break;
        }
    }
    EXPECT_EQ(watch->Controls().Find("WatchStatus")->text, "The run ends here.");
    TapOn(*watch, "WatchStopButton");
    EXPECT_TRUE(watch->Stopped());
    // Stopping leaves the watch object alive; destroying it is what has to make the player's world
    // current again. The frame lambda reads through this pointer and must not be called from here
    // on.
    watch.reset();

    EXPECT_EQ(&vf::World::Current(), players);
    EXPECT_EQ(bot.State()["scene"], "History");
    EXPECT_TRUE(Shown("WatchButton").is_object()) << "back to the popup as it was left";
    EXPECT_TRUE(Snapshot(game.data.Path()) == before) << "no file of the player's changed";
}

TEST_F(ReplayWatchTest, AReplayThatCannotBePlayedSaysSoInsteadOfOfferingWatch) {
    const auto original = testing_support::ReadBytes(replayFile);
    std::string error;
    auto decoded = vf::replay::DecodeReplay(original, &error);
    ASSERT_TRUE(decoded) << error;
    // Encoded again, the file is well formed, so it gets past the damage check and is refused for
    // its version alone.
    decoded->header.version = "v0.9";
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::string says;
    };
    const std::vector<Case> cases = {
        {"cut short",
         {original.begin(), original.begin() + original.size() / 2},
         "This run's replay is damaged and cannot be watched."},
        {"not a replay",
         {'n', 'o', 'p', 'e'},
         "This run's replay is damaged and cannot be watched."},
        {"another version", vf::replay::EncodeReplay(*decoded),
         "This run was recorded by v0.9 of the game and cannot be watched in " +
             std::string(vf::GameVersion) + "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The inner scope closes the stream, which flushes the bytes before the popup is
            // opened again. Truncation keeps the tail of a longer file from following a shorter
            // case.
            std::ofstream out(replayFile, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(c.bytes.data()),
                      static_cast<std::streamsize>(c.bytes.size()));
        }
        Tap("ClosePopupButton");
        Tap("PastRunEntry0");
        EXPECT_TRUE(Shown("WatchButton").is_null());
        const Json note = Shown("PopupReplayNote");
        ASSERT_TRUE(note.is_object());
        EXPECT_EQ(note["text"], c.says);
        EXPECT_TRUE(Shown("ClosePopupButton").is_object());
    }
    // A run with no replay kept (an older one) shows neither.
    fs::remove(replayFile);
    Tap("ClosePopupButton");
    Tap("PastRunEntry0");
    EXPECT_TRUE(Shown("WatchButton").is_null());
    EXPECT_TRUE(Shown("PopupReplayNote").is_null());
}

// A replay whose run goes otherwise than it says (a tap moved) plays until it disagrees, then
// says so on the bar and stays there until the player stops.
TEST_F(ReplayWatchTest, AReplayThatGoesWrongWhileWatchedSaysSoOnTheBar) {
    std::string error;
    auto decoded = vf::replay::DecodeReplay(testing_support::ReadBytes(replayFile), &error);
    ASSERT_TRUE(decoded) << error;
    // Just the score in the closing record changes, so the records before it play as they were
    // recorded and the disagreement comes at the end of the run. std::get throws if the last
    // record is not an End.
    std::get<vf::replay::End>(decoded->records.back()).result.score += 1;
    auto watch = vf::replay::ReplayWatch::Start(vf::replay::EncodeReplay(*decoded), &error);
    ASSERT_NE(watch, nullptr) << error;
    // All 200 passes run, 120000 frames due in total, without stopping at the mismatch, so the
    // message must also survive further calls.
    for (int i = 0; i < 200; ++i) {
        watch->PlayFrames(600);
    }
    EXPECT_EQ(watch->Controls().Find("WatchStatus")->text.rfind("The replay cannot go on", 0), 0u)
        << watch->Controls().Find("WatchStatus")->text;
    EXPECT_FALSE(vf::replay::ReplayWatch::Start(std::vector<std::uint8_t>{1, 2, 3}, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
