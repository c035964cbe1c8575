#pragma once
#include <SDL.h>

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/scene/Grid.h"
#include "platform/sdl/LayerPictures.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlPictures.h"
#include "platform/sdl/ViewTransform.h"

namespace vf {

// The tile layers drawn once, at their tiles' own pixel size, over the background into one
// opaque picture of the grid's drawn area (or of every cell the layers use). Changed cells are
// composed again from their tiles' pictures, everything else stays; a frame then costs one copy
// of the part in view, however many layers and tiles there are. A marker that moves changes
// two cells, not the picture's bounds.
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
    // What the whole picture was composed from, beyond the layers' cells.
    struct Part {
        const engine::TileLayer* layer;
        float opacity;
        friend bool operator==(const Part& a, const Part& b) = default;
    };

    // Brings the whole picture up to date with the layers; false when there is nothing to show.
    bool Compose(const engine::Grid& grid, std::span<const engine::TileLayer* const> layers,
                 engine::Color background);
    bool ComposeWhole(engine::Color background);
    void ComposeCells(engine::Color background);
    // Copies the tile's picture, if any, into the box of the whole picture.
    void CopyTile(const Part& part, engine::TileLayer::TileId id, const SDL_Rect& box);
    SDL_Rect BoxOf(engine::Int2 cell) const;
    void DrawEachTile(const engine::Grid& grid, std::span<const engine::TileLayer* const> layers,
                      const ViewTransform& view);

    SDL_Renderer* renderer_;
    SdlPictures& pictures_;
    bool targets_;
    int largestTexture_;
    std::unordered_map<const engine::TileLayer*, LayerPictures> layers_;
    SdlPtr<SDL_Texture> whole_;
    engine::CellArea area_;
    int cellPixels_ = 1;
    std::vector<Part> parts_;
    engine::Color background_;
    // Cells changed this frame, in any layer; kept to spare allocations.
    std::vector<engine::Int2> changed_;
};

}  // namespace vf
