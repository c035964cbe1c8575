#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/EntityHandle.h"

namespace vf {

// A one-time offer of a permanent change to the run, standing on one floor.
struct Altar {
    // Name of the altar's art.
    std::string filename;
    // Title; also the registry key and what the player's worship list records.
    std::string altarName;
    // Text shown in the altar dialog.
    std::string altarDescription;
    bool hasBeenWorshipped = false;
    // The altar's cell on its floor.
    std::int32_t x = 0;
    std::int32_t y = 0;
    // The cell of the sign that announces it.
    std::int32_t signX = 0;
    std::int32_t signY = 0;
    // The drawn art while its floor is shown (empty once it is gone); not part of a stored
    // floor.
    engine::EntityHandle obj;
};

}  // namespace vf
