/*
 * Puts the choices for a new run into the shared run state, loads the floor scene and advances the
 * engine until the hero is placed.
 */
#include "platform/headless/RunStart.h"

#include "core/World.h"
#include "floor/FloorScene.h"
#include "replay/ReplayRecorder.h"
#include "run/GameManager.h"

namespace vf {

namespace {

// The hero is placed a quarter of a second after the scene starts.
constexpr double HeroPlacedAfter = 0.3;

}  // namespace

bool StartRun(engine::Engine& engine, const RunStart& start) {
    auto& run = GameManager::Run();
    run.characterClass = start.characterClass;
    run.characterAvatar = start.avatar;
    run.currentGloryLevel = start.glory;
    run.isTutorial = start.tutorial;
    run.AttemptLoad = false;
    if (start.seed) {
        engine.SetRunSeed(*start.seed);
    }
    if (!engine.Scenes().Load(FloorScene::SceneName)) {
        return false;
    }
    // Comes after the load, since a failed load returns before it, and before time advances, so
    // the first frame already has the replaced deck and gold.
    if (start.deck || start.gold) {
        World::Current().Instance<replay::ReplayRecorder>().OverrideStart({start.deck, start.gold});
    }
    engine.Advance(HeroPlacedAfter);
    return true;
}

}  // namespace vf
