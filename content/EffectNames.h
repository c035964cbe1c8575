#pragma once

namespace vf {

// The names of the status effects the cards and creatures refer to.
namespace EffectNames {
inline constexpr const char* Block = "Block";
inline constexpr const char* Burning = "Burning";
inline constexpr const char* Dodge = "Dodge";
inline constexpr const char* Enrage = "Enrage";
inline constexpr const char* Ethereal = "Ethereal";
inline constexpr const char* Haste = "Haste";
inline constexpr const char* Poison = "Poison";
inline constexpr const char* Strength = "Strength";
inline constexpr const char* Stun = "Stun";
inline constexpr const char* Vampiric = "Vampiric";
inline constexpr const char* Weak = "Weak";
}  // namespace EffectNames

}  // namespace vf
