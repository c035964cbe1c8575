#pragma once
#include <cstdint>
#include <string>

namespace vf {

// What kind of damage a card action deals; any type but none makes the card an attack card.
enum class DamageType : std::int32_t {
    none = 0,
    physical = 1,
    magic = 2,
};

// The member name as printed in messages ("physical").
std::string DamageTypeName(DamageType type);

}  // namespace vf
