/*
 * Answers questions about the run and saves its state. The static calls read the RunSettings held
 * by the current World, while the member calls work from CurrentGameState and CurrentEncounters.
 * Rewards are computed from the floor index but not handed out here, and saving stores a snapshot
 * of the live level before attaching the run's records.
 */
#include "core/GameManager.h"

#include "core/SaveGame.h"
#include "core/Version.h"
#include "core/World.h"
#include "explore/LevelStateManager.h"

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

std::int32_t GameManager::currentFloorIndex() const {
    // Before a run exists this counts as the first floor, so rewards can still be computed.
    return CurrentGameState ? CurrentGameState->CurrentFloor : 0;
}

std::int32_t GameManager::CalculateExperience() const {
    // Gives 3 at floor index 0 and 30 at index 9.
    return 3 * currentFloorIndex() + 3;
}

std::int32_t GameManager::CalculateGold() const {
    // Each call draws from the global generator, so two calls can give different amounts.
    auto& random = World::Current().GetEngine().GlobalRandom();
    return currentFloorIndex() + random.Range(0, 3) + 3;
}

std::map<std::string, int> GameManager::GetCurrentEncounterAnalytics() const {
    std::map<std::string, int> counts;
    CurrentEncounters.ForEach([&counts](GridPos, const std::shared_ptr<Encounter>& member) {
        ++counts[member->EnemyName];
    });
    return counts;
}

void GameManager::SaveCurrentGameState() {
    if (!CurrentGameState) {
        return;
    }
    if (auto* level = LevelStateManager::Instance()) {
        // Without a snapshot, the floor stored earlier stays in the record.
        if (auto snapshot = level->SaveToFloorObject()) {
            CurrentGameState->StoreCurrentFloor(std::make_shared<Floor>(std::move(*snapshot)));
        }
    }
    CurrentGameState->AttachRunRecords();
}

}  // namespace vf
