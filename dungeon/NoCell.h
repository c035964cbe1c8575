#pragma once
#include <cstdint>
#include <limits>

#include "core/GridPos.h"

namespace vf {

// The cell searches answer when they find none; never a cell of any floor. The same value as
// GameManager::NullPlaceholder, kept here so the floor code needs no run controller.
inline constexpr GridPos NoCell{std::numeric_limits<std::int32_t>::max(),
                                std::numeric_limits<std::int32_t>::max()};

}  // namespace vf
