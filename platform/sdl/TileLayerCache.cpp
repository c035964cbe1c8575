#include "platform/sdl/TileLayerCache.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/CroppedCopy.h"
#include "platform/sdl/SdlDraw.h"

namespace vf {

namespace {

// Tiles are small pixel art; a layer drawn finer than this only costs memory.
constexpr int FinestCell = 64;
// The size assumed when the renderer names no limit.
constexpr int LargestTexture = 8192;

// The output box of a block of cells. Edges come from the grid so neighbours share them.
SDL_FRect OutputBox(const engine::Grid& grid, const ViewTransform& view, engine::Int2 min,
                    engine::Int2 max) {
    const engine::Vec2 low = view.ToOutput(grid.CellToWorld(min));
    const engine::Vec2 high = view.ToOutput(grid.CellToWorld({max.x + 1, max.y + 1}));
    return {std::round(low.x), std::round(high.y), std::round(high.x) - std::round(low.x),
            std::round(low.y) - std::round(high.y)};
}

engine::Int2 CellCount(const engine::CellArea& area) {
    return {area.max.x - area.min.x + 1, area.max.y - area.min.y + 1};
}

// Draws into a texture while it lives, then gives the renderer back its window and clip.
class Target {
  public:
    Target(SDL_Renderer* renderer, SDL_Texture* texture)
        : renderer_(renderer), previous_(SDL_GetRenderTarget(renderer)) {
        SDL_RenderGetClipRect(renderer, &clip_);
        clipped_ = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
        SDL_SetRenderTarget(renderer, texture);
        SDL_RenderSetClipRect(renderer, nullptr);
    }
    ~Target() {
        SDL_SetRenderTarget(renderer_, previous_);
        SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

  private:
    SDL_Renderer* renderer_;
    SDL_Texture* previous_;
    SDL_Rect clip_{};
    bool clipped_ = false;
};

}  // namespace

TileLayerCache::TileLayerCache(SDL_Renderer* renderer, SdlPictures& pictures)
    : renderer_(renderer),
      pictures_(pictures),
      targets_(SDL_RenderTargetSupported(renderer) == SDL_TRUE),
      largestTexture_(LargestTexture) {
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
    std::erase_if(layers_, [&grid](const auto& entry) {
        return std::none_of(grid.Layers().begin(), grid.Layers().end(),
                            [&entry](const auto& layer) { return layer.get() == entry.first; });
    });
    if (!Compose(layers, background)) {
        return;
    }
    const SDL_FRect box = OutputBox(grid, view, whole_.area.min, whole_.area.max);
    const engine::Int2 cells = CellCount(whole_.area);
    CopyCropped(renderer_, whole_.texture.get(),
                {cells.x * whole_.cellPixels, cells.y * whole_.cellPixels},
                {static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w),
                 static_cast<int>(box.h)},
                clip);
}

void TileLayerCache::Clear() {
    layers_.clear();
    whole_ = {};
    parts_.clear();
}

// Brings the whole picture up to date with the layers; false when there is nothing to show.
bool TileLayerCache::Compose(std::span<const engine::TileLayer* const> layers,
                             engine::Color background) {
    std::vector<Part> parts;
    std::vector<const Cached*> shown;
    bool any = false;
    engine::CellArea area;
    int cellPixels = 1;
    for (const engine::TileLayer* layer : layers) {
        const Cached* cached = Refresh(*layer);
        parts.push_back({layer, layer->Version(), layer->opacity});
        shown.push_back(cached);
        if (!cached) {
            continue;
        }
        area = any ? engine::CellArea{{std::min(area.min.x, cached->area.min.x),
                                       std::min(area.min.y, cached->area.min.y)},
                                      {std::max(area.max.x, cached->area.max.x),
                                       std::max(area.max.y, cached->area.max.y)}}
                   : cached->area;
        cellPixels = std::max(cellPixels, cached->cellPixels);
        any = true;
    }
    if (!any) {
        return false;
    }
    if (whole_.texture && parts == parts_ && background == background_) {
        return true;
    }
    parts_ = std::move(parts);
    background_ = background;
    const engine::Int2 cells = CellCount(area);
    cellPixels = std::min(cellPixels, std::max(largestTexture_ / std::max(cells.x, cells.y), 1));
    if (!Resize(whole_, cells, cellPixels, SDL_BLENDMODE_NONE)) {
        return false;
    }
    whole_.area = area;
    Target target(renderer_, whole_.texture.get());
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
    SDL_RenderClear(renderer_);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!shown[i]) {
            continue;
        }
        const Cached& layer = *shown[i];
        const engine::Int2 offset{layer.area.min.x - area.min.x, area.max.y - layer.area.max.y};
        const engine::Int2 size = CellCount(layer.area);
        const SDL_Rect box{offset.x * cellPixels, offset.y * cellPixels, size.x * cellPixels,
                           size.y * cellPixels};
        SDL_SetTextureAlphaMod(layer.texture.get(), Faded(255, layers[i]->opacity));
        SDL_RenderCopy(renderer_, layer.texture.get(), nullptr, &box);
    }
    return true;
}

const TileLayerCache::Cached* TileLayerCache::Refresh(const engine::TileLayer& layer) {
    Cached& cached = layers_[&layer];
    if (cached.version == layer.Version()) {
        return cached.texture ? &cached : nullptr;
    }
    cached.version = layer.Version();
    if (layer.Cells().empty()) {
        cached.texture.reset();
        return nullptr;
    }
    const engine::CellArea area = layer.UsedArea();
    const engine::Int2 cells = CellCount(area);
    const int cellPixels = CellPixels(layer, cells);
    if (!Resize(cached, cells, cellPixels, SDL_BLENDMODE_BLEND)) {
        return nullptr;
    }
    cached.area = area;
    cached.cellPixels = cellPixels;
    Paint(layer, cached);
    return &cached;
}

// A target texture of this many cells, made anew only when its size changes.
bool TileLayerCache::Resize(Cached& cached, engine::Int2 cells, int cellPixels,
                            SDL_BlendMode blend) {
    const engine::Int2 size{cells.x * cellPixels, cells.y * cellPixels};
    int width = 0;
    int height = 0;
    if (cached.texture) {
        SDL_QueryTexture(cached.texture.get(), nullptr, nullptr, &width, &height);
    }
    cached.cellPixels = cellPixels;
    if (width == size.x && height == size.y) {
        return true;
    }
    cached.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (!cached.texture) {
        return false;
    }
    SDL_SetTextureBlendMode(cached.texture.get(), blend);
    SDL_SetTextureScaleMode(cached.texture.get(), SDL_ScaleModeNearest);
    return true;
}

// The largest tile's height, within what the renderer can hold for the whole layer.
int TileLayerCache::CellPixels(const engine::TileLayer& layer, engine::Int2 cells) {
    int pixels = 1;
    for (const auto& [cell, tile] : layer.Cells()) {
        if (const auto picture = pictures_.Find(tile)) {
            pixels = std::max(pixels, picture->source.h);
        }
    }
    const int fits = largestTexture_ / std::max(cells.x, cells.y);
    return std::clamp(std::min(pixels, FinestCell), 1, std::max(fits, 1));
}

void TileLayerCache::Paint(const engine::TileLayer& layer, const Cached& cached) {
    Target target(renderer_, cached.texture.get());
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    const int step = cached.cellPixels;
    for (const auto& [cell, tile] : layer.Cells()) {
        const auto picture = pictures_.Find(tile);
        if (!picture) {
            continue;
        }
        // Rows run down the texture while cells count up the world.
        const SDL_Rect box{(cell.x - cached.area.min.x) * step, (cached.area.max.y - cell.y) * step,
                           step, step};
        // Copied as they are: blending onto the empty texture would darken soft edges, and the
        // layer is blended once when it is drawn.
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(picture->texture, &mode);
        SDL_SetTextureBlendMode(picture->texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(picture->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(picture->texture, 255);
        SDL_RenderCopy(renderer_, picture->texture, &picture->source, &box);
        SDL_SetTextureBlendMode(picture->texture, mode);
    }
}

// Without render targets every tile is copied every frame.
void TileLayerCache::DrawEachTile(const engine::Grid& grid,
                                  std::span<const engine::TileLayer* const> layers,
                                  const ViewTransform& view) {
    for (const engine::TileLayer* layer : layers) {
        for (const auto& [cell, tile] : layer->Cells()) {
            const auto picture = pictures_.Find(tile);
            if (!picture) {
                continue;
            }
            const SDL_FRect box = OutputBox(grid, view, cell, cell);
            SDL_SetTextureColorMod(picture->texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(picture->texture, Faded(255, layer->opacity));
            SDL_RenderCopyF(renderer_, picture->texture, &picture->source, &box);
        }
    }
}

}  // namespace vf
