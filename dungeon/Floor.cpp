/*
 * Freezes a floor's tile layers into a flat array of cell entries and gives access to them by
 * coordinates. FromGrid() checks its layers first, then fills each cell through At(), which relies
 * on MaxBound and the array size being set beforehand. It fills only the cells and the bound; the
 * maps, seed and hero position keep their defaults.
 */
#include "dungeon/Floor.h"

#include <cassert>

#include "dungeon/FloorLayers.h"
#include "dungeon/TileCodeLookup.h"

namespace vf {
namespace {

// The first missing layer's message, or nullptr when all four are there.
const char* MissingLayer(const FloorLayers& layers) {
    if (layers.functional == nullptr) {
        return "Can't find functional tilemap!";
    }
    if (layers.floors == nullptr) {
        return "Can't find floor tilemap!";
    }
    if (layers.furniture == nullptr) {
        return "Can't find furniture tilemap!";
    }
    if (layers.fogOfWar == nullptr) {
        return "Can't find fog of war tilemap!";
    }
    return nullptr;
}

}  // namespace

std::optional<Floor> Floor::FromGrid(const engine::Grid& grid, int maxBound, engine::Log& log) {
    const FloorLayers layers = FloorLayers::Find(grid);
    if (const char* missing = MissingLayer(layers)) {
        log.Error(missing);
        return std::nullopt;
    }
    Floor floor;
    floor.MaxBound = maxBound;
    // The range is half open, so a bound of 21 gives 42 cells a side and 1764 in all.
    const auto side = static_cast<std::size_t>(2 * maxBound);
    floor.GridEntries.resize(side * side);
    const auto& codes = TileCodeLookup::Instance();
    for (int x = -maxBound; x < maxBound; ++x) {
        for (int y = -maxBound; y < maxBound; ++y) {
            const engine::Int2 cell{x, y};
            // The last field is true where the fog layer has no tile.
            floor.At(x, y) = GridEntry{
                FunctionalTileTypes::FunctionalTypeFromTile(layers.functional->Get(cell)),
                codes.LookupTileCode(layers.floors->Get(cell)),
                codes.LookupTileCode(layers.furniture->Get(cell)), !layers.fogOfWar->Has(cell)};
        }
    }
    return floor;
}

bool Floor::Stores(int x, int y) const {
    // The size test also rejects a record whose cells were never filled, such as a default Floor
    // with its bound of 21 and an empty array.
    return x >= -MaxBound && x < MaxBound && y >= -MaxBound && y < MaxBound &&
           GridEntries.size() == static_cast<std::size_t>(4 * MaxBound * MaxBound);
}

const GridEntry& Floor::At(int x, int y) const {
    assert(Stores(x, y));
    // Column by column: with a bound of 21, (-21, -20) is entry 1, (-20, -21) is entry 42 and (20,
    // 20) is entry 1763.
    return GridEntries[static_cast<std::size_t>((x + MaxBound) * 2 * MaxBound + (y + MaxBound))];
}

GridEntry& Floor::At(int x, int y) {
    // Casting const away is valid because this overload is only called on a Floor that is not
    // const.
    return const_cast<GridEntry&>(static_cast<const Floor&>(*this).At(x, y));
}

}  // namespace vf
