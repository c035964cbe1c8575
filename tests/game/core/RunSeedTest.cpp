// Under a run seed the generators that would be seeded from the clock (the deck, the altars,
// the shuffle bags) start the same however often the clock was read before they were made.
#include <gtest/gtest.h>

#include "content/Altars.h"
#include "content/DefaultActionManager.h"
#include "content/Player.h"
#include "support/TestWorld.h"

namespace {

using State = engine::Random::State;

struct RunStreams {
    State deck, altars, shuffleBag;
};

RunStreams StreamsOf(std::uint64_t runSeed, std::int64_t clock, int extraClockReads) {
    testing_support::TestWorld t(clock, runSeed);
    for (int i = 0; i < extraClockReads; ++i) {
        t.engine->Time().NowMillis();
    }
    return {vf::Player::GetInstance().deck.rng.GetState(), vf::Altars::Instance().rnd().GetState(),
            vf::DefaultActionManager::rng().GetState()};
}

TEST(RunSeedTest, ClockReadsChangeNoGeneratorOfASeededRun) {
    const RunStreams quiet = StreamsOf(77, 1'000, 0);
    const RunStreams busy = StreamsOf(77, 5'000, 3);
    EXPECT_EQ(busy.deck, quiet.deck);
    EXPECT_EQ(busy.altars, quiet.altars);
    EXPECT_EQ(busy.shuffleBag, quiet.shuffleBag);
    EXPECT_NE(quiet.deck, quiet.altars) << "each generator has its own stream";
    EXPECT_NE(quiet.deck, quiet.shuffleBag);
    EXPECT_NE(StreamsOf(78, 1'000, 0).deck, quiet.deck) << "another run seed, another deck";
}

TEST(RunSeedTest, WithoutARunSeedTheClockStillSeedsTheDeck) {
    testing_support::TestWorld t(1'000);
    t.timeSource->Set(555);
    EXPECT_EQ(vf::Player::GetInstance().deck.rng.GetState(), engine::Random(555).GetState());
}

}  // namespace
