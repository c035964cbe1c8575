#pragma once
#include <cstdint>

#include "core/CharacterClass.h"
#include "core/GloryLevel.h"

namespace vf {

// What the menus choose for the next run before they load the floor scene; it survives scene
// changes and lives in the World.
struct RunSettings {
    // True = continue the saved run, false = start a new one.
    bool AttemptLoad = false;
    // Class chosen for a new run.
    CharacterClass characterClass = CharacterClass::Crusader;
    // Portrait chosen for a new run.
    std::int32_t characterAvatar = 0;
    // Glory level of the current run.
    GloryLevel currentGloryLevel = GloryLevel::Normal;
    // The run is the tutorial.
    bool isTutorial = false;
    // The UTC date (YYYYMMDD) whose daily run the next new run is; 0 for an ordinary run. The
    // floor scene takes it as the run begins.
    std::int32_t dailyDate = 0;
};

}  // namespace vf
