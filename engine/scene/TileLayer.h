#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Geometry.h"

namespace engine {

// One layer of the tile map: a tile picture name per cell, found by its tag.
class TileLayer {
  public:
    TileLayer(std::string tag, int drawOrder);

    const std::string& Tag() const { return tag_; }
    int DrawOrder() const { return drawOrder_; }

    // The tile's picture name, or nullptr for an empty cell.
    const std::string* Get(Int2 cell) const;
    bool Has(Int2 cell) const { return cells_.contains(cell); }
    void Set(Int2 cell, std::string tile);
    void Clear(Int2 cell);
    void ClearAll();
    // The smallest box of cells holding every tile; empty when the layer is.
    CellArea UsedArea() const;
    const std::unordered_map<Int2, std::string, Int2Hash>& Cells() const { return cells_; }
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
    std::string tag_;
    int drawOrder_;
    std::unordered_map<Int2, std::string, Int2Hash> cells_;
    void Changed(Int2 cell);
    void ChangedEverything();

    std::uint64_t version_;
    std::uint64_t changeCount_ = 0;
    // The cells of the most recent changes, counting from the change numbered journalStart_.
    std::vector<Int2> journal_;
    std::uint64_t journalStart_ = 0;
};

}  // namespace engine
