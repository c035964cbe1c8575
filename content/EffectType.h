#pragma once
#include <cstdint>

namespace vf {

// When a status effect's rule runs.
enum class EffectType : std::int32_t {
    StartOfTurn = 0,     // ticks at the start of every enemy turn
    AttackModifier = 1,  // transforms the damage of the owner's attacks
    DefendModifier = 2,  // transforms damage dealt to the owner
    TakeDoubleTurn = 3,  // marker: the owner acts twice per enemy turn
};

}  // namespace vf
