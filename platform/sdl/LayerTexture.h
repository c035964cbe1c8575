#pragma once
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/TileLayer.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlPictures.h"

namespace vf {

// One tile layer drawn into a texture at its tiles' own pixel size, one square per cell, the
// top row of cells at the top. Brought up to date cell by cell when the layer remembers what
// changed, else drawn whole.
class LayerTexture {
  public:
    // What an update did.
    enum class Update { None, Cells, Whole };

    // Brings the drawing up to the layer's version; the cells redrawn are added to `cells`
    // when only some were.
    Update Refresh(SDL_Renderer* renderer, SdlPictures& pictures, int largestTexture,
                   const engine::TileLayer& layer, std::vector<engine::Int2>& cells);

    // Null while the layer is empty.
    SDL_Texture* Texture() const { return texture_.get(); }
    const engine::CellArea& Area() const { return area_; }
    int CellPixels() const { return cellPixels_; }
    // Where a cell of the area lies in the texture.
    SDL_Rect CellBox(engine::Int2 cell) const;
    bool Covers(engine::Int2 cell) const;

  private:
    // The picture of a tile id of the layer, found once per id.
    const std::optional<SheetPicture>& PictureOf(SdlPictures& pictures,
                                                 const engine::TileLayer& layer,
                                                 engine::TileLayer::TileId id);
    int CellPixelsFor(SdlPictures& pictures, const engine::TileLayer& layer, engine::Int2 cells,
                      int largestTexture);
    bool RedrawCells(SDL_Renderer* renderer, SdlPictures& pictures, const engine::TileLayer& layer,
                     std::vector<engine::Int2>& cells);
    bool RedrawWhole(SDL_Renderer* renderer, SdlPictures& pictures, int largestTexture,
                     const engine::TileLayer& layer);

    // Pictures by tile id - 1, and whether each was looked for.
    std::vector<std::optional<SheetPicture>> pictures_;
    std::vector<bool> found_;
    SdlPtr<SDL_Texture> texture_;
    std::uint64_t version_ = 0;
    std::uint64_t changes_ = 0;
    engine::CellArea area_;
    int cellPixels_ = 1;
};

}  // namespace vf
