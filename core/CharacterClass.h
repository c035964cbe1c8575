#pragma once
#include <cstdint>
#include <string>

namespace vf {

// The eight playable classes, stored and sent as their integer.
enum class CharacterClass : std::int32_t {
    Crusader = 0,
    Viking = 1,
    Sorcerer = 2,
    Bishop = 3,
    Soothsayer = 4,
    Hoodlum = 5,
    Nomad = 6,
    Royal = 7,
};

// Number of classes; values 0 to CharacterClassCount - 1 are classes.
inline constexpr int CharacterClassCount = 8;

// The class name as spelled in the enumeration ("Viking"); empty for a value outside the classes.
std::string ClassName(CharacterClass characterClass);

}  // namespace vf
