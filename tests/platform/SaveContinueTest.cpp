// A run saved by one game session and continued by the next on the same data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "content/Player.h"
#include "dungeon/Floor.h"
#include "explore/LevelStateManager.h"
#include "platform/headless/BattleCommands.h"
#include "platform/headless/Driver.h"
#include "platform/headless/FloorCommands.h"
#include "run/GameManager.h"
#include "run/save/SaveCodec.h"
#include "support/FloorView.h"
#include "support/TestEngine.h"
#include "ui/MainMenuManager.h"

namespace {

using Json = nlohmann::json;
using testing_support::Cell;
using testing_support::FloorView;
using vf::GameManager;

// One session of the game with the driver, on a data folder that outlives it.
struct Game {
    Game(const std::filesystem::path& data, std::int64_t seed)
        : session([&] {
              vf::SessionOptions options;
              options.seed = seed;
              options.dataDirectory = data;
              options.printFrom = engine::LogLevel::Exception;
              return options;
          }()) {
        vf::AddBattleCommands(driver);
        vf::AddFloorCommands(driver);
        // Added once the session is built, so `log` holds nothing from its start-up. The listener
        // keeps `this`, so a Game must not be moved; the fixture holds it by pointer.
        session.GetEngine().GetLog().AddListener(
            [this](const engine::LogEntry& entry) { log.push_back(entry); });
    }
    Json Ask(const Json& command) { return Json::parse(driver.Handle(command.dump())); }
    int Count(engine::LogLevel level, const std::string& text) const {
        int n = 0;
        for (const auto& entry : log) {
            n += entry.level == level && entry.message.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    vf::GameSession session;
    vf::Driver driver{session};
    std::vector<engine::LogEntry> log;
};

class SaveContinueTest : public ::testing::Test {
  protected:
    // The previous session closes, as the app does, before the next one opens.
    Game& NewSession(std::int64_t seed) {
        // Assigning the new session alone would build it while the old one was still alive, with
        // both on the same data folder and the same global run and player. The returned reference
        // is valid until the next call.
        game.reset();
        game = std::make_unique<Game>(data.Path(), seed);
        return *game;
    }
    Json State() { return game->Ask({{"cmd", "state"}}); }
    void Advance(double seconds) { game->Ask({{"cmd", "advance"}, {"seconds", seconds}}); }
    void StartRun(const Json& args) {
        Json command = args;
        command["cmd"] = "run";
        ASSERT_TRUE(game->Ask(command).value("ok", false));
    }
    // Taps a shown entity and lets the menu's slides and loads finish.
    void Tap(const std::string& entity) {
        // An entity that cannot be tapped fails here with its name. The ASSERT leaves only this
        // helper, so the calling test goes on to its own checks.
        const auto answer = game->Ask({{"cmd", "tap"}, {"entity", entity}});
        ASSERT_FALSE(answer.contains("error")) << entity << ": " << answer.dump();
        Advance(0.6);
    }
    bool Shown(const std::string& entity) {
        const Json state = State();
        for (const auto& e : state["entities"]) {
            if (e["name"] == entity) {
                return true;
            }
        }
        return false;
    }
    // The main menu's Play and then Continue, as a player taps them.
    void TapContinue() {
        // The scene is checked before and after the taps, so a failure tells whether the menu
        // never opened or the floor was never loaded.
        Advance(0.5);
        ASSERT_EQ(State()["scene"], "NewMenu");
        Tap("PlayButton");
        Tap("ContinueButton");
        Advance(0.5);
        ASSERT_EQ(State()["scene"], "Floor");
    }
    // Takes the stairs with the run controller and waits for the fade and the new floor.
    void TakeStairs(bool down) {
        // The hero need not stand on the stairs: the controller is asked directly, and the two
        // seconds let the change finish before the caller reads the new floor.
        auto* run = GameManager::Instance();
        down ? run->GoDownOneFloor() : run->GoUpOneFloor();
        Advance(2.0);
    }
    std::string SavePath() const { return (data.Path() / "floorInfo.dat").string(); }

    testing_support::TempDir data;
    std::unique_ptr<Game> game;
};

// Diagonal neighbours count, and so does the same cell: (3,4) and (4,5) are beside each other,
// (3,4) and (5,4) are not.
bool Beside(Cell a, Cell b) {
    return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}

TEST_F(SaveContinueTest, ClosedDuringABattleTheRunContinuesWithTheGroupBesideTheHero) {
    NewSession(5);
    StartRun({{"seed", 5}, {"class", "Viking"}});
    Json before;
    // Each pass advances 0.2 seconds, so the search for a battle ends after at most 160 seconds of
    // game time. If none starts, `before` stays null and the ASSERT after the loop reports it.
    for (int move = 0; move < 800; ++move) {
        const Json floor = State()["floor"];
        if (floor["battleMode"].get<bool>()) {
            before = floor;
            break;
        }
        // No tap is sent while the hero walks or a floor loads; a new target is chosen only once
        // the last step is over.
        if (floor["walking"].get<bool>() || floor["loading"]["shown"].get<bool>()) {
            Advance(0.2);
            continue;
        }
        const FloorView view(floor);
        // Unexplored ground is the fallback. A monster on an explored cell replaces it, and with
        // several of them the last one listed is taken.
        std::optional<Cell> target = view.Frontier();
        for (const auto& [cell, name] : view.Monsters()) {
            if (view.Explored(cell)) {
                target = cell;
            }
        }
        if (target) {
            game->Ask({{"cmd", "tap"}, {"cell", {{"x", target->x}, {"y", target->y}}}});
        }
        Advance(0.2);
    }
    ASSERT_TRUE(before.is_object()) << "the hero met a group";
    // Copied now, because the next session destroys the run that holds it. The names are needed at
    // the end to recognise the group that was fought.
    const auto fought = GameManager::Instance()->GetCurrentEncounterAnalytics();
    EXPECT_TRUE(GameManager::CanLoadFromFile()) << "the battle's start was saved";

    // The seed differs from the first session's, so a floor that matches `before` must come from
    // the file and not from generating the same one again.
    NewSession(99);
    EXPECT_TRUE(GameManager::CanLoadFromFile());
    TapContinue();
    EXPECT_EQ(game->Count(engine::LogLevel::Info, "Loading save game from file: " + SavePath()), 1);
    const Json after = State()["floor"];
    EXPECT_EQ(after["index"], before["index"]);
    EXPECT_EQ(after["hero"], before["hero"]);
    // Monsters still chasing may have moved on after the save; the floor comes back as it was
    // when the battle started, every monster on it.
    EXPECT_EQ(after["encounters"].size(), before["encounters"].size());
    EXPECT_FALSE(after["battleMode"].get<bool>()) << "the battle is not resumed";
    const FloorView view(after);
    bool groupBeside = false;
    for (const auto& [cell, name] : view.Monsters()) {
        // One member of the fought group next to the hero is enough; a monster that was not in the
        // battle does not count, however near it stands.
        groupBeside = groupBeside || (fought.contains(name) && Beside(cell, view.Hero()));
    }
    EXPECT_TRUE(groupBeside);
    EXPECT_EQ(vf::Player::GetInstance().characterClass, vf::CharacterClass::Viking);
}

TEST_F(SaveContinueTest, AVisitedFloorBelowComesFromTheFileNotTheGenerator) {
    NewSession(5);
    StartRun({{"seed", 5}});
    // Down, down and up visits the floors 0, 1, 2 and 1. That leaves three floors in the run, with
    // floor 2 already visited and below the hero when the game is saved.
    TakeStairs(true);
    TakeStairs(true);
    TakeStairs(false);
    auto* run = GameManager::Instance();
    ASSERT_EQ(run->CurrentGameState->CurrentFloor, 1);
    ASSERT_EQ(run->CurrentGameState->Floors.size(), 3u);
    const int seedBelow = run->CurrentGameState->Floors[2]->seed;
    vf::Player::GetInstance().gold = 41;
    ASSERT_TRUE(run->SaveToFile());

    NewSession(6);
    TapContinue();
    // The pointer from before belonged to the closed session, so it must be fetched again.
    run = GameManager::Instance();
    EXPECT_EQ(run->CurrentGameState->CurrentFloor, 1);
    EXPECT_EQ(vf::Player::GetInstance().gold, 41);
    EXPECT_EQ(State()["floor"]["index"], 1);
    TakeStairs(true);
    EXPECT_EQ(run->CurrentGameState->CurrentFloor, 2);
    // Still three: going down again reuses the stored floor instead of adding one, and the seed
    // compared next shows it is the same floor.
    EXPECT_EQ(run->CurrentGameState->Floors.size(), 3u);
    EXPECT_EQ(vf::LevelStateManager::Instance()->SaveToFloorObject()->seed, seedBelow);
}

TEST_F(SaveContinueTest, TheTutorialNeverSaves) {
    NewSession(5);
    StartRun({{"tutorial", true}});
    EXPECT_FALSE(GameManager::Instance()->SaveToFile());
    EXPECT_FALSE(GameManager::CanLoadFromFile());
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(SaveContinueTest, AnEndedRunCannotBeContinued) {
    NewSession(5);
    StartRun({{"seed", 5}});
    ASSERT_TRUE(GameManager::Instance()->SaveToFile());
    // The second save creates the backup, so the deletion is tested with both files present.
    ASSERT_TRUE(GameManager::Instance()->SaveToFile());
    GameManager::DeleteSaveFile();
    EXPECT_FALSE(GameManager::CanLoadFromFile());
    EXPECT_FALSE(std::filesystem::exists(SavePath() + ".bak"));
    GameManager::DeleteSaveFile();  // nothing there: nothing happens

    NewSession(6);
    Advance(0.5);
    Tap("PlayButton");
    EXPECT_FALSE(Shown("ContinueButton")) << "nothing to continue";
    // Asked to continue all the same, the floor scene starts a new run.
    GameManager::Run().AttemptLoad = true;
    game->session.GetEngine().Scenes().Load("Floor");
    Advance(0.5);
    EXPECT_EQ(game->Count(engine::LogLevel::Info, "No save game file found"), 1);
    EXPECT_EQ(State()["floor"]["index"], 0);
}

// Saves within a floor are not synced to disk; the first on each floor and one on leaving are.
// The backup is always a synced save, so a power cut that spoils the save file costs at most
// the floor's progress.
TEST_F(SaveContinueTest, TheBackupIsTheLastSaveSyncedToDisk) {
    NewSession(5);
    StartRun({{"seed", 5}});
    using Moment = GameManager::SaveMoment;
    const auto save = [](int gold, Moment moment) {
        vf::Player::GetInstance().gold = gold;
        return GameManager::Instance()->SaveToFile(moment);
    };
    // Decodes the file directly, without loading it into the game, so looking at a save does not
    // disturb the run. The result is used unchecked, so the file must be a readable save.
    const auto goldIn = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        return vf::save::DecodeSave(bytes, vf::save::SaveKeys::Defaults())->PlayerState->gold;
    };
    const std::string backup = SavePath() + ".bak";
    ASSERT_TRUE(save(1, Moment::InPlay)) << "the floor's first save: synced";
    EXPECT_FALSE(std::filesystem::exists(backup));
    ASSERT_TRUE(save(2, Moment::InPlay));
    // When save 3 is written the file holds save 2, which was not synced, so it is overwritten and
    // the backup keeps save 1.
    ASSERT_TRUE(save(3, Moment::InPlay));
    EXPECT_EQ(goldIn(SavePath()), 3);
    EXPECT_EQ(goldIn(backup), 1) << "the unsynced save 2 never became the backup";
    ASSERT_TRUE(save(4, Moment::Leaving)) << "synced";
    // This time the file being replaced is the synced save 4, so it becomes the backup.
    ASSERT_TRUE(save(5, Moment::InPlay));
    EXPECT_EQ(goldIn(backup), 4);
    TakeStairs(true);
    ASSERT_TRUE(save(6, Moment::InPlay)) << "the next floor's first save: synced";
    ASSERT_TRUE(save(7, Moment::InPlay));
    EXPECT_EQ(goldIn(backup), 6);
    EXPECT_EQ(goldIn(SavePath()), 7);
}

TEST_F(SaveContinueTest, AnUnreadableSaveStartsTheBackupOrElseANewRun) {
    NewSession(5);
    StartRun({{"seed", 5}});
    vf::Player::GetInstance().gold = 77;
    ASSERT_TRUE(GameManager::Instance()->SaveToFile());
    // The second save pushes the one with 77 gold into the backup, so the gold after continuing
    // tells which file was used.
    vf::Player::GetInstance().gold = 88;
    ASSERT_TRUE(GameManager::Instance()->SaveToFile());
    std::ofstream(SavePath(), std::ios::trunc) << "not a save";

    NewSession(6);
    TapContinue();
    EXPECT_EQ(vf::Player::GetInstance().gold, 77) << "the backup is offered";
    EXPECT_TRUE(std::filesystem::exists(SavePath() + ".unreadable-1"));

    // An empty file must count as unreadable too, not as missing. As `.unreadable-1` is already
    // taken by the first damaged save, this one becomes `.unreadable-2`, while the backup, set
    // aside for the first time, gets number 1.
    std::ofstream(SavePath(), std::ios::trunc) << "";
    std::ofstream(SavePath() + ".bak", std::ios::trunc) << "broken too";
    NewSession(7);
    Advance(0.5);
    EXPECT_TRUE(Shown(vf::MainMenuManager::UnreadableSaveName)) << "the menu says so";
    Tap("PlayButton");
    EXPECT_FALSE(Shown("ContinueButton"));
    EXPECT_TRUE(std::filesystem::exists(SavePath() + ".unreadable-2"));
    EXPECT_TRUE(std::filesystem::exists(SavePath() + ".bak.unreadable-1"));
    // Asked to continue all the same, the floor scene starts a new run.
    GameManager::Run().AttemptLoad = true;
    game->session.GetEngine().Scenes().Load("Floor");
    Advance(0.5);
    EXPECT_TRUE(State()["floor"]["map"].is_array()) << "a new run, never an empty scene";
    // The earlier session continued with 77 gold; none of it may carry over into the new run.
    EXPECT_EQ(vf::Player::GetInstance().gold, 0);
}

}  // namespace
