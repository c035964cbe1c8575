// Under a run seed a floor's seed comes from the run seed and the floor index alone, so a replay
// meets the same floors whatever it did in between; without one the clock decides.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/random/SeedMixing.h"
#include "game/dungeon/FloorFixture.h"

namespace {

using testing_support::FloorFixture;

struct GeneratedFloor {
    std::int32_t seed;
    std::string text;
    bool operator==(const GeneratedFloor&) const = default;
};

vf::FloorRequest Floor(int index) {
    return vf::FloorRequest{index, false, false, true};
}

// The ten floors of a run under a run seed. A busy run reads the clock and draws from the
// global generator before every floor, as play between floors does.
std::vector<GeneratedFloor> TenFloors(std::uint64_t runSeed, std::int64_t clock, bool busy) {
    FloorFixture fixture(clock, runSeed);
    std::vector<GeneratedFloor> floors;
    for (int floor = 0; floor < 10; ++floor) {
        if (busy) {
            fixture.engine->Time().NowMillis();
            fixture.engine->GlobalRandom().Range(0, 100);
        }
        const std::string text = fixture.Generate(Floor(floor));
        floors.push_back({fixture.level.seed, text});
    }
    return floors;
}

TEST(FloorSeedTest, ExtraClockReadsAndDrawsChangeNoFloorUnderARunSeed) {
    const auto quiet = TenFloors(2024, 1'000, false);
    const auto busy = TenFloors(2024, 9'999, true);
    for (std::size_t floor = 0; floor < quiet.size(); ++floor) {
        EXPECT_EQ(busy[floor].seed, quiet[floor].seed) << "floor " << floor;
        EXPECT_EQ(busy[floor].text, quiet[floor].text) << "floor " << floor;
    }
}

TEST(FloorSeedTest, TheFloorSeedIsTheMixOfRunSeedAndFloorIndex) {
    const auto run = TenFloors(2024, 1'000, false);
    std::set<std::int32_t> seeds;
    for (std::size_t floor = 0; floor < run.size(); ++floor) {
        const auto mixed = engine::MixSeed(2024, "floor", floor);
        EXPECT_EQ(run[floor].seed, static_cast<std::int32_t>(static_cast<std::uint32_t>(mixed)));
        seeds.insert(run[floor].seed);
    }
    EXPECT_EQ(seeds.size(), run.size()) << "every floor of the run has its own seed";
    EXPECT_NE(TenFloors(2025, 1'000, false)[0], run[0]) << "another run seed, another floor";
}

TEST(FloorSeedTest, WithoutARunSeedTheClockIsTheFloorSeed) {
    FloorFixture fixture(1'000);
    fixture.timeSource->Set(4'321);
    fixture.Generate(Floor(3));
    EXPECT_EQ(fixture.level.seed, 4'321);
    EXPECT_TRUE(fixture.Logged(engine::LogLevel::Info, "seed: 4321"));
}

}  // namespace
