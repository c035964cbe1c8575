// The battle as a value: what a copy costs, the unit of every search move, and how many random
// playouts of a whole battle one core runs.
#include <benchmark/benchmark.h>

#include "combat/Battle.h"
#include "content/Player.h"
#include "core/World.h"
#include "engine/Engine.h"
#include "platform/bot/BattleSearch.h"
#include "run/GameManager.h"
#include "run/SaveGame.h"

namespace {

// A world with a fresh player, for a battle off screen.
struct OffScreen {
    OffScreen() {
        world.Instance<vf::GameManager>().CurrentGameState = std::make_shared<vf::SaveGame>();
        vf::Player::ResetInstance();
        battle.Begin(vf::Player::Shared(), {"Rat", "Kobold Archer", "Rat"}, 2);
    }
    static engine::EngineServices Services() {
        engine::EngineServices services;
        services.time = std::make_unique<engine::FixedTimeSource>(42);
        return services;
    }
    engine::Engine engine{Services()};
    vf::World world{engine};
    vf::Battle battle;
};

void CopyBattle(benchmark::State& state) {
    OffScreen fight;
    const vf::Battle& battle = fight.battle;
    for (auto _ : state) {
        vf::Battle copy(battle);
        benchmark::DoNotOptimize(copy.State().energyLeft);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CopyBattle);

// A copy with a future of its own played at random to its end (or 30 turns on).
void RandomPlayout(benchmark::State& state) {
    OffScreen fight;
    vf::bot::BattleSearch search(7);
    std::uint64_t seed = 1;
    for (auto _ : state) {
        vf::Battle copy(fight.battle);
        copy.Reseed(++seed);
        vf::Battle::Binding bound(copy);
        benchmark::DoNotOptimize(search.Playout(copy, 30, 1));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RandomPlayout);

}  // namespace
