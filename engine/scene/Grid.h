#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/scene/TileLayer.h"

namespace engine {

// The tile map: layers over one grid of square cells. Cell (0, 0) has its lower left corner at
// the origin.
class Grid {
  public:
    Vec2 origin{0, 0};
    float cellSize = 1;
    // The cells worth drawing; when empty, every cell the layers use.
    CellArea drawnArea;

    TileLayer& AddLayer(std::string tag, int drawOrder);
    // The layer with this tag, or nullptr.
    TileLayer* FindByTag(std::string_view tag);
    const std::vector<std::unique_ptr<TileLayer>>& Layers() const { return layers_; }

    // The lower left corner of a cell.
    Vec2 CellToWorld(Int2 cell) const;
    Vec2 CellCentre(Int2 cell) const;
    Int2 WorldToCell(Vec2 point) const;

  private:
    std::vector<std::unique_ptr<TileLayer>> layers_;
};

}  // namespace engine
