// A floor scene loaded straight over another (the saved run continued over the running one in
// the middle of a battle, no menu between) has every controller of its own from its first frame,
// keeps them once the old scene has gone, and plays its run to the end with a replay that holds.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "combat/CardManager.h"
#include "explore/CameraController.h"
#include "explore/LevelStateManager.h"
#include "explore/LightingManager.h"
#include "floor/LevelController.h"
#include "floor/PlayerCharacterController.h"
#include "platform/headless/BattleCommands.h"
#include "platform/headless/FloorCommands.h"
#include "platform/replay/ReplayPlayer.h"
#include "run/GameManager.h"
#include "support/DriverSession.h"
#include "support/FloorBot.h"
#include "support/HistoryReplays.h"

namespace {

using Json = nlohmann::json;

std::array<const void*, 7> Controllers() {
    return {vf::PlayerCharacterController::Instance(),
            vf::LevelController::Instance(),
            vf::CameraController::Instance(),
            vf::LevelStateManager::Instance(),
            vf::LightingManager::Instance(),
            vf::CardManager::Instance(),
            vf::GameManager::Instance()};
}

TEST(FloorOverFloorTest, AFloorLoadedOverARunningOneHasEveryControllerOfItsOwn) {
    testing_support::DriverSession game{31};
    vf::AddBattleCommands(game.driver);
    vf::AddFloorCommands(game.driver);
    ASSERT_TRUE(game.Ask({{"cmd", "run"}, {"class", "Viking"}, {"seed", 31}}).value("ok", false));
    testing_support::FloorBot bot{game};
    const Json fighting =
        bot.PlayUntil([](const Json& s) { return testing_support::FloorBot::InBattle(s); },
                      testing_support::FloorBot::Downstairs);
    ASSERT_TRUE(testing_support::FloorBot::InBattle(fighting));
    // The run was saved as its floor began; it goes on from there.
    ASSERT_TRUE(std::filesystem::exists(game.data.Path() / "floorInfo.dat"));
    const auto before = Controllers();

    auto& engine = game.session.GetEngine();
    vf::GameManager::Run().AttemptLoad = true;
    ASSERT_TRUE(engine.Scenes().Load("Floor"));
    // The old scene still lives until the frame ends: each controller is the new one already.
    const auto loaded = Controllers();
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(loaded[i], nullptr);
        EXPECT_NE(loaded[i], before[i]);
    }
    engine.Advance(1);
    EXPECT_EQ(Controllers(), loaded) << "the old scene going takes none of the new one's";

    const Json end = bot.PlayUntil([](const Json& s) { return s["scene"] != "Floor"; },
                                   testing_support::FloorBot::Downstairs);
    ASSERT_TRUE(end["scene"] == "YouDied" || end["scene"] == "YouWon") << end["scene"];
    const auto files = testing_support::HistoryReplayFiles(game.data.Path());
    ASSERT_EQ(files.size(), 1u);
    const auto verdict = vf::replay::PlayReplayBytes(testing_support::ReadBytes(files.front()));
    EXPECT_TRUE(verdict.played) << verdict.error;
}

}  // namespace
