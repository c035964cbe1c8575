#include "dungeon/FloorGridPainter.h"

#include "dungeon/TileCatalogue.h"

namespace vf {

namespace {

void PaintTile(engine::TileLayer* layer, engine::Int2 at, const std::string* tile) {
    if (layer == nullptr) {
        return;
    }
    if (tile != nullptr) {
        layer->Set(at, *tile);
    } else {
        layer->Clear(at);
    }
}

}  // namespace

void FloorGridPainter::Paint(FloorGrid& grid, const FloorLayers& layers) {
    const std::string& fog = TileCatalogue::FogTile();
    const std::string& dimming = TileCatalogue::VisionTile();
    for (const GridPos cell : grid.TakeChanges()) {
        const engine::Int2 at = cell.ToCell();
        PaintTile(layers.functional, at,
                  FunctionalTileTypes::FunctionalTileFromType(grid.Type(cell)));
        PaintTile(layers.fogOfWar, at, grid.HasFog(cell) ? &fog : nullptr);
        PaintTile(layers.currentVision, at, grid.IsDimmed(cell) ? &dimming : nullptr);
    }
}

}  // namespace vf
