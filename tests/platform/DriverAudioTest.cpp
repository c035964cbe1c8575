// The driver's audio section: the song, the mute choices, and each sound once, in the first
// state answer after it started.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "content/Player.h"
#include "platform/headless/AudioCommands.h"
#include "platform/headless/BattleCommands.h"
#include "platform/headless/FloorCommands.h"
#include "support/DriverSession.h"

namespace {

using Json = nlohmann::json;

// Both command sets are added before a line is sent: the battle commands start the fight that
// makes the sounds, the audio ones are there for the "audio" section read below.
struct DriverAudioTest : ::testing::Test {
    testing_support::DriverSession game{7};

    void SetUp() override {
        vf::AddBattleCommands(game.driver);
        vf::AddAudioCommands(game.driver);
    }
    // Asking for the state takes the sounds with it, so a second call shows only what started
    // since the first.
    Json Audio() { return game.Ask({{"cmd", "state"}})["audio"]; }
};

TEST_F(DriverAudioTest, ShowsTheMuteChoicesAndEachSoundOnceWithItsTimeVolumeAndPitch) {
    const auto quiet = Audio();
    EXPECT_EQ(quiet["song"], "");
    EXPECT_EQ(quiet["playing"], "");
    EXPECT_EQ(quiet["musicMuted"], false);
    EXPECT_EQ(quiet["soundMuted"], false);

    const auto start = game.Ask({{"cmd", "battle"},
                                 {"class", "Crusader"},
                                 {"foes", Json::array({{{"name", "Rat"}, {"level", 1}}})}});
    ASSERT_TRUE(start.value("ok", false)) << start.dump();
    game.Ask({{"cmd", "advance"}, {"seconds", 1}});
    // This state answer also uses up the sounds of the battle's start, so whatever is heard later
    // must carry this time or a later one.
    const double before = game.Ask({{"cmd", "state"}})["time"];
    // Picking up a hand card says "Button"; ending the turn says "End Turn".
    game.Ask({{"cmd", "press"}, {"entity", "HandCard0"}});
    game.Ask({{"cmd", "advance"}, {"seconds", 0.1}});
    game.Ask({{"cmd", "release"}, {"entity", "HandCard0"}});
    game.Ask({{"cmd", "advance"}, {"seconds", 0.5}});
    game.Ask({{"cmd", "tap"}, {"entity", "Clock"}});

    // The answer is kept, since asking again for the checks below would find the list emptied.
    const auto heard = Audio();
    ASSERT_FALSE(heard["sounds"].empty()) << heard.dump();
    // Other sounds may be in the list and a name may come twice, so only the presence of the two
    // names is tested.
    std::set<std::string> names;
    for (const auto& sound : heard["sounds"]) {
        EXPECT_GE(sound["time"].get<double>(), before) << sound.dump();
        EXPECT_GT(sound["volume"].get<double>(), 0);
        EXPECT_GT(sound["pitch"].get<double>(), 0);
        names.insert(sound["name"].get<std::string>());
    }
    EXPECT_TRUE(names.contains("Button")) << heard.dump();
    EXPECT_TRUE(names.contains("End Turn")) << heard.dump();
    EXPECT_TRUE(Audio()["sounds"].empty());
}

// "Level Up" goes through the effect player like every sound, so it plays at the pitch the last
// footstep left on the channel (played straight on the engine it was reset to 1).
TEST_F(DriverAudioTest, LevelUpPlaysAtThePitchTheLastFootstepLeft) {
    vf::AddFloorCommands(game.driver);
    ASSERT_TRUE(game.Ask({{"cmd", "run"}, {"seed", 8}}).value("ok", false));
    game.Ask({{"cmd", "advance"}, {"seconds", 0.5}});
    Audio();  // what the start played
    game.Ask({{"cmd", "tap"}, {"cell", {{"x", -11}, {"y", 7}}}});
    game.Ask({{"cmd", "advance"}, {"seconds", 1}});
    vf::Player::GetInstance().LevelUp();
    const auto sounds = Audio()["sounds"];
    double footstepPitch = 0;
    const Json* levelUp = nullptr;
    for (const auto& sound : sounds) {
        if (sound["name"].get<std::string>().starts_with("Footsteps/Player")) {
            footstepPitch = sound["pitch"];
        } else if (sound["name"] == "Level Up") {
            levelUp = &sound;
        }
    }
    ASSERT_NE(footstepPitch, 0) << sounds.dump();
    ASSERT_NE(levelUp, nullptr) << sounds.dump();
    EXPECT_EQ((*levelUp)["pitch"].get<double>(), footstepPitch);
    EXPECT_NE(footstepPitch, 1.0) << "a footstep's pitch is drawn from [0.55, 1.45]";
}

}  // namespace
