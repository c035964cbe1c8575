#include "core/GameManager.h"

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

const std::array<std::string, GameManager::totalFloors> GameManager::FloorSongs = {
    "Obsidian", "Obsidian", "Obsidian", "Obsidian", "Advent",
    "Advent",   "Advent",   "Time",     "Time",     "Time"};

std::string GameManager::Version() {
    std::string version(GameVersion);
    if (DevelopmentBuild) {
        version += "-DEV";
    }
    return version;
}

RunSettings& GameManager::Run() {
    return World::Current().Instance<RunSettings>();
}

bool GameManager::IsAtOrAbove(GloryLevel level) {
    return Run().currentGloryLevel >= level;
}

bool GameManager::IsAtOrBelow(GloryLevel level) {
    return Run().currentGloryLevel <= level;
}

}  // namespace vf
