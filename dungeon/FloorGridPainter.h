#pragma once
#include "dungeon/FloorGrid.h"
#include "dungeon/FloorLayers.h"

namespace vf {

// Paints what the rules changed onto the layers the scene draws: the functional markers, the
// fog over unexplored cells and the dimming outside the hero's sight.
class FloorGridPainter {
  public:
    // Repaints every cell the grid changed since the last paint; a missing layer is skipped.
    static void Paint(FloorGrid& grid, const FloorLayers& layers);
};

}  // namespace vf
