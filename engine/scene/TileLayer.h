#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Geometry.h"

namespace engine {

// One layer of the tile map: a tile picture name per cell, found by its tag. The cells are a
// dense array of small tile ids over the box the layer has used, grown when a tile lands
// outside it; each id stands for one picture name of the layer's own palette, so a cell costs
// two bytes and a drawing can look a picture up once per id.
class TileLayer {
  public:
    using TileId = std::uint16_t;
    // The id of an empty cell.
    static constexpr TileId NoTile = 0;

    TileLayer(std::string tag, int drawOrder);

    const std::string& Tag() const { return tag_; }
    int DrawOrder() const { return drawOrder_; }

    // The tile's picture name, or nullptr for an empty cell.
    const std::string* Get(Int2 cell) const;
    bool Has(Int2 cell) const { return IdAt(cell) != NoTile; }
    void Set(Int2 cell, std::string_view tile);
    void Clear(Int2 cell);
    void ClearAll();
    // The smallest box of cells holding every tile; empty when the layer is.
    CellArea UsedArea() const;
    // How many cells hold a tile.
    std::size_t Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    // Calls visit(cell, name) for every cell holding a tile, column by column.
    template <typename Visit>
    void ForEach(Visit&& visit) const {
        ForEachId([&](Int2 cell, TileId id) { visit(cell, Name(id)); });
    }
    template <typename Visit>
    void ForEachId(Visit&& visit) const {
        for (int x = 0; x < size_.x; ++x) {
            for (int y = 0; y < size_.y; ++y) {
                const TileId id = ids_[static_cast<std::size_t>(x) * size_.y + y];
                if (id != NoTile) {
                    visit(Int2{origin_.x + x, origin_.y + y}, id);
                }
            }
        }
    }
    // The cell's tile id; NoTile outside the box the layer has used.
    TileId IdAt(Int2 cell) const;
    // The picture name of an id other than NoTile; an id keeps its name for the layer's life.
    const std::string& Name(TileId id) const { return palette_[id - 1u]; }
    // Ids run from 1 to this.
    std::size_t PaletteSize() const { return palette_.size(); }

    // Changes whenever a cell does and is never shared by two layers, so a drawing made of
    // this layer at one version can be reused until the version moves on.
    std::uint64_t Version() const { return version_; }
    // How many cell changes the layer has seen; counts up by one with each.
    std::uint64_t ChangeCount() const { return changeCount_; }
    // Adds the cells changed since the layer had seen `count` changes (a cell may come twice);
    // false when the layer no longer remembers back that far (everything may have changed).
    bool ChangedSince(std::uint64_t count, std::vector<Int2>& cells) const;

    bool visible = true;
    float opacity = 1;

  private:
    TileId IdOf(std::string_view tile);
    bool Inside(Int2 cell) const {
        return cell.x >= origin_.x && cell.x < origin_.x + size_.x && cell.y >= origin_.y &&
               cell.y < origin_.y + size_.y;
    }
    std::size_t IndexOf(Int2 cell) const {
        return static_cast<std::size_t>(cell.x - origin_.x) * static_cast<std::size_t>(size_.y) +
               static_cast<std::size_t>(cell.y - origin_.y);
    }
    // Makes the box hold the cell, with room around it for the cells that will follow.
    void Grow(Int2 cell);
    void Changed(Int2 cell);
    void ChangedEverything();

    std::string tag_;
    int drawOrder_;
    // The box of cells the array holds: columns of size_.y cells from origin_.
    Int2 origin_{0, 0};
    Int2 size_{0, 0};
    std::vector<TileId> ids_;
    std::size_t count_ = 0;
    // Names by id - 1; a deque, so that the names Get hands out stay where they are.
    std::deque<std::string> palette_;
    // The id last set, tried first: a layer is mostly filled with runs of one tile.
    TileId lastId_ = NoTile;

    std::uint64_t version_;
    std::uint64_t changeCount_ = 0;
    // The cells of the most recent changes, counting from the change numbered journalStart_.
    std::vector<Int2> journal_;
    std::uint64_t journalStart_ = 0;
};

}  // namespace engine
