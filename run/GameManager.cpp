/*
 * Works out what a won battle pays from the floor index, counts the fought enemies by name, and
 * freezes the live floor into the run record. Without a run record the index counts as 0 and
 * saving does nothing.
 */
#include "run/GameManager.h"

#include "core/World.h"
#include "explore/LevelStateManager.h"
#include "run/SaveGame.h"

namespace vf {

std::int32_t GameManager::currentFloorIndex() const {
    return CurrentGameState ? CurrentGameState->CurrentFloor : 0;
}

std::int32_t GameManager::CalculateExperience() const {
    // Index 0 gives 3 points and index 4 gives 15.
    return 3 * currentFloorIndex() + 3;
}

std::int32_t GameManager::CalculateGold() const {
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
    // When no floor is live or no snapshot comes back, the stored floors stay as they were.
    if (auto* level = LevelStateManager::Instance()) {
        if (auto snapshot = level->SaveToFloorObject()) {
            CurrentGameState->StoreCurrentFloor(std::make_shared<Floor>(std::move(*snapshot)));
        }
    }
    CurrentGameState->AttachRunRecords();
}

}  // namespace vf
