#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "online/Config.h"
#include "platform/headless/BattleCommands.h"
#include "platform/headless/FloorCommands.h"
#include "support/DriverSession.h"
#include "ui/Settings.h"

namespace {

using Json = nlohmann::json;

// The hero's answers to taps on the first floor of a seeded run. Seed 8 starts the hero at
// (-11, 9) in a room whose floor runs from x = -14 to -8.
class FloorTapTest : public ::testing::Test {
  protected:
    testing_support::DriverSession game{3};

    void SetUp() override {
        vf::AddBattleCommands(game.driver);
        vf::AddFloorCommands(game.driver);
        ASSERT_TRUE(Ask({{"cmd", "run"}, {"seed", 8}}).value("ok", false));
    }
    Json Ask(const Json& command) { return game.Ask(command); }
    Json Floor() { return Ask({{"cmd", "state"}})["floor"]; }
    void Advance(double seconds) { Ask({{"cmd", "advance"}, {"seconds", seconds}}); }
    void TapCell(int x, int y) { Ask({{"cmd", "tap"}, {"cell", {{"x", x}, {"y", y}}}}); }
    Json Hero() { return Floor()["hero"]; }
    // Has the same shape as the hero and crosshair in the state, so they can be compared directly.
    // The nested braces become a JSON object because each inner pair starts with a string.
    static Json Cell(int x, int y) { return {{"x", x}, {"y", y}}; }
};

TEST_F(FloorTapTest, TheHeroWalksToATappedCellStepByStepAndTheCrosshairLingersBriefly) {
    TapCell(-11, 6);
    // Read before any time has passed, so the crosshair and the walking flag are set by the tap
    // itself.
    EXPECT_EQ(Floor()["crosshair"], Cell(-11, 6));
    EXPECT_TRUE(Floor()["walking"].get<bool>());
    Advance(2);
    EXPECT_EQ(Hero(), Cell(-11, 6));
    EXPECT_FALSE(Floor()["walking"].get<bool>());
    EXPECT_TRUE(Floor()["crosshair"].is_null()) << "removed half a second after the walk";
}

TEST_F(FloorTapTest, ASecondTapDuringAWalkStopsItAndAThirdStartsANewOne) {
    TapCell(-14, 13);
    // Long enough for the next tap to count, as one after 0.05 seconds would be ignored, and short
    // enough for the long walk to be still under way.
    Advance(0.15);
    TapCell(-9, 9);
    Advance(1);
    // The exact stopping cell is left open. It only has to differ from the start and from both
    // tapped cells.
    const Json stopped = Hero();
    EXPECT_NE(stopped, Cell(-14, 13));
    EXPECT_NE(stopped, Cell(-11, 9)) << "the walk had begun";
    EXPECT_NE(stopped, Cell(-9, 9)) << "a tap during a walk only stops it";
    TapCell(-9, 9);
    Advance(2);
    EXPECT_EQ(Hero(), Cell(-9, 9));
}

TEST_F(FloorTapTest, TwoTapsFiftyMillisecondsApartCountOnce) {
    TapCell(-11, 6);
    Advance(0.05);
    // Within the guard the second tap would have stopped the walk; it is ignored instead.
    TapCell(-9, 9);
    Advance(2);
    EXPECT_EQ(Hero(), Cell(-11, 6));
}

// A tap exactly 100 ms after an accepted one counts, at every frame boundary: the guard is kept
// in whole microseconds (in milliseconds as a float the gap came out 99.99999999999818).
TEST(TapGuardTest, ATapExactlyAHundredMillisecondsAfterTheLastOneIsAccepted) {
    testing_support::DriverSession game{3};
    vf::AddFloorCommands(game.driver);
    ASSERT_TRUE(game.Ask({{"cmd", "run"}, {"tutorial", true}, {"seed", 1}}).value("ok", false));
    const auto advance = [&](double seconds) {
        game.Ask({{"cmd", "advance"}, {"seconds", seconds}});
    };
    advance(10.766667);
    game.Ask({{"cmd", "tap"}, {"cell", {{"x", 1}, {"y", 7}}}});
    advance(0.1);
    game.Ask({{"cmd", "tap"}, {"cell", {{"x", 1}, {"y", 11}}}});
    advance(0.3);
    const Json floor = game.Ask({{"cmd", "state"}})["floor"];
    EXPECT_EQ(floor["crosshair"], (Json{{"x", 1}, {"y", 11}}));
    ASSERT_FALSE(floor["encounters"].empty());
    for (const auto& encounter : floor["encounters"]) {
        EXPECT_EQ(encounter["turnsStandingStill"], 1) << encounter.dump();
    }
}

TEST_F(FloorTapTest, TappingTheHerosOwnCellGivesTheMonstersATurn) {
    const auto before = Floor()["encounters"];
    // Copied out before the tap, so that exactly one more turn can be demanded afterwards.
    int stillBefore = before[0]["turnsStandingStill"];
    TapCell(-11, 9);
    Advance(0.5);
    EXPECT_EQ(Hero(), Cell(-11, 9));
    EXPECT_EQ(Floor()["encounters"][0]["turnsStandingStill"], stillBefore + 1);
}

TEST_F(FloorTapTest, AnUnseenCellIsNotWalkedTo) {
    TapCell(5, -10);
    Advance(1);
    EXPECT_EQ(Hero(), Cell(-11, 9));
    EXPECT_TRUE(Floor()["crosshair"].is_null());
}

TEST_F(FloorTapTest, TouchesOnTheFloorsWidgetsNeverReachTheFloor) {
    // The level label covers the top left of the screen, over floor cells.
    Ask({{"cmd", "tap"}, {"entity", "LevelLabel"}});
    Advance(1);
    EXPECT_EQ(Hero(), Cell(-11, 9));
    EXPECT_TRUE(Floor()["crosshair"].is_null());
}

TEST_F(FloorTapTest, DraggingTheDeckListScrollsItAndLeavesTheFloorWhereItWas) {
    Ask({{"cmd", "tap"}, {"entity", "PlayerIcon"}});
    Advance(0.5);
    Ask({{"cmd", "tap"}, {"entity", "DeckButton"}});
    Advance(0.5);
    const auto camera = Floor()["camera"];
    const auto at = Ask({{"cmd", "press"}, {"entity", "DeckList"}});
    ASSERT_FALSE(at.contains("error")) << at.dump();
    Advance(0.2);
    const float x = at["screen"]["x"], y = at["screen"]["y"];
    for (int step = 1; step <= 4; ++step) {
        Ask({{"cmd", "move"}, {"screenX", x + 20 * step}, {"screenY", y - 50 * step}});
        Advance(0.1);
    }
    Ask({{"cmd", "release"}, {"screenX", x + 80}, {"screenY", y - 200}});
    Advance(1);
    EXPECT_EQ(Floor()["camera"], camera) << "the floor does not pan under the menu";
    EXPECT_EQ(Hero(), Cell(-11, 9));
}

TEST_F(FloorTapTest, TheWheelZoomsWithinItsLimits) {
    const auto zoomed = Ask({{"cmd", "wheel"}, {"delta", 1}});
    EXPECT_FLOAT_EQ(zoomed["size"].get<float>(), 3.0f);
    // Delta 1 ends at size 3 and delta -10 at size 8, so a negative delta raises the size. The
    // large step is there to run into the limit.
    EXPECT_FLOAT_EQ(Ask({{"cmd", "wheel"}, {"delta", -10}})["size"].get<float>(), 8.0f);
}

}  // namespace

namespace {

TEST_F(FloorTapTest, TheSettingsIconOpensTheMenuThatCoversTheFloorUntilATouchOutside) {
    Ask({{"cmd", "tap"}, {"entity", "SettingsIcon"}});
    Advance(0.1);
    ASSERT_TRUE(Floor()["settings"]["showing"].get<bool>()) << Floor()["settings"].dump();
    EXPECT_TRUE(Floor()["isMenuShowing"].get<bool>());
    const auto seed = Floor()["seed"].get<int>();
    // Searches the whole settings object as text, so the seed may appear in any field or within a
    // longer label.
    EXPECT_NE(Floor()["settings"].dump().find(std::to_string(seed)), std::string::npos);
    // A touch outside the menu closes it and does not walk.
    TapCell(-11, 6);
    Advance(0.5);
    EXPECT_FALSE(Floor()["settings"]["showing"].get<bool>());
    EXPECT_FALSE(Floor()["isMenuShowing"].get<bool>());
    EXPECT_EQ(Hero(), Cell(-11, 9));
}

// The seed label and every upload read "-DEV" from one place, the online configuration, which a
// session fills from the build type: release builds carry neither, development builds both.
TEST_F(FloorTapTest, TheSeedLabelAndTheUploadsAgreeOnTheDevelopmentMark) {
#ifdef NDEBUG
    const bool developmentBuild = false;
#else
    const bool developmentBuild = true;
#endif
    EXPECT_EQ(vf::Config::IsDevelopmentEnvironment(), developmentBuild);
    EXPECT_EQ(vf::Config::Version(), developmentBuild ? "v4.5-DEV" : "v4.5");
    Ask({{"cmd", "tap"}, {"entity", "SettingsIcon"}});
    Advance(0.1);
    std::string label;
    const Json settings = Floor()["settings"];
    for (const auto& entity : settings["texts"]) {
        if (entity["name"] == vf::Settings::SeedName) {
            label = entity.value("text", "");
        }
    }
    EXPECT_TRUE(label.ends_with("\nVersion: " + vf::Config::Version())) << settings.dump();
}

}  // namespace
