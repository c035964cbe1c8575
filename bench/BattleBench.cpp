// A scripted battle turn: cards dragged onto a monster, the clock tapped, the enemy turn run to its
// end on the simulated clock. A turn must cost far less than a frame of real time.
#include <benchmark/benchmark.h>

#include "combat/BattleArenaScene.h"
#include "content/Player.h"
#include "core/World.h"
#include "engine/Engine.h"
#include "run/GameManager.h"
#include "run/SaveGame.h"

namespace {

// Drags the cards of four hand slots onto the first creature slot, taps the clock, then steps the
// engine until isPlayersTurn is true again.
void PlayOneTurn(engine::Engine& engine, vf::CardManager& battle) {
    auto& input = engine.CurrentScene()->Input();
    const auto target = battle.ToScreen(battle.Screen().layout.creatureSlots[0]);
    for (size_t slot = 0; slot < 4; ++slot) {
        input.PointerDown(battle.ToScreen(battle.Screen().layout.handSlots[slot]), engine.Now());
        engine.Step(engine::FixedStep);
        input.PointerMove(target, engine.Now());
        input.PointerUp(target, engine.Now());
    }
    const auto clock = battle.ToScreen(battle.Screen().clock.position);
    input.PointerDown(clock, engine.Now());
    input.PointerUp(clock, engine.Now());
    // The cap of 1000 steps ends the loop even if the turn never comes back.
    for (int frame = 0; frame < 1000 && !battle.State().isPlayersTurn; ++frame) {
        engine.Step(engine::FixedStep);
    }
}

// Everything before the state loop is untimed setup. One fight carries on through all iterations,
// so each one plays the next turn rather than a fresh battle.
void ScriptedBattleTurn(benchmark::State& state) {
    engine::EngineServices services;
    services.time = std::make_unique<engine::FixedTimeSource>(42);
    engine::Engine engine{std::move(services)};
    vf::World world{engine};
    engine.Scenes().Register(vf::BattleArenaScene::SceneName, [](engine::Engine& e) {
        return std::make_unique<vf::BattleArenaScene>(e);
    });
    // The game state and the player are put in place before the scene loads.
    world.Instance<vf::GameManager>().CurrentGameState = std::make_shared<vf::SaveGame>();
    vf::Player::ResetInstance();
    engine.Scenes().Load(vf::BattleArenaScene::SceneName);
    auto& arena = static_cast<vf::BattleArenaScene&>(*engine.CurrentScene());
    arena.Fight({{"Rat", 1}, {"Rat", 1}});
    auto& battle = arena.Battle();
    // Fight comes first so that there are creature cards to change. The huge health on both sides
    // keeps the battle from ending before the last measured turn.
    for (const auto& creature : battle.State().creatureCards) {
        creature->currentHealth = creature->maxHealth = 1'000'000;
    }
    vf::Player::GetInstance().health = vf::Player::GetInstance().maxHealth = 1'000'000;
    for (auto _ : state) {
        PlayOneTurn(engine, battle);
    }
    // One iteration is one turn, so the item rate reads as turns per second.
    state.SetItemsProcessed(state.iterations());
    engine.Scenes().Unload();
}
// A fixed count bounds how many turns the single fight must last.
BENCHMARK(ScriptedBattleTurn)->Iterations(20);

}  // namespace
