#include "dungeon/FloorDraft.h"

#include "dungeon/FloorGridPainter.h"

namespace vf {

FloorDraft::FloorDraft() : layers_(FloorLayers::AddTo(tiles_)) {}

void FloorDraft::Reset() {
    for (const auto& layer : tiles_.Layers()) {
        layer->ClearAll();
    }
    ResetState();
    // A new floor is unexplored: the hero's first look lifts the fog around the entrance.
    grid_.FogAndDimAll();
    seed = 0;
    heroCell = {};
}

Floor FloorDraft::ToFloor(int maxBound, engine::Log& log) {
    FloorGridPainter::Paint(grid_, layers_);
    // The draft has all eight layers, so the snapshot always succeeds.
    Floor floor = *Floor::FromGrid(tiles_, maxBound, log);
    GiveState(floor);
    return floor;
}

}  // namespace vf
