/*
 * Serves a run's song table, version text and glory-level checks, the checks reading the current
 * world's one shared RunSettings.
 */
#include "core/RunRules.h"

#include "core/Version.h"
#include "core/World.h"

namespace vf {

const std::array<std::string, RunRules::totalFloors> RunRules::FloorSongs = {
    "Obsidian", "Obsidian", "Obsidian", "Obsidian", "Advent",
    "Advent",   "Advent",   "Time",     "Time",     "Time"};

std::string RunRules::Version() {
    return VersionText();
}

RunSettings& RunRules::Run() {
    return World::Current().Instance<RunSettings>();
}

bool RunRules::IsAtOrAbove(GloryLevel level) {
    // Compares the enumeration's integers, so GloryLevel must stay ordered from easiest to
    // hardest.
    return Run().currentGloryLevel >= level;
}

bool RunRules::IsAtOrBelow(GloryLevel level) {
    return Run().currentGloryLevel <= level;
}

}  // namespace vf
