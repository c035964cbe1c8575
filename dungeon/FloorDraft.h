#pragma once
#include <memory>

#include "dungeon/Floor.h"
#include "dungeon/FloorLayers.h"
#include "dungeon/FloorState.h"
#include "engine/log/Log.h"
#include "engine/scene/Grid.h"

namespace vf {

// The generator's working floor: the rules' state of a floor being built and the floor, wall,
// door and furniture pictures picked for it, kept off any scene until it is handed over as a
// record.
class FloorDraft : public FloorState {
  public:
    FloorDraft();
    FloorDraft(const FloorDraft&) = delete;
    FloorDraft& operator=(const FloorDraft&) = delete;

    // Starts an empty floor with new maps.
    void Reset();
    // The pictures picked so far; the functional markers are painted from the grid.
    const FloorLayers& Layers() const { return layers_; }
    // Makes this the floor's altar.
    void SetAltar(std::shared_ptr<Altar> altar) { altar_ = std::move(altar); }
    // The floor as a record of the cells x, y in [-maxBound, maxBound - 1], sharing its maps.
    Floor ToFloor(int maxBound, engine::Log& log);

  private:
    engine::Grid tiles_;
    FloorLayers layers_;
};

}  // namespace vf
