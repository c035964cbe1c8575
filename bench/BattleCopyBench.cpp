// The battle as a value: what a copy costs, the unit of every search move.
#include <benchmark/benchmark.h>

#include "combat/Battle.h"
#include "content/Player.h"
#include "core/World.h"
#include "engine/Engine.h"
#include "run/GameManager.h"
#include "run/SaveGame.h"

namespace {

void CopyBattle(benchmark::State& state) {
    engine::EngineServices services;
    services.time = std::make_unique<engine::FixedTimeSource>(42);
    engine::Engine engine{std::move(services)};
    vf::World world{engine};
    world.Instance<vf::GameManager>().CurrentGameState = std::make_shared<vf::SaveGame>();
    vf::Player::ResetInstance();
    vf::Battle battle;
    {
        vf::Battle::Binding bound(battle);
        auto& player = *(battle.State().player = vf::Player::Shared());
        battle.Start(player);
        for (int slot = 0; slot < 3; ++slot) {
            battle.PlaceCreature(slot == 1 ? "Kobold Archer" : "Rat", slot, 2);
        }
        battle.OpenFirstTurn(player);
        battle.DealOpeningHand(player);
    }
    for (auto _ : state) {
        vf::Battle copy(battle);
        benchmark::DoNotOptimize(copy.State().energyLeft);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CopyBattle);

}  // namespace
