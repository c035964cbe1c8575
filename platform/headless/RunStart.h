#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/CharacterClass.h"
#include "core/GloryLevel.h"
#include "engine/Engine.h"

namespace vf {

// What the menus choose before a run: class, portrait, glory level, the tutorial, and for
// replays and tests a fixed seed, and a deck and gold in place of the starting ones.
struct RunStart {
    CharacterClass characterClass = CharacterClass::Crusader;
    std::int32_t avatar = 0;
    GloryLevel glory = GloryLevel::Normal;
    bool tutorial = false;
    std::optional<std::uint64_t> seed;
    std::optional<std::vector<std::string>> deck;
    std::optional<std::int32_t> gold;
};

// Starts a new run on the floor scene as the menus would and lets the hero be placed; false when
// the floor scene is missing.
bool StartRun(engine::Engine& engine, const RunStart& start);

}  // namespace vf
