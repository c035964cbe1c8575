#pragma once
#include <cstdint>

#include "core/GridPos.h"

namespace vf {

// One cell reached by the path finder.
struct PathFindingNode {
    GridPos coords;
    // The index, within its search, of the node it was reached from; -1 for the start.
    std::int32_t parent = -1;
    // F = G + H; G is the number of the expansion that opened the node, H the Manhattan
    // distance still to go.
    float F = 0;
    float G = 0;
    float H = 0;
};

}  // namespace vf
