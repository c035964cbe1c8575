#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "core/GridPos.h"
#include "dungeon/FloorGrid.h"
#include "engine/random/Random.h"
#include "explore/PathFindingNode.h"

namespace vf {

// One run of the path finder towards a fixed end. The open list is a heap ordered by F and
// then by the time a node was added, which takes nodes in exactly the order a list sorted
// stably by F before every expansion would; the lists are found by cell in flat arrays.
class PathSearch {
  public:
    PathSearch(const FloorGrid& grid, GridPos end, engine::Random& random);

    // The steps from start to the end, start excluded; empty when the end was not reached
    // within the expansion bound, or when start is the end.
    std::vector<GridPos> Run(GridPos start);

  private:
    // Cells a path can reach: a cell beyond the fog's square by two has no visible neighbour.
    static constexpr int Reach = FloorGrid::Extent + 2;
    static constexpr int Side = 2 * Reach + 1;
    enum Mark : std::uint8_t { InOpen = 1, InClosed = 2, Tested = 4, Passable = 8 };
    struct OpenEntry {
        std::int32_t f;
        std::int32_t node;
    };

    // The heap keeps the smallest F on top, and among equal F the node added first.
    static bool Later(const OpenEntry& a, const OpenEntry& b) {
        return a.f != b.f ? a.f > b.f : a.node > b.node;
    }
    static bool Inside(GridPos cell) {
        return cell.x >= -Reach && cell.x <= Reach && cell.y >= -Reach && cell.y <= Reach;
    }
    static std::size_t Index(GridPos cell) {
        return static_cast<std::size_t>((cell.x + Reach) * Side + (cell.y + Reach));
    }
    bool Walkable(GridPos cell);
    void Open(GridPos cell, std::int32_t parent, int g);
    std::int32_t TakeBest();
    int KeptNeighbours(GridPos cell, std::array<GridPos, 4>& kept);
    std::vector<GridPos> PathTo(std::int32_t node) const;

    const FloorGrid& grid_;
    GridPos end_;
    engine::Random& random_;
    std::array<std::uint8_t, Side * Side> marks_{};
    std::vector<PathFindingNode> nodes_;
    std::vector<OpenEntry> open_;
};

}  // namespace vf
