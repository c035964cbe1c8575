/*
 * Drains the grid's queued changes and repaints those cells on three layers from their present
 * state, so a cell changed several times between paints is painted once. The queue is emptied even
 * when layers are missing.
 */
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
    const std::string& fogInSight = TileCatalogue::FogInSightTile();
    const std::string& dimming = TileCatalogue::VisionTile();
    for (const GridPos cell : grid.TakeChanges()) {
        const engine::Int2 at = cell.ToCell();
        PaintTile(layers.functional, at,
                  FunctionalTileTypes::FunctionalTileFromType(grid.Type(cell)));
        const bool dimmed = grid.IsDimmed(cell);
        // Fog has two looks: a dimmed cell takes the plain fog tile, a lit one the in-sight tile.
        PaintTile(layers.fogOfWar, at, grid.HasFog(cell) ? (dimmed ? &fog : &fogInSight) : nullptr);
        PaintTile(layers.currentVision, at, dimmed ? &dimming : nullptr);
    }
}

}  // namespace vf
