#pragma once
#include "core/GridPos.h"
#include "dungeon/LayoutContext.h"

namespace vf {

// The passages carved between rooms: right-angle ones with doors, or meandering ones without.
class Corridors {
  public:
    static constexpr int MeanderLevelIdx1 = 2;
    static constexpr int MeanderLevelIdx2 = 7;
    // A meander is kept this far inside the floor.
    static constexpr int MeanderClamp = 13;

    // Carves in the shape the floor uses.
    static void Carve(LayoutContext& ctx, GridPos start, GridPos end, bool vertical);
    // Two straight halves meeting at a corner, each with a door where it first meets a wall.
    static void RightAngle(FloorGrid& layer, GridPos start, GridPos end, bool vertical);
    // A random walk biased towards the end, carving as it goes; no doors.
    static void Meander(LayoutContext& ctx, GridPos start, GridPos end, bool includeRandom);
};

}  // namespace vf
