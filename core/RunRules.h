#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "core/GloryLevel.h"
#include "core/GridPos.h"
#include "core/RunSettings.h"

namespace vf {

// The fixed rules of a run that every folder may read: the floor count, the class-bonus
// constants, the music of each floor and the glory-level comparisons. The run controller
// GameManager carries them too, under its own name.
struct RunRules {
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

    // The version players see, the same text as uploads carry (VersionText).
    static std::string Version();

    // The run settings of the current world (the menus' static choices).
    static RunSettings& Run();
    // Whether the run's glory level is this level or harder.
    static bool IsAtOrAbove(GloryLevel level);
    // Whether the run's glory level is this level or easier.
    static bool IsAtOrBelow(GloryLevel level);
};

}  // namespace vf
