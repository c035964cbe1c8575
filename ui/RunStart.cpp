/*
 * Clears what the previous run left behind and then requests the floor scene; the settings are
 * stored with AttemptLoad and isTutorial switched off, whatever values the caller passed in.
 */
#include "ui/RunStart.h"

#include "combat/CardTracker.h"
#include "content/Player.h"
#include "core/Analytics.h"
#include "core/World.h"
#include "engine/Engine.h"
#include "run/GameManager.h"
#include "ui/CharacterSelector.h"

namespace vf {

void StartNewRun(engine::Engine& engine, RunSettings settings) {
    Analytics::Instance().CustomEvent("GameStart", {});
    settings.AttemptLoad = false;
    settings.isTutorial = false;
    GameManager::Run() = settings;
    World::Current().Reset<GameManager>();
    Player::ResetInstance();
    CardTracker::ResetInstance();
    engine.Scenes().LoadInBackground(CharacterSelector::FloorSceneName);
}

}  // namespace vf
