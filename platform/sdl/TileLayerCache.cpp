#include "platform/sdl/TileLayerCache.h"

#include <algorithm>
#include <cmath>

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

void TileLayerCache::Draw(const engine::TileLayer& layer, const engine::Grid& grid,
                          const ViewTransform& view) {
    const Cached* cached = targets_ ? Refresh(layer) : nullptr;
    if (!cached) {
        if (!targets_) {
            DrawEachTile(layer, grid, view);
        }
        return;
    }
    const SDL_FRect box = OutputBox(grid, view, cached->area.min, cached->area.max);
    SDL_SetTextureAlphaMod(cached->texture.get(), Faded(255, layer.opacity));
    SDL_RenderCopyF(renderer_, cached->texture.get(), nullptr, &box);
}

void TileLayerCache::KeepOnly(const engine::Grid& grid) {
    std::erase_if(cached_, [&grid](const auto& entry) {
        return std::none_of(grid.Layers().begin(), grid.Layers().end(),
                            [&entry](const auto& layer) { return layer.get() == entry.first; });
    });
}

const TileLayerCache::Cached* TileLayerCache::Refresh(const engine::TileLayer& layer) {
    Cached& cached = cached_[&layer];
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
    const engine::Int2 size{cells.x * cellPixels, cells.y * cellPixels};
    int width = 0;
    int height = 0;
    if (cached.texture) {
        SDL_QueryTexture(cached.texture.get(), nullptr, nullptr, &width, &height);
    }
    if (width != size.x || height != size.y) {
        cached.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        if (!cached.texture) {
            return nullptr;
        }
        SDL_SetTextureBlendMode(cached.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(cached.texture.get(), SDL_ScaleModeNearest);
    }
    cached.area = area;
    cached.cellPixels = cellPixels;
    Paint(layer, cached);
    return &cached;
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
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_SetRenderTarget(renderer_, cached.texture.get());
    SDL_RenderSetClipRect(renderer_, nullptr);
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
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
}

// Without render targets every tile is copied every frame.
void TileLayerCache::DrawEachTile(const engine::TileLayer& layer, const engine::Grid& grid,
                                  const ViewTransform& view) {
    for (const auto& [cell, tile] : layer.Cells()) {
        const auto picture = pictures_.Find(tile);
        if (!picture) {
            continue;
        }
        const SDL_FRect box = OutputBox(grid, view, cell, cell);
        SDL_SetTextureColorMod(picture->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(picture->texture, Faded(255, layer.opacity));
        SDL_RenderCopyF(renderer_, picture->texture, &picture->source, &box);
    }
}

}  // namespace vf
