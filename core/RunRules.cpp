/*
 * Supplies the floor songs, the version text and the glory comparisons, the last reading the
 * RunSettings held by the current World.
 */
#include "core/RunRules.h"

#include "core/Version.h"
#include "core/World.h"

namespace vf {

namespace {

#ifdef NDEBUG
constexpr bool DevelopmentBuild = false;
#else
constexpr bool DevelopmentBuild = true;
#endif

}  // namespace

const std::array<std::string, RunRules::totalFloors> RunRules::FloorSongs = {
    "Obsidian", "Obsidian", "Obsidian", "Obsidian", "Advent",
    "Advent",   "Advent",   "Time",     "Time",     "Time"};

std::string RunRules::Version() {
    std::string version(GameVersion);
    // Set at compile time: builds without NDEBUG get the suffix.
    if (DevelopmentBuild) {
        version += "-DEV";
    }
    return version;
}

RunSettings& RunRules::Run() {
    return World::Current().Instance<RunSettings>();
}

bool RunRules::IsAtOrAbove(GloryLevel level) {
    // Relies on GloryLevel rising with difficulty: at Two, asking for One is true.
    return Run().currentGloryLevel >= level;
}

bool RunRules::IsAtOrBelow(GloryLevel level) {
    return Run().currentGloryLevel <= level;
}

}  // namespace vf
