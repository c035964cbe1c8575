// The floor scene opens behind its loading panel, and the panel goes only once the hero stands
// on the lit floor: a player never sees the black, unlit floor, on a new run, on a continued
// one or after the stairs. Played frame by frame, since the panel must hold on every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/headless/FloorCommands.h"
#include "run/GameManager.h"
#include "support/DriverSession.h"

namespace {

using Json = nlohmann::json;
using vf::GameManager;

int ExploredCells(const Json& floor) {
    int count = 0;
    for (const auto& row : floor["explored"]) {
        const auto text = row.get<std::string>();
        count += static_cast<int>(std::count(text.begin(), text.end(), '1'));
    }
    return count;
}

class FloorOpeningTest : public ::testing::Test {
  protected:
    testing_support::DriverSession game{24};

    void SetUp() override { vf::AddFloorCommands(game.driver); }

    Json Floor() { return game.Ask({{"cmd", "state"}})["floor"]; }

    // Loads the floor scene as the menus do and plays it one frame at a time until the panel
    // has gone, checking that it stays while the floor is unlit; the frames it took.
    int OpenFloor(bool continueRun) {
        GameManager::Run().AttemptLoad = continueRun;
        EXPECT_TRUE(game.session.GetEngine().Scenes().Load("Floor"));
        const Json first = Floor();
        EXPECT_TRUE(first["loading"]["shown"].get<bool>()) << "the scene opens behind the panel";
        EXPECT_EQ(first["loading"]["opacity"], 1.0);
        EXPECT_FALSE(first["lit"].get<bool>());
        return FramesUntilShown();
    }

    int FramesUntilShown() {
        for (int frame = 1; frame <= 600; ++frame) {
            game.Ask({{"cmd", "advance"}, {"seconds", 1.0 / 60}});
            const Json floor = Floor();
            if (!floor["loading"]["shown"].get<bool>()) {
                EXPECT_TRUE(floor["lit"].get<bool>()) << "frame " << frame;
                EXPECT_TRUE(floor["heroPlaced"].get<bool>()) << "frame " << frame;
                EXPECT_GT(ExploredCells(floor), 8) << "frame " << frame;
                return frame;
            }
        }
        ADD_FAILURE() << "the loading panel never went";
        return -1;
    }
};

TEST_F(FloorOpeningTest, ANewRunShowsTheFloorOnlyOnceItIsLit) {
    const int frames = OpenFloor(false);
    // The hero is placed a quarter of a second after the scene starts.
    EXPECT_GE(frames, 14);
    EXPECT_LE(frames, 17);
}

TEST_F(FloorOpeningTest, AContinuedRunShowsTheFloorOnlyOnceItIsLit) {
    OpenFloor(false);
    ASSERT_TRUE(GameManager::Instance()->SaveToFile());
    const Json saved = Floor();
    // Save and Exit leads to the menu, where Continue loads the floor scene again.
    ASSERT_TRUE(game.session.GetEngine().Scenes().Load("NewMenu"));
    EXPECT_GT(OpenFloor(true), 0);
    const Json continued = Floor();
    EXPECT_EQ(continued["hero"], saved["hero"]);
    EXPECT_EQ(continued["explored"], saved["explored"]);
}

TEST_F(FloorOpeningTest, TheStairsShowTheNextFloorOnlyOnceItIsLit) {
    OpenFloor(false);
    GameManager::Instance()->GoDownOneFloor();
    game.Ask({{"cmd", "advance"}, {"seconds", 1.0 / 60}});
    ASSERT_TRUE(Floor()["loading"]["shown"].get<bool>()) << "the descent fades the panel in";
    EXPECT_GT(FramesUntilShown(), 0);
    EXPECT_EQ(Floor()["index"], 1);
}

}  // namespace
