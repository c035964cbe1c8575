/*
 * Turns a class value into its name through a table in enumeration order.
 */
#include "core/CharacterClass.h"

#include <array>

namespace vf {

std::string ClassName(CharacterClass characterClass) {
    static constexpr std::array<const char*, CharacterClassCount> names = {
        "Crusader", "Viking", "Sorcerer", "Bishop", "Soothsayer", "Hoodlum", "Nomad", "Royal"};
    const auto index = static_cast<int>(characterClass);
    // Checked before indexing: 8 or -1 gives an empty string.
    return index >= 0 && index < CharacterClassCount ? names[index] : "";
}

}  // namespace vf
