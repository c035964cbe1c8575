#pragma once
#include "dungeon/FloorGrid.h"
#include "engine/random/Random.h"

namespace vf {

// What a layout and its corridors work on: the functional layer, the floor's generator and which
// floor it is.
struct LayoutContext {
    FloorGrid& layer;
    engine::Random& rng;
    int floorIndex = 0;
    bool tutorial = false;
};

}  // namespace vf
