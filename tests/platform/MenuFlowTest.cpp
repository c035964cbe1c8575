/*
 * Drives the menus and the screens around a run by taps, then reads back what is shown and what
 * the game has stored. Tap sends the touch and lets the slides finish, Text and Shown look through
 * the entities of a fresh state, and WriteSaveFile makes a save for the tests that need one. Where
 * a test needs a certain screen without playing up to it, it loads the scene straight from the
 * engine. Progress such as glory levels, past runs or a save is put in place before the screen
 * that reads it is opened. The last test builds its own sessions, because it varies an option that
 * is fixed at the start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "content/Player.h"
#include "platform/headless/BattleCommands.h"
#include "platform/headless/FloorCommands.h"
#include "progress/GloryTracker.h"
#include "progress/PastRun.h"
#include "run/GameManager.h"
#include "support/DriverSession.h"
#include "ui/MainMenuManager.h"
#include "ui/Settings.h"

namespace {

using Json = nlohmann::json;

// A whole game from the launch, driven through the taps a player makes.
struct MenuFlowTest : ::testing::Test {
    testing_support::DriverSession game{11};

    // The main panel slides in first.
    void SetUp() override {
        // The floor commands are left out here; WriteSaveFile adds them, as it needs the run
        // command.
        vf::AddBattleCommands(game.driver);
        Advance(0.5);
    }

    // Takes the command as text, so longer ones can be written as raw strings; malformed text
    // makes the parser throw, which fails the test.
    Json Ask(const std::string& line) { return game.Ask(Json::parse(line)); }
    Json State() { return Ask(R"({"cmd":"state"})"); }
    void Advance(double seconds) { game.Ask({{"cmd", "advance"}, {"seconds", seconds}}); }
    // Taps a shown entity and lets the slides and delayed loads finish.
    void Tap(const std::string& entity) {
        const auto answer = game.Ask({{"cmd", "tap"}, {"entity", entity}});
        // An ASSERT in a helper leaves only the helper: after a failed tap no time passes, and the
        // test itself goes on with its next line.
        ASSERT_FALSE(answer.contains("error")) << entity << ": " << answer.dump();
        Advance(0.6);
    }
    // The text of a shown entity, or nothing when it is not shown.
    std::optional<std::string> Text(const std::string& entity) {
        // The first entity of that name wins, which matters in lists whose rows share a name. One
        // without text gives an empty string rather than nothing, so Shown also works for pictures
        // and frames.
        const auto state = State();
        for (const auto& e : state["entities"]) {
            if (e["name"] == entity) {
                return e.value("text", "");
            }
        }
        return std::nullopt;
    }
    bool Shown(const std::string& entity) { return Text(entity).has_value(); }
    // A run saved as a battle would save it; the menu offers only a save that reads.
    void WriteSaveFile() {
        vf::AddFloorCommands(game.driver);
        // The save needs a running game behind it, so the run is started first. This replaces the
        // run in progress, if there is one.
        ASSERT_TRUE(game.Ask({{"cmd", "run"}, {"seed", 4}}).value("ok", false));
        ASSERT_TRUE(vf::GameManager::Instance()->SaveToFile());
    }
};

TEST_F(MenuFlowTest, ANewGameFromLaunchToTheHistoryOfItsDeath) {
    EXPECT_EQ(State()["scene"], "NewMenu");
    Tap("PlayButton");
    EXPECT_FALSE(Shown("ContinueButton")) << "no save file, nothing to continue";
    EXPECT_FALSE(Shown("PlayButton")) << "the main panel slid away";
    Tap("NewGameButton");
    ASSERT_EQ(State()["scene"], "CharacterSelect") << "no save, so no question first";

    Tap("ClassCrusader");
    Tap("GoButton");
    EXPECT_TRUE(Shown("StartGameButton")) << "a class without glory skips the chooser";
    EXPECT_FALSE(Shown("NextButton"));
    // The portrait chooser has the first portrait chosen on its plate, and one Back: its own.
    EXPECT_TRUE(Shown("AvatarFrame"));
    EXPECT_TRUE(Shown("CloseAvatarButton"));
    EXPECT_FALSE(Shown("BackButton"));
    EXPECT_FALSE(Shown("GoButton"));
    EXPECT_TRUE(Shown("LockedLabel")) << "a hero still to be earned says so";
    Tap("SecondAvatar");
    Tap("StartGameButton");
    const auto& run = vf::GameManager::Run();
    EXPECT_FALSE(run.AttemptLoad);
    EXPECT_FALSE(run.isTutorial);
    EXPECT_EQ(run.characterClass, vf::CharacterClass::Crusader);
    // Avatars count from 0, so the second one is 1.
    EXPECT_EQ(run.characterAvatar, 1);
    EXPECT_EQ(run.currentGloryLevel, vf::GloryLevel::Normal);
    EXPECT_EQ(State()["scene"], "Floor") << "the run starts on the floor";

    // The floor is played elsewhere; a battle against a foe far too strong ends the run.
    const auto start = Ask(R"({"cmd":"battle","class":"Crusader","avatar":1,"endRun":true,)"
                           R"("foes":[{"name":"Undead Lord","level":60}]})");
    ASSERT_FALSE(start.contains("error")) << start.dump();
    // At most 200 rounds of half a second, so 100 seconds of game time. No card is ever played:
    // the Clock is tapped on the player's turns and the foe does the rest.
    for (int round = 0; round < 200 && State()["scene"] != "YouDied"; ++round) {
        const auto battle = State()["battle"];
        if (!battle.is_null() && battle["playersTurn"].get<bool>()) {
            Ask(R"({"cmd":"tap","entity":"Clock"})");
        }
        Advance(0.5);
    }
    ASSERT_EQ(State()["scene"], "YouDied");
    EXPECT_EQ(Text("FinishText"), "Finished: No");
    EXPECT_EQ(Text("FloorsText"), "Floors: 1");
    EXPECT_EQ(Text("EncountersText"), "Encounters: 0");
    EXPECT_EQ(Text("ScoreText"), "Score: 36") << "10 for the floor and 26 for a lost run";
    EXPECT_FALSE(Shown("GloryText")) << "no glory line at Normal";
    // The results look like the rest of the game: the stone backdrop, the fallen hero, the lines
    // inside a framed panel.
    {
        // The reference is good only while this scene is loaded, so the block closes before the
        // next tap leaves it.
        auto& scene = *game.session.GetEngine().CurrentScene();
        ASSERT_NE(scene.Find("Backdrop"), nullptr);
        EXPECT_EQ(scene.Find("HeroFigure")->rotation, -90) << "lying down after a death";
        const engine::Entity& panel = *scene.Find("ResultsPanel");
        for (const char* line :
             {"FinishText", "FloorsText", "EncountersText", "GoldText", "ScoreText", "GloryText"}) {
            // The glory line is in the scene even though it is not shown at Normal, so its place
            // in the panel can be checked too.
            const engine::Entity& label = *scene.Find(line);
            EXPECT_TRUE(panel.Contains(label.WorldPosition())) << line;
            EXPECT_GT(label.drawOrder, panel.drawOrder) << line;
        }
    }

    Tap("ProceedButton");
    ASSERT_EQ(State()["scene"], "EnterScore");
    Tap("SkipButton");
    ASSERT_EQ(State()["scene"], "NewMenu");
    Tap("RankingButton");
    Tap("HistoryButton");
    ASSERT_EQ(State()["scene"], "History");
    const auto entry = Text("EntryText");
    ASSERT_TRUE(entry);
    EXPECT_NE(entry->find(" on floor 1"), std::string::npos) << *entry;
    EXPECT_TRUE(Shown("SortButton"));
    Tap("PastRunEntry0");
    EXPECT_EQ(Text("PopupTitle"), "Level 1 Crusader");
    // The last number is the 36 points of the results screen, now read from the stored run.
    EXPECT_EQ(Text("PopupNumbers"), "Died\n0\n0\n36");
}

TEST_F(MenuFlowTest, ASavedRunIsContinuedOrReplacedOnlyAfterAQuestion) {
    WriteSaveFile();
    // The menu is loaded anew so that it meets the save file, which was not there when the session
    // started.
    game.session.GetEngine().Scenes().Load("NewMenu");
    Advance(0.5);
    Tap("PlayButton");
    ASSERT_TRUE(Shown("ContinueButton"));
    Tap("NewGameButton");
    EXPECT_EQ(State()["scene"], "NewMenu");
    ASSERT_TRUE(Shown("ConfirmNewGameButton"));
    // Continue and back are ignored while the question is open.
    Tap("ContinueButton");
    Tap("PlayBackButton");
    EXPECT_TRUE(Shown("ConfirmNewGameButton"));
    // The ignored Continue must not have asked for a load either; the same flag turns true below
    // once the question is closed.
    EXPECT_FALSE(vf::GameManager::Run().AttemptLoad);
    Tap("CancelNewGameButton");
    EXPECT_FALSE(Shown("ConfirmNewGameButton"));
    Tap("ContinueButton");
    EXPECT_TRUE(vf::GameManager::Run().AttemptLoad);
    EXPECT_EQ(State()["scene"], "Floor");
}

TEST_F(MenuFlowTest, TheTutorialAndTheConfirmedNewGame) {
    Tap("PlayButton");
    Tap("TutorialButton");
    EXPECT_TRUE(vf::GameManager::Run().isTutorial);
    EXPECT_EQ(State()["scene"], "Floor");

    WriteSaveFile();
    game.session.GetEngine().Scenes().Load("NewMenu");
    Advance(0.5);
    Tap("PlayButton");
    // With a save present this tap brings up the question, and only the confirmation leads on to
    // the character select.
    Tap("NewGameButton");
    Tap("ConfirmNewGameButton");
    EXPECT_EQ(State()["scene"], "CharacterSelect");
    EXPECT_FALSE(vf::GameManager::Run().isTutorial);
}

TEST_F(MenuFlowTest, ALockedClassIsReadableButNotStartable) {
    Tap("PlayButton");
    Tap("NewGameButton");
    // A locked class can still be picked to read how it is earned; what it lacks is the button to
    // go on.
    Tap("ClassViking");
    EXPECT_EQ(Text("ClassText"), "To unlock:\nReach floor 5 as any other class");
    EXPECT_FALSE(Shown("GoButton"));
    Tap("ClassCrusader");
    EXPECT_TRUE(Shown("GoButton"));
}

TEST_F(MenuFlowTest, AClassWithGloryOpensTheChooserAtItsHighestLevel) {
    // Set before the menus open, so that the character select finds the level when it is built.
    vf::GloryTracker::SetGloryLevelFor(vf::CharacterClass::Crusader, vf::GloryLevel::Two);
    Tap("PlayButton");
    Tap("NewGameButton");
    // No class is tapped first: the Crusader is already chosen when the screen opens, and its
    // glory level is what brings up the chooser.
    Tap("GoButton");
    EXPECT_FALSE(Shown("StartGameButton"));
    Tap("NextButton");
    EXPECT_TRUE(Shown("GloryLevel2"));
    EXPECT_FALSE(Shown("IncreaseGloryButton")) << "already at the highest open level";
    Tap("DecreaseGloryButton");
    EXPECT_TRUE(Shown("GloryLevel1"));
    EXPECT_TRUE(Shown("IncreaseGloryButton"));
    Tap("GloryStartButton");
    // The run takes the level shown in the chooser, One after a single step down, and not the
    // highest one open.
    EXPECT_EQ(vf::GameManager::Run().currentGloryLevel, vf::GloryLevel::One);
}

TEST_F(MenuFlowTest, AWinAtTheHighestLevelOpensTheNextOneAndTheCreditsLeadToTheResults) {
    auto& run = vf::GameManager::Run();
    run.characterClass = vf::CharacterClass::Crusader;
    run.currentGloryLevel = vf::GloryLevel::Normal;
    vf::Player::ResetInstance();
    WriteSaveFile();
    const auto record = vf::PastRun::RecordWonRun(9);
    EXPECT_TRUE(record.didWin);
    EXPECT_EQ(record.deathText, "Survived the dungeon");
    // Loading the scene is what opens the next level: a win at Normal, the highest level so far,
    // opens One.
    game.session.GetEngine().Scenes().Load("YouWon");
    EXPECT_TRUE(Shown("newGloryLevelUnlocked"));
    EXPECT_TRUE(Shown("Helmet0"));
    EXPECT_FALSE(Shown("Helmet1")) << "one helmet for level One";
    EXPECT_EQ(vf::GloryTracker::GetGloryLevelFor(vf::CharacterClass::Crusader),
              vf::GloryLevel::One);
    // A finished run leaves no save behind, so the menu has nothing to continue.
    EXPECT_FALSE(std::filesystem::exists(game.data.Path() / "floorInfo.dat"));

    // The same win again, now that One is open, records nothing.
    game.session.GetEngine().Scenes().Load("YouWon");
    EXPECT_FALSE(Shown("newGloryLevelUnlocked"));
    EXPECT_EQ(vf::GloryTracker::GetGloryLevelFor(vf::CharacterClass::Crusader),
              vf::GloryLevel::One);

    Tap("ProceedButton");
    ASSERT_EQ(State()["scene"], "EndCredits");
    Tap("ProceedButton");
    // This scene shows the results of won runs as well as lost ones; the finish line is what
    // differs.
    ASSERT_EQ(State()["scene"], "YouDied");
    EXPECT_EQ(Text("FinishText"), "Finished: Yes!");
    EXPECT_EQ(Text("EncountersText"), "Encounters: 1") << "the final figure counts";
}

TEST_F(MenuFlowTest, TheHistorySaysWhenOlderRunsCouldNotBeRead) {
    auto& store = game.session.GetEngine().Preferences();
    // The list breaks off in the middle of its first run, so it cannot be parsed.
    store.SetString(vf::PastRun::ByDateKey, "<ArrayOfPastRun><PastRun>");
    Tap("RankingButton");
    Tap("HistoryButton");
    ASSERT_EQ(State()["scene"], "History");
    EXPECT_EQ(Text("UnreadableNotice"), "Some older runs could not be read.");
    EXPECT_FALSE(Shown("SortButton")) << "no runs to sort";
    // The unreadable text is kept unchanged under a key of its own, so runs saved later do not
    // wipe it out.
    EXPECT_EQ(store.GetString("pastRunList.unreadable.1"), "<ArrayOfPastRun><PastRun>");
    Tap("BackButton");
    EXPECT_EQ(State()["scene"], "NewMenu");
}

TEST_F(MenuFlowTest, SortingTheHistoryByScoreAndBack) {
    // Saved in this order, the newest run has 20 points and the best has 30, so the first row
    // tells the two sortings apart. The run with 10 is first in neither.
    for (int score : {10, 30, 20}) {
        vf::PastRun run;
        run.score = score;
        run.deathText = "scored " + std::to_string(score);
        run.Save();
    }
    Tap("RankingButton");
    Tap("HistoryButton");
    // The button names the order a tap would switch to, not the one in use: it offers Score while
    // the list is sorted by date.
    EXPECT_EQ(Text("SortButton"), "Sort by\nScore");
    const auto firstText = [this] {
        const auto state = State();
        for (const auto& e : state["entities"]) {
            if (e["name"] == "EntryText") {
                return e["text"].get<std::string>();
            }
        }
        return std::string();
    };
    EXPECT_EQ(firstText(), "scored 20") << "newest first";
    Tap("SortButton");
    EXPECT_EQ(Text("SortButton"), "Sort by\nDate");
    EXPECT_EQ(firstText(), "scored 30") << "best first";
    Tap("SortButton");
    EXPECT_EQ(firstText(), "scored 20");
}

TEST_F(MenuFlowTest, TheAlmanacShowsWhatABattleMet) {
    // The battle only has to begin: its one card and one foe are enough to enter the almanac, and
    // the test leaves it at once for the menu.
    Ask(R"({"cmd":"battle","foes":[{"name":"Rat"}],"deck":["Sword"]})");
    game.session.GetEngine().Scenes().Load("NewMenu");
    Advance(0.5);
    Tap("AlmanacButton");
    // An empty string means the entry is shown but has no text of its own; a missing entry would
    // give nothing and fail.
    EXPECT_EQ(Text("AlmanacEntry0"), "");
    // One entry to a page, cards first.
    EXPECT_EQ(Text("Name"), "Sword");
    // One card and one monster make two pages. The button to go back is missing on the first page
    // and the one to go on is missing on the last.
    EXPECT_EQ(Text("AlmanacPageText"), "1 / 2");
    EXPECT_FALSE(Shown("AlmanacPreviousButton"));
    Tap("AlmanacNextButton");
    EXPECT_EQ(Text("Name"), "Rat");
    EXPECT_FALSE(Shown("AlmanacNextButton"));
    Tap("AlmanacPreviousButton");
    EXPECT_EQ(Text("Name"), "Sword");
    Tap("AlmanacBackButton");
    EXPECT_TRUE(Shown("PlayButton"));
}

}  // namespace

// The tutorial's signs name the controls by where they are: the portrait in the upper left opens
// the stats and the deck, the icon in the lower left leads back to the main menu. The taps land
// on those corners of the screen, not on the widgets by name.
TEST_F(MenuFlowTest, TheControlsTheTutorialSignsNameDoWhatTheySay) {
    Tap("PlayButton");
    Tap("TutorialButton");
    ASSERT_EQ(State()["scene"], "Floor");
    Advance(2);
    const auto& screen = game.session.GetEngine().GetScreen();
    const auto tapAt = [&](float x, float y) {
        game.Ask({{"cmd", "tap"}, {"screenX", x}, {"screenY", y}});
        Advance(0.6);
    };
    const auto portrait = game.session.GetEngine().CurrentScene()->Find("LevelPortrait");
    ASSERT_NE(portrait, nullptr);
    // The position is used directly as the point to tap. Heights count from the top of the screen,
    // so a small y is near the upper edge.
    const engine::Vec2 at = portrait->WorldPosition();
    ASSERT_LT(at.x, static_cast<float>(screen.width) / 4) << "the portrait is on the left";
    ASSERT_LT(at.y, static_cast<float>(screen.height) / 4) << "the portrait is at the top";
    tapAt(at.x, at.y);
    EXPECT_TRUE(Shown("StatsButton")) << "the portrait opens the player's menu";
    EXPECT_TRUE(Shown("DeckButton"));

    // A fresh tutorial run starts without the player's menu, which the tap above left open and
    // which would take the next touch.
    game.session.GetEngine().Scenes().Load("NewMenu");
    Advance(0.5);
    Tap("PlayButton");
    Tap("TutorialButton");
    Advance(2);
    // A point 40 in from the left and 40 up from the bottom: on a screen 600 high that is (40,
    // 560).
    tapAt(40, static_cast<float>(screen.height) - 40);
    ASSERT_EQ(Text(vf::Settings::SaveExitName), "Main Menu") << "the lower left opens the menu";
    Tap(vf::Settings::SaveExitName);
    Advance(1);
    EXPECT_EQ(State()["scene"], "NewMenu");
}

TEST_F(MenuFlowTest, TheTextSizeIsSwitchedOnTheMainMenuAndKept) {
    const std::string button = vf::MainMenuManager::TextSizeButtonName;
    EXPECT_EQ(Text(button), "Text: Normal");
    Tap(button);
    EXPECT_EQ(Text(button), "Text: Large");
    EXPECT_GT(game.session.GetEngine().TextScale(), 1.0f);
    // Loading the scene builds the menu again, so the label can only come from the stored choice
    // and not from the button just tapped.
    game.session.GetEngine().Scenes().Load("NewMenu");
    Advance(0.5);
    EXPECT_EQ(Text(button), "Text: Large") << "the choice is stored";
    Tap(button);
    EXPECT_EQ(game.session.GetEngine().TextScale(), 1.0f);
}

// A page cannot end itself: its main menu offers no Quit, the window's does.
TEST(MenuQuitTest, QuitIsOfferedOnlyWhereTheGameCanEndItself) {
    for (const bool canQuit : {true, false}) {
        // Declared before the session, so the folder is still there when the session is destroyed
        // at the end of the pass. Each pass gets a new one and shares no stored data with the
        // other.
        testing_support::TempDir data;
        vf::SessionOptions options;
        options.seed = 3;
        options.dataDirectory = data.Path();
        options.printFrom = engine::LogLevel::Exception;
        options.canQuit = canQuit;
        vf::GameSession session(std::move(options));
        session.GetEngine().Advance(0.5);
        auto* quit = session.GetEngine().CurrentScene()->Find("QuitButton");
        // A button that is absent and one that is present but hidden both count as not offered.
        EXPECT_EQ(quit != nullptr && quit->Shown(), canQuit);
    }
}
