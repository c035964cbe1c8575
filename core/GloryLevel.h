#pragma once
#include <cstdint>

namespace vf {

// The run's difficulty, ordered from easiest; stored as its integer.
enum class GloryLevel : std::int32_t {
    Normal = 0,
    One = 1,
    Two = 2,
    Final = 3,
};

}  // namespace vf
