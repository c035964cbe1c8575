/*
 * Keeps a tile layer's pictures by id and tells how much of a composed picture must be drawn
 * again.
 */
#include "platform/sdl/LayerPictures.h"

#include <algorithm>

namespace vf {

LayerPictures::Update LayerPictures::Follow(const engine::TileLayer& layer,
                                            std::vector<engine::Int2>& cells) {
    if (followed_ && version_ == layer.Version()) {
        return Update::None;
    }
    // changes_ still holds the count from the last call here, so it is updated only afterwards.
    // The first call has nothing to build on and gives Whole.
    const bool inPlace = followed_ && layer.ChangedSince(changes_, cells);
    followed_ = true;
    version_ = layer.Version();
    changes_ = layer.ChangeCount();
    return inPlace ? Update::Cells : Update::Whole;
}

const std::optional<SheetPicture>& LayerPictures::Of(SdlPictures& pictures,
                                                     const engine::TileLayer& layer,
                                                     engine::TileLayer::TileId id) {
    // Growing may move the pictures, so a returned reference holds only until the palette grows.
    if (pictures_.size() < layer.PaletteSize()) {
        pictures_.resize(layer.PaletteSize());
        found_.resize(layer.PaletteSize(), false);
    }
    const std::size_t slot = id - 1u;
    // An id without a picture is marked too, so it is not looked for again.
    if (!found_[slot]) {
        pictures_[slot] = pictures.Find(layer.Name(id));
        found_[slot] = true;
    }
    return pictures_[slot];
}

int LayerPictures::TallestPicture(SdlPictures& pictures, const engine::TileLayer& layer) {
    int tallest = 1;
    for (std::size_t id = 1; id <= layer.PaletteSize(); ++id) {
        if (const auto& picture = Of(pictures, layer, static_cast<engine::TileLayer::TileId>(id))) {
            tallest = std::max(tallest, picture->source.h);
        }
    }
    return tallest;
}

}  // namespace vf
