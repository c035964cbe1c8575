#pragma once
// Runs to save: floors made by the game's own generator, and a player changed the ways a run
// changes one (altars worshipped, cards won and removed, a weapon grown, gold and experience).
#include <memory>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "explore/LevelStateManager.h"
#include "run/SaveGame.h"

namespace testing_support {

class SavedRunBuilder {
  public:
    // Needs a live world.
    explicit SavedRunBuilder(engine::Engine& engine) : scene(engine, "Floor"), level(scene) {}

    // Generates floors 0 .. floors - 1 in turn and leaves the hero on the last one.
    std::shared_ptr<vf::SaveGame> Generate(int floors);

    engine::Scene scene;
    vf::LevelStateManager level;
};

// Worships an altar, wins and removes cards, grows a weapon, spends a few deck and altar draws.
void PlayALittle();

}  // namespace testing_support
