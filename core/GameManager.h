#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "core/GloryLevel.h"
#include "core/GridPos.h"
#include "core/RunSettings.h"
#include "core/SaveGame.h"
#include "dungeon/Encounter.h"

namespace vf {

// The controller of the floor scene, in which a run is played. Its static side holds the run
// settings the menus choose, the class-bonus constants and the glory-level comparisons.
class GameManager {
  public:
    // Marks "no cell found".
    static constexpr GridPos NullPlaceholder{std::numeric_limits<std::int32_t>::max(),
                                             std::numeric_limits<std::int32_t>::max()};
    // Number of floors of a run.
    static constexpr std::int32_t totalFloors = 10;

    // A Viking's physical damage grows by up to this share of itself as health is lost.
    static constexpr float MaxVikingPhysicalDamageBonus = 0.75f;
    // The Sorcerer's starting magic damage multiplier.
    static constexpr float SorcererMagicDamageBonus = 1.8f;
    // How much less a Nomad's bow costs.
    static constexpr std::int32_t NomadBowEnergyReduction = 1;
    // The Crusader's starting block multiplier.
    static constexpr float CrusaderBlockBonus = 1.3f;
    // The Bishop's starting healing multiplier.
    static constexpr float BishopHealBonus = 1.6f;
    // The Royal's starting poison multiplier.
    static constexpr float RoyalPoisonBonus = 1.5f;
    // A Hoodlum heals after this many cards played.
    static constexpr std::int32_t HoodlumCardsPlayedPerHeal = 3;
    // Hit points the Hoodlum heals each time.
    static constexpr std::int32_t HoodlumCardsPlayedHealAmount = 2;

    // The music of each floor, by floor index.
    static const std::array<std::string, totalFloors> FloorSongs;

    // The version players see and uploads carry; development builds are marked "-DEV".
    static std::string Version();

    // The run settings of the current world (the menus' static choices).
    static RunSettings& Run();
    // Whether the run's glory level is this level or harder.
    static bool IsAtOrAbove(GloryLevel level);
    // Whether the run's glory level is this level or easier.
    static bool IsAtOrBelow(GloryLevel level);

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
