/*
 * Keeps one tile layer drawn in a texture that can be rendered to. Refresh compares the layer's
 * version with the one last drawn, then either does nothing, redraws the changed cells in place,
 * or falls back to drawing the whole layer. Only the whole drawing sets the area and the cell
 * size, and the in-place path relies on both to find a cell's box. Both paths get their pictures
 * through a table indexed by tile id.
 */
#include "platform/sdl/LayerTexture.h"

#include <algorithm>

#include "platform/sdl/RenderTarget.h"

namespace vf {

namespace {

// Tiles are small pixel art; a layer drawn finer than this only costs memory.
constexpr int FinestCell = 64;
constexpr engine::Color Clear{0, 0, 0, 0};

// Both corners belong to the area, hence the 1: columns 3 to 7 make 5 cells.
engine::Int2 CellCount(const engine::CellArea& area) {
    return {area.max.x - area.min.x + 1, area.max.y - area.min.y + 1};
}

}  // namespace

// The reference points into pictures_, which a later call may resize, so use it before asking for
// another id. A failed search is remembered too, so a missing picture is looked up once.
const std::optional<SheetPicture>& LayerTexture::PictureOf(SdlPictures& pictures,
                                                           const engine::TileLayer& layer,
                                                           engine::TileLayer::TileId id) {
    if (pictures_.size() < layer.PaletteSize()) {
        pictures_.resize(layer.PaletteSize());
        found_.resize(layer.PaletteSize(), false);
    }
    // Ids count from 1 here. An id of 0 would wrap to a huge index, so RedrawCells tests for
    // NoTile before calling.
    const std::size_t slot = id - 1u;
    if (!found_[slot]) {
        pictures_[slot] = pictures.Find(layer.Name(id));
        found_[slot] = true;
    }
    return pictures_[slot];
}

// The largest tile's height, within what the renderer can hold for the whole layer.
int LayerTexture::CellPixelsFor(SdlPictures& pictures, const engine::TileLayer& layer,
                                engine::Int2 cells, int largestTexture) {
    int pixels = 1;
    layer.ForEachId([&](engine::Int2, engine::TileLayer::TileId id) {
        if (const auto& picture = PictureOf(pictures, layer, id)) {
            pixels = std::max(pixels, picture->source.h);
        }
    });
    // With a limit of 4096 and 300 cells on the longer side, 13 pixels fit, so tiles 16 high are
    // drawn at 13. With 5000 cells the division gives 0, and the inner max keeps the clamp's upper
    // bound at 1.
    const int fits = largestTexture / std::max(cells.x, cells.y);
    return std::clamp(std::min(pixels, FinestCell), 1, std::max(fits, 1));
}

LayerTexture::Update LayerTexture::Refresh(SDL_Renderer* renderer, SdlPictures& pictures,
                                           int largestTexture, const engine::TileLayer& layer,
                                           std::vector<engine::Int2>& cells) {
    if (version_ == layer.Version()) {
        return Update::None;
    }
    const std::size_t known = cells.size();
    // The order matters: ChangedSince fills the list that RedrawCells reads, and it needs the old
    // change count, which is overwritten just below. An empty layer skips this path so that its
    // texture gets dropped.
    const bool inPlace = texture_ && !layer.Empty() && layer.ChangedSince(changes_, cells) &&
                         RedrawCells(renderer, pictures, layer, cells);
    version_ = layer.Version();
    changes_ = layer.ChangeCount();
    if (inPlace) {
        return Update::Cells;
    }
    // Drops whatever the attempt above added, since the list is only meant to grow for an in-place
    // update.
    cells.resize(known);
    if (!RedrawWhole(renderer, pictures, largestTexture, layer)) {
        // Without this, an emptied layer would go on showing its last drawing.
        texture_.reset();
    }
    return Update::Whole;
}

// Cell y grows upwards and texture y downwards, so rows are counted from max.y. With min.x 2,
// max.y 9 and 16 pixel cells, cell (4, 7) lies at (32, 32).
SDL_Rect LayerTexture::CellBox(engine::Int2 cell) const {
    return {(cell.x - area_.min.x) * cellPixels_, (area_.max.y - cell.y) * cellPixels_, cellPixels_,
            cellPixels_};
}

bool LayerTexture::Covers(engine::Int2 cell) const {
    return cell.x >= area_.min.x && cell.x <= area_.max.x && cell.y >= area_.min.y &&
           cell.y <= area_.max.y;
}

// False, drawing nothing, when a changed cell lies outside the texture.
bool LayerTexture::RedrawCells(SDL_Renderer* renderer, SdlPictures& pictures,
                               const engine::TileLayer& layer, std::vector<engine::Int2>& cells) {
    // Every cell is checked before the first is drawn, so a refusal leaves the texture untouched.
    if (!std::all_of(cells.begin(), cells.end(), [this](auto cell) { return Covers(cell); })) {
        return false;
    }
    RenderTarget target(renderer, texture_.get());
    for (const engine::Int2 cell : cells) {
        const SDL_Rect box = CellBox(cell);
        const engine::TileLayer::TileId id = layer.IdAt(cell);
        // A named empty optional gives both branches the same type, so the reference binds without
        // copying a picture.
        const std::optional<SheetPicture> none;
        const auto& picture =
            id != engine::TileLayer::NoTile ? PictureOf(pictures, layer, id) : none;
        if (picture) {
            CopyOver(renderer, picture->texture, picture->source, box);
        } else {
            // A cell that lost its tile must be wiped, or the old tile would stay visible.
            target.Fill(box, Clear);
        }
    }
    return true;
}

bool LayerTexture::RedrawWhole(SDL_Renderer* renderer, SdlPictures& pictures, int largestTexture,
                               const engine::TileLayer& layer) {
    if (layer.Empty()) {
        return false;
    }
    // The area and then the cell size must be set before drawing, because CellBox computes from
    // both.
    area_ = layer.UsedArea();
    const engine::Int2 cells = CellCount(area_);
    cellPixels_ = CellPixelsFor(pictures, layer, cells, largestTexture);
    if (!ResizeTarget(renderer, texture_, {cells.x * cellPixels_, cells.y * cellPixels_},
                      SDL_BLENDMODE_BLEND)) {
        return false;
    }
    RenderTarget target(renderer, texture_.get());
    // ResizeTarget keeps a texture whose size has not changed, so the previous drawing has to be
    // cleared away first.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    layer.ForEachId([&](engine::Int2 cell, engine::TileLayer::TileId id) {
        if (const auto& picture = PictureOf(pictures, layer, id)) {
            CopyOver(renderer, picture->texture, picture->source, CellBox(cell));
        }
    });
    return true;
}

}  // namespace vf
