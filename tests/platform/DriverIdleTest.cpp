// Tests and the browser test wait for "idle" before they touch: nothing slides, fades, walks or
// waits to happen. Every screen they touch must get there, so a routine that never ends and is
// not started as a watcher fails here, before it stalls a slow machine's browser test.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/headless/BattleCommands.h"
#include "platform/headless/FloorCommands.h"
#include "support/DriverSession.h"

namespace {

using Json = nlohmann::json;

class DriverIdleTest : public ::testing::Test {
  protected:
    testing_support::DriverSession game{24};

    void SetUp() override {
        vf::AddBattleCommands(game.driver);
        vf::AddFloorCommands(game.driver);
    }

    Json State() { return game.Ask({{"cmd", "state"}}); }

    // Plays frames until the game is idle; the state then, or null after ten seconds.
    Json UntilIdle() {
        for (int frame = 0; frame < 600; ++frame) {
            if (const Json state = State(); state["idle"].get<bool>()) {
                return state;
            }
            game.Ask({{"cmd", "advance"}, {"seconds", 1.0 / 60}});
        }
        return nullptr;
    }

    void Tap(const std::string& entity) {
        const Json answer = game.Ask({{"cmd", "tap"}, {"entity", entity}});
        ASSERT_FALSE(answer.contains("error")) << entity << ": " << answer.dump();
        ASSERT_FALSE(State()["idle"].get<bool>()) << "the tap on " << entity << " starts a slide";
    }
};

TEST_F(DriverIdleTest, TheMenusTheFloorAndTheBattleSettle) {
    EXPECT_FALSE(State()["idle"].get<bool>()) << "the main panel slides in first";
    ASSERT_FALSE(UntilIdle().is_null()) << "the main menu";
    Tap("PlayButton");
    ASSERT_FALSE(UntilIdle().is_null()) << "the play panel";

    ASSERT_TRUE(game.Ask({{"cmd", "run"}, {"seed", 24}}).value("ok", false));
    const Json floor = UntilIdle();
    ASSERT_FALSE(floor.is_null()) << "the floor";
    EXPECT_TRUE(floor["floor"]["lit"].get<bool>());
    EXPECT_FALSE(floor["floor"]["loading"]["shown"].get<bool>());

    const Json started =
        game.Ask({{"cmd", "battle"}, {"class", "Crusader"}, {"foes", {{{"name", "Rat"}}}}});
    ASSERT_FALSE(started.contains("error")) << started.dump();
    const Json battle = UntilIdle();
    ASSERT_FALSE(battle.is_null()) << "the battle";
    EXPECT_TRUE(battle["battle"]["playersTurn"].get<bool>());
}

}  // namespace
