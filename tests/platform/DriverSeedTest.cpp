// A session started with a seed replays: the opening of a battle (the foes' rolled health, the
// shuffled hand) is the same however often the clock was read before it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/headless/BattleCommands.h"
#include "support/DriverSession.h"

namespace {

using Json = nlohmann::json;

Json OpeningOfABattle(std::int64_t seed, int extraClockReads) {
    testing_support::DriverSession game{seed};
    vf::AddBattleCommands(game.driver);
    EXPECT_EQ(game.session.GetEngine().RunSeed(), static_cast<std::uint64_t>(seed));
    for (int i = 0; i < extraClockReads; ++i) {
        game.session.GetEngine().Time().NowMillis();
    }
    const auto start = game.Ask({{"cmd", "battle"},
                                 {"class", "Nomad"},
                                 {"foes", Json::array({{{"name", "Rat"}, {"level", 5}},
                                                       {{"name", "Kobold"}, {"level", 5}}})}});
    EXPECT_TRUE(start.value("ok", false)) << start.dump();
    const auto battle = game.Ask({{"cmd", "state"}})["battle"];
    return {{"hand", battle["hand"]}, {"creatures", battle["creatures"]}};
}

TEST(DriverSeedTest, ClockReadsBeforeABattleChangeNothingInIt) {
    const Json quiet = OpeningOfABattle(11, 0);
    EXPECT_EQ(OpeningOfABattle(11, 3), quiet);
    EXPECT_NE(OpeningOfABattle(12, 0), quiet) << "another seed, another opening";
}

}  // namespace
