/*
 * Looks up a class's power text in a fixed table by the numeric value of CharacterClass, so the
 * entries must stay in enum order; the range check keeps a stray value from indexing past the
 * table.
 */
#include "content/ShortPowerDescriptions.h"

#include <array>

namespace vf {

std::string ShortPowerDescriptions::Get(CharacterClass characterClass) {
    static constexpr std::array<const char*, CharacterClassCount> powers = {
        "Block is more effective.", "Do more damage when hurt.", "Extra magic damage.",
        "Increased healing.",       "Extra starting energy.",    "Heal every 3rd card.",
        "Bows use less energy.",    "Apply extra poison."};
    const auto index = static_cast<int>(characterClass);
    return index >= 0 && index < CharacterClassCount ? powers[static_cast<std::size_t>(index)] : "";
}

}  // namespace vf
