#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/TileLayer.h"
#include "platform/sdl/SdlPictures.h"

namespace vf {

// What the composed tile picture keeps of one tile layer: the picture of each of the layer's
// tile ids, found once per id, and how far the composed picture has followed the layer.
class LayerPictures {
  public:
    // What the layer did since the last call.
    enum class Update { None, Cells, Whole };

    // The changes since the last call; the cells changed are added to `cells` when the layer
    // still remembers them, else the whole layer counts as changed.
    Update Follow(const engine::TileLayer& layer, std::vector<engine::Int2>& cells);
    // The picture of a tile id other than NoTile; nothing when it has none.
    const std::optional<SheetPicture>& Of(SdlPictures& pictures, const engine::TileLayer& layer,
                                          engine::TileLayer::TileId id);
    // The height of the layer's tallest picture, at least 1.
    int TallestPicture(SdlPictures& pictures, const engine::TileLayer& layer);

  private:
    // By tile id - 1, and whether each was looked for.
    std::vector<std::optional<SheetPicture>> pictures_;
    std::vector<bool> found_;
    std::uint64_t version_ = 0;
    std::uint64_t changes_ = 0;
    bool followed_ = false;
};

}  // namespace vf
