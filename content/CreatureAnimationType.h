#pragma once
#include <cstdint>

namespace vf {

// How a creature moves while it acts.
enum class CreatureAnimationType : std::int32_t {
    Bump = 0,   // lunges toward the player and returns
    Swirl = 1,  // spins in place
    Shake = 2,  // shakes
    None = 3,   // stays still
};

}  // namespace vf
