#pragma once
#include <SDL.h>

#include <cstdint>
#include <unordered_map>

#include "engine/scene/Grid.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlPictures.h"
#include "platform/sdl/ViewTransform.h"

namespace vf {

// Each tile layer drawn once, at its tiles' own pixel size, into a texture of its own; a frame
// then costs one copy per layer. A layer is drawn again only when its version moves on, so a
// floor whose fog changes redraws the fog alone.
class TileLayerCache {
  public:
    TileLayerCache(SDL_Renderer* renderer, SdlPictures& pictures);

    // Draws the layer over the grid's cells through the view, in the layer's opacity.
    void Draw(const engine::TileLayer& layer, const engine::Grid& grid, const ViewTransform& view);
    // Lets go of the textures of layers that are no longer in this grid.
    void KeepOnly(const engine::Grid& grid);
    // Forgets every texture: the renderer lost them.
    void Clear() { cached_.clear(); }

  private:
    struct Cached {
        SdlPtr<SDL_Texture> texture;
        std::uint64_t version = 0;
        engine::CellArea area;
        int cellPixels = 0;
    };

    // The layer's texture at its current version; null when the layer has nothing to show.
    const Cached* Refresh(const engine::TileLayer& layer);
    int CellPixels(const engine::TileLayer& layer, engine::Int2 cells);
    void Paint(const engine::TileLayer& layer, const Cached& cached);
    void DrawEachTile(const engine::TileLayer& layer, const engine::Grid& grid,
                      const ViewTransform& view);

    SDL_Renderer* renderer_;
    SdlPictures& pictures_;
    bool targets_;
    int largestTexture_;
    std::unordered_map<const engine::TileLayer*, Cached> cached_;
};

}  // namespace vf
