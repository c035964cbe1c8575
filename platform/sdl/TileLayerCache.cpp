/*
 * Keeps a grid's tile layers composed in one texture and copies that to the output. Draw has
 * Compose bring the texture up to date: Compose gathers the changed cells, then either patches
 * them through ComposeCells or rebuilds through ComposeWhole, for instance when the bounds, cell
 * size, background, layer order or an opacity differ. Both rely on area_, cellPixels_ and parts_
 * describing the texture, so Compose settles those first. A renderer without render targets
 * bypasses the texture and copies tile by tile.
 */
#include "platform/sdl/TileLayerCache.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/CroppedCopy.h"
#include "platform/sdl/RenderTarget.h"
#include "platform/sdl/SdlDraw.h"

namespace vf {

namespace {

// The size assumed when the renderer names no limit.
constexpr int LargestTexture = 8192;
// Tiles are small pixel art; a picture drawn finer than this only costs memory.
constexpr int FinestCell = 64;

// The output box of a block of cells. Edges come from the grid so neighbours share them.
SDL_FRect OutputBox(const engine::Grid& grid, const ViewTransform& view, engine::Int2 min,
                    engine::Int2 max) {
    // World y grows upwards and output y downwards, so the high corner gives the top edge. Each
    // edge is rounded before subtracting: x from 10.4 to 26.6 becomes 10 to 27, width 17, and the
    // next cell starts at 27 without a gap.
    const engine::Vec2 low = view.ToOutput(grid.CellToWorld(min));
    const engine::Vec2 high = view.ToOutput(grid.CellToWorld({max.x + 1, max.y + 1}));
    return {std::round(low.x), std::round(high.y), std::round(high.x) - std::round(low.x),
            std::round(low.y) - std::round(high.y)};
}

// Both bounds are inclusive, hence the + 1: columns 2 to 5 are 4 cells.
engine::Int2 CellCount(const engine::CellArea& area) {
    return {area.max.x - area.min.x + 1, area.max.y - area.min.y + 1};
}

bool Covers(const engine::CellArea& area, engine::Int2 cell) {
    return cell.x >= area.min.x && cell.x <= area.max.x && cell.y >= area.min.y &&
           cell.y <= area.max.y;
}

engine::CellArea Union(const engine::CellArea& a, const engine::CellArea& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

}  // namespace

TileLayerCache::TileLayerCache(SDL_Renderer* renderer, SdlPictures& pictures)
    : renderer_(renderer),
      pictures_(pictures),
      targets_(SDL_RenderTargetSupported(renderer) == SDL_TRUE),
      largestTexture_(LargestTexture) {
    // A failed query or a limit of 0 leaves the default. The smaller side is kept because Compose
    // checks the longer side of the picture against it.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0 &&
        info.max_texture_height > 0) {
        largestTexture_ = std::min(info.max_texture_width, info.max_texture_height);
    }
}

void TileLayerCache::Draw(const engine::Grid& grid,
                          std::span<const engine::TileLayer* const> layers,
                          const ViewTransform& view, engine::Color background,
                          const SDL_Rect& clip) {
    if (!targets_) {
        DrawEachTile(grid, layers, view);
        return;
    }
    // Entries are keyed by the layer's address, so those of layers the grid no longer holds are
    // dropped before Compose looks any up.
    std::erase_if(layers_, [&grid](const auto& entry) {
        return std::none_of(grid.Layers().begin(), grid.Layers().end(),
                            [&entry](const auto& layer) { return layer.get() == entry.first; });
    });
    if (!Compose(grid, layers, background)) {
        return;
    }
    // The box's values are already whole numbers, so the casts to int below lose nothing.
    const SDL_FRect box = OutputBox(grid, view, area_.min, area_.max);
    const engine::Int2 cells = CellCount(area_);
    CopyCropped(renderer_, whole_.get(), {cells.x * cellPixels_, cells.y * cellPixels_},
                {static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w),
                 static_cast<int>(box.h)},
                clip);
}

// With whole_ gone, the next Compose cannot take the patching path and builds the picture anew.
void TileLayerCache::Clear() {
    layers_.clear();
    whole_.reset();
    parts_.clear();
}

bool TileLayerCache::Compose(const engine::Grid& grid,
                             std::span<const engine::TileLayer* const> layers,
                             engine::Color background) {
    changed_.clear();
    bool redrawn = false;
    std::vector<Part> parts;
    engine::CellArea area = grid.drawnArea;
    const bool framed = !area.Empty();
    int cellPixels = 1;
    for (const engine::TileLayer* layer : layers) {
        LayerPictures& pictures = layers_[layer];
        // Follow stands left of the || so that it runs for every layer; the other way round, one
        // full redraw would hide the changed cells of the layers after it.
        redrawn = pictures.Follow(*layer, changed_) == LayerPictures::Update::Whole || redrawn;
        parts.push_back({layer, layer->opacity});
        cellPixels = std::max(cellPixels, pictures.TallestPicture(pictures_, *layer));
        // The used areas only count when the grid sets no drawn area of its own.
        if (!framed && !layer->Empty()) {
            const engine::CellArea used = layer->UsedArea();
            area = area.Empty() ? used : Union(area, used);
        }
    }
    if (area.Empty()) {
        // The changes gathered in this call are dropped by the next one, so the old parts are
        // forgotten to have the picture composed whole when there are cells again.
        parts_.clear();
        return false;
    }
    const engine::Int2 cells = CellCount(area);
    // The longer side must fit the largest texture: 200 by 100 cells under a limit of 8192 get at
    // most 8192 / 200 = 40 pixels each, even if the tiles are 64 high. The size never falls below
    // 1.
    cellPixels = std::clamp(std::min(cellPixels, FinestCell), 1,
                            std::max(largestTexture_ / std::max(cells.x, cells.y), 1));
    if (whole_ && !redrawn && parts == parts_ && background == background_ &&
        area.min == area_.min && area.max == area_.max && cellPixels == cellPixels_) {
        ComposeCells(background);
        return true;
    }
    parts_ = std::move(parts);
    background_ = background;
    area_ = area;
    cellPixels_ = cellPixels;
    return ComposeWhole(background);
}

// Row 0 of the picture is the topmost cell row, so y is flipped. With an area from (2,1) to (5,4)
// and 16 pixels a cell, cell (3,4) lies at (16,0) and cell (2,1) at (0,48).
SDL_Rect TileLayerCache::BoxOf(engine::Int2 cell) const {
    return {(cell.x - area_.min.x) * cellPixels_, (area_.max.y - cell.y) * cellPixels_, cellPixels_,
            cellPixels_};
}

void TileLayerCache::CopyTile(const Part& part, engine::TileLayer::TileId id, const SDL_Rect& box) {
    // The at() relies on Compose having made an entry for each layer in parts_.
    const auto& picture = layers_.at(part.layer).Of(pictures_, *part.layer, id);
    if (!picture) {
        return;
    }
    // Colour and alpha modulation stay on a texture after a copy, so both are set anew each time.
    SDL_SetTextureColorMod(picture->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture->texture, Faded(255, part.opacity));
    SDL_RenderCopy(renderer_, picture->texture, &picture->source, &box);
}

bool TileLayerCache::ComposeWhole(engine::Color background) {
    const engine::Int2 cells = CellCount(area_);
    if (!ResizeTarget(renderer_, whole_, {cells.x * cellPixels_, cells.y * cellPixels_},
                      SDL_BLENDMODE_NONE)) {
        // Without parts the next comparison in Compose finds a difference as soon as there is a
        // layer, and composing is tried again.
        parts_.clear();
        return false;
    }
    RenderTarget target(renderer_, whole_.get());
    target.Fill({0, 0, cells.x * cellPixels_, cells.y * cellPixels_}, background);
    // The parts keep the caller's order, bottom first, so later layers land on top.
    for (const Part& part : parts_) {
        part.layer->ForEachId([&](engine::Int2 cell, engine::TileLayer::TileId id) {
            if (Covers(area_, cell)) {
                CopyTile(part, id, BoxOf(cell));
            }
        });
    }
    return true;
}

// Only the changed cells are composed again, each through every layer.
void TileLayerCache::ComposeCells(engine::Color background) {
    std::erase_if(changed_, [this](engine::Int2 cell) { return !Covers(area_, cell); });
    if (changed_.empty()) {
        return;
    }
    // std::unique removes only neighbouring duplicates, so the cells are sorted first. A cell
    // changed in two layers would otherwise be composed twice.
    std::sort(changed_.begin(), changed_.end(),
              [](auto a, auto b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    changed_.erase(std::unique(changed_.begin(), changed_.end()), changed_.end());
    RenderTarget target(renderer_, whole_.get());
    for (const engine::Int2 cell : changed_) {
        const SDL_Rect box = BoxOf(cell);
        // The old content has to go first, or a translucent or removed tile would leave it
        // showing.
        target.Fill(box, background);
        for (const Part& part : parts_) {
            // A layer without a tile there has nothing to add.
            if (const engine::TileLayer::TileId id = part.layer->IdAt(cell);
                id != engine::TileLayer::NoTile) {
                CopyTile(part, id, box);
            }
        }
    }
}

// Without render targets every tile is copied every frame.
void TileLayerCache::DrawEachTile(const engine::Grid& grid,
                                  std::span<const engine::TileLayer* const> layers,
                                  const ViewTransform& view) {
    for (const engine::TileLayer* layer : layers) {
        layer->ForEach([&](engine::Int2 cell, const std::string& tile) {
            const auto picture = pictures_.Find(tile);
            if (!picture) {
                return;
            }
            // A single cell is both corners of the box, so adjoining tiles still share their
            // rounded edges.
            const SDL_FRect box = OutputBox(grid, view, cell, cell);
            SDL_SetTextureColorMod(picture->texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(picture->texture, Faded(255, layer->opacity));
            SDL_RenderCopyF(renderer_, picture->texture, &picture->source, &box);
        });
    }
}

}  // namespace vf
