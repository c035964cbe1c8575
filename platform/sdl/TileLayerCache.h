#pragma once
#include <SDL.h>

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/scene/Grid.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlPictures.h"
#include "platform/sdl/ViewTransform.h"

namespace vf {

// The tile layers drawn once, at their tiles' own pixel size: each layer into a texture of its
// own, redrawn only when its version moves on, and all of them over the background into one
// opaque picture, redrawn only when a layer or the background changed. A frame then costs one
// copy of the part in view, however many layers and tiles there are.
class TileLayerCache {
  public:
    TileLayerCache(SDL_Renderer* renderer, SdlPictures& pictures);

    // Draws the layers, bottom first, over the grid's cells through the view; only the part
    // inside the clip (output pixels) is copied.
    void Draw(const engine::Grid& grid, std::span<const engine::TileLayer* const> layers,
              const ViewTransform& view, engine::Color background, const SDL_Rect& clip);
    // Forgets every texture: the renderer lost them.
    void Clear();

  private:
    struct Cached {
        SdlPtr<SDL_Texture> texture;
        std::uint64_t version = 0;
        engine::CellArea area;
        int cellPixels = 0;
    };
    // What the whole picture was drawn from.
    struct Part {
        const engine::TileLayer* layer;
        std::uint64_t version;
        float opacity;
        friend bool operator==(const Part&, const Part&) = default;
    };

    // The layer's texture at its current version; null when the layer has nothing to show.
    const Cached* Refresh(const engine::TileLayer& layer);
    bool Resize(Cached& cached, engine::Int2 cells, int cellPixels, SDL_BlendMode blend);
    int CellPixels(const engine::TileLayer& layer, engine::Int2 cells);
    void Paint(const engine::TileLayer& layer, const Cached& cached);
    bool Compose(std::span<const engine::TileLayer* const> layers, engine::Color background);
    void DrawEachTile(const engine::Grid& grid, std::span<const engine::TileLayer* const> layers,
                      const ViewTransform& view);

    SDL_Renderer* renderer_;
    SdlPictures& pictures_;
    bool targets_;
    int largestTexture_;
    std::unordered_map<const engine::TileLayer*, Cached> layers_;
    Cached whole_;
    std::vector<Part> parts_;
    engine::Color background_;
};

}  // namespace vf
