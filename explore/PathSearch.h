#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "core/GridPos.h"
#include "dungeon/FloorGrid.h"
#include "engine/random/Random.h"
#include "explore/PathFindingNode.h"

namespace vf {

// The path finder's working state, kept between searches so that a search allocates only its
// result. The open list takes nodes by F and then by the time they were added, exactly the
// order of a list sorted stably by F before every expansion: F takes few values in a search, so
// it is a row of first-in-first-out buckets, one per value. The lists are found by cell in
// flat arrays.
class PathSearch {
  public:
    PathSearch();

    // The steps from start to end, start excluded; empty when the end was not reached within
    // the expansion bound, or when start is the end.
    std::vector<GridPos> Run(const FloorGrid& grid, GridPos start, GridPos end,
                             engine::Random& random);

  private:
    // Cells a path can reach: a cell beyond the fog's square by two has no visible neighbour.
    static constexpr int Reach = FloorGrid::Extent + 2;
    static constexpr int Side = 2 * Reach + 1;
    enum Mark : std::uint8_t { InOpen = 1, InClosed = 2 };
    enum class Walk : std::uint8_t { Untested, Blocked, Passable };

    static bool Inside(GridPos cell) {
        return cell.x >= -Reach && cell.x <= Reach && cell.y >= -Reach && cell.y <= Reach;
    }
    static std::size_t Index(GridPos cell) {
        return static_cast<std::size_t>((cell.x + Reach) * Side + (cell.y + Reach));
    }
    // Prepares one empty bucket for every F a node of this search can have.
    void ResetBuckets();
    std::size_t BucketOf(float f) const;
    bool Walkable(GridPos cell);
    void Open(GridPos cell, std::int32_t parent, int g);
    std::int32_t TakeBest();
    int KeptNeighbours(GridPos cell, std::array<GridPos, 4>& kept);
    std::vector<GridPos> PathTo(std::int32_t node) const;

    const FloorGrid* grid_ = nullptr;
    GridPos end_;
    engine::Random* random_ = nullptr;
    std::vector<std::uint8_t> marks_;
    // Whether a path to any other cell may use each cell, worked out when first asked and kept
    // while the grid keeps this version: a monsters' turn searches the same grid many times.
    std::vector<Walk> walk_;
    std::uint64_t walkVersion_ = 0;
    std::vector<PathFindingNode> nodes_;
    // The open list: each bucket's first and last node, and each node's follower in its bucket.
    std::vector<std::int32_t> first_;
    std::vector<std::int32_t> last_;
    std::vector<std::int32_t> next_;
    // F of the first bucket, as a whole number; no open node lies in a bucket before lowest_.
    std::int64_t lowF_ = 0;
    std::size_t lowest_ = 0;
    std::size_t openCount_ = 0;
};

}  // namespace vf
