#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/GridPos.h"
#include "core/RunRules.h"
#include "dungeon/Encounter.h"
#include "run/SaveGame.h"

namespace vf {

// The controller of the floor scene, in which a run is played. Its static side (RunRules) holds
// the run settings the menus choose, the class-bonus constants and the glory-level comparisons.
class GameManager : public RunRules {
  public:
    // The record of the run; none until the floor scene has started a run.
    std::shared_ptr<SaveGame> CurrentGameState;
    // The monster group being fought, by cell, in the order its members were placed.
    EncounterMap CurrentEncounters;

    // Each enemy name of the group being fought with how many members bear it.
    std::map<std::string, int> GetCurrentEncounterAnalytics() const;
    // Freezes the live floor into the run record at the current floor index and points the
    // record at the run's player, tracker and glory level (in memory only).
    void SaveCurrentGameState();

    // Experience for a battle won on the current floor.
    std::int32_t CalculateExperience() const;
    // Gold for a battle won on the current floor, with a little luck from the global generator.
    std::int32_t CalculateGold() const;

  private:
    std::int32_t currentFloorIndex() const;
};

}  // namespace vf
