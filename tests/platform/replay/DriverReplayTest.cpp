// A run played through the driver's taps and drags, as a player would, is kept in the history
// with its replay; the replay tool's player plays it to the same record and final hash. One run
// for each class.
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>

#include "core/CharacterClass.h"
#include "platform/headless/BattleCommands.h"
#include "platform/headless/FloorCommands.h"
#include "platform/replay/ReplayPlayer.h"
#include "progress/PastRun.h"
#include "replay/ReplayCodec.h"
#include "support/DriverSession.h"
#include "support/FloorBot.h"
#include "support/HistoryReplays.h"

namespace {

using Json = nlohmann::json;

struct PlayedRun {
    Json end;
    std::vector<std::uint8_t> replay;
    vf::PastRun record;
};

// Plays a new run of the class to its end (the player takes the stairs down as soon as it sees
// them, so it soon meets foes it cannot beat).
PlayedRun PlayThroughTheDriver(vf::CharacterClass characterClass, std::int64_t seed,
                               Json extra = Json::object()) {
    testing_support::DriverSession game{seed};
    vf::AddBattleCommands(game.driver);
    vf::AddFloorCommands(game.driver);
    Json start = {{"cmd", "run"}, {"class", vf::ClassName(characterClass)}, {"seed", seed}};
    start.update(extra);
    const Json started = game.Ask(start);
    EXPECT_TRUE(started.value("ok", false)) << started.dump();
    testing_support::FloorBot bot{game};
    PlayedRun run;
    run.end = bot.PlayUntil([](const Json& state) { return state["scene"] != "Floor"; },
                            testing_support::FloorBot::Downstairs);
    const auto files = testing_support::HistoryReplayFiles(game.data.Path());
    EXPECT_EQ(files.size(), 1u) << "one run ended, one replay kept";
    if (!files.empty()) {
        run.replay = testing_support::ReadBytes(files.front());
    }
    const auto history = vf::PastRun::LoadAllByDate();
    EXPECT_EQ(history.size(), 1u);
    if (!history.empty()) {
        run.record = history.front();
    }
    return run;
}

void ExpectTheSameRun(const PlayedRun& run) {
    std::string error;
    const auto decoded = vf::replay::DecodeReplay(run.replay, &error);
    ASSERT_TRUE(decoded) << error;
    ASSERT_NE(decoded->Ending(), nullptr);
    const auto verdict = vf::replay::PlayReplayBytes(run.replay);
    ASSERT_TRUE(verdict.played) << verdict.error;
    EXPECT_EQ(verdict.hash, decoded->Ending()->hash);
    EXPECT_EQ(verdict.result.score, run.record.score);
    EXPECT_EQ(verdict.result.floor, run.record.floor);
    EXPECT_EQ(verdict.result.gold, run.record.gold);
    EXPECT_EQ(verdict.result.encounters, run.record.encounters);
    EXPECT_EQ(verdict.result.didWin, run.record.didWin);
}

TEST(DriverReplayTest, EveryClassesRunReplaysToTheSameRecordAndHash) {
    for (int c = 0; c < vf::CharacterClassCount; ++c) {
        const auto characterClass = static_cast<vf::CharacterClass>(c);
        SCOPED_TRACE(vf::ClassName(characterClass));
        const auto run = PlayThroughTheDriver(characterClass, 60 + c);
        ASSERT_TRUE(run.end["scene"] == "YouDied" || run.end["scene"] == "YouWon")
            << run.end["scene"];
        ExpectTheSameRun(run);
    }
}

// A test's run that starts with a deck and gold of its own replays with them.
TEST(DriverReplayTest, ARunStartedWithATestDeckAndGoldReplaysToTheSameRecord) {
    const Json deck = {"Fury Strike", "Fury Strike", "Sword", "Sword", "Shield"};
    const auto run =
        PlayThroughTheDriver(vf::CharacterClass::Viking, 70, {{"deck", deck}, {"gold", 400}});
    ASSERT_TRUE(run.end["scene"] == "YouDied" || run.end["scene"] == "YouWon") << run.end["scene"];
    EXPECT_NE(run.record.cards.find("- Fury Strike x 2"), std::string::npos) << run.record.cards;
    ExpectTheSameRun(run);
}

}  // namespace
