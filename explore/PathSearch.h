#pragma once
#include <cstdint>
#include <vector>

#include "core/GridPos.h"
#include "dungeon/FloorGrid.h"
#include "engine/random/Random.h"

namespace vf {

// The path finder's working state, kept between searches so that a search allocates only its
// result. The open list takes nodes by F and then by the time they were added, exactly the
// order of a list sorted stably by F before every expansion: F takes few values in a search, so
// it is a row of first-in-first-out buckets, one per value. A node is its cell's flat index;
// per-cell stamps tell which cells this search has opened, so nothing is wiped between
// searches but the buckets it used.
class PathSearch {
  public:
    PathSearch();

    // The steps from start to end, start excluded; empty when the end was not reached within
    // the expansion bound, or when start is the end.
    std::vector<GridPos> Run(const FloorGrid& grid, GridPos start, GridPos end,
                             engine::Random& random);

    // Cells a path can reach lie within the fog's square grown by one, as a cell two beyond it
    // has no visible neighbour; one more ring lets a start there look at its neighbours
    // without a bounds check, and one more again holds their neighbours. The search's cells
    // are that square's, columns Side apart.
    static constexpr int Reach = FloorGrid::Extent + 1;
    static constexpr int Pad = Reach + 2;
    static constexpr int Side = 2 * Pad + 1;

  private:
    static constexpr std::uint16_t None = 0xffff;
    // A cell past the square that takes the writes of neighbours a search skips, so that the
    // loop over them need not guess which ones it opens.
    static constexpr std::uint16_t Spare = Side * Side;
    static_assert(Spare < None, "a node is a 16-bit cell index");
    enum class Walk : std::uint8_t { Untested, Blocked, Passable };
    // The walkable neighbours of a cell, bit k for the step Steps[k]; Untested until asked.
    static constexpr std::uint8_t UntestedAround = 0xff;
    // Past the spare cell come the buckets' heads: a head's next is its bucket's first node.
    static constexpr std::uint32_t Heads = Spare + 1;
    struct Cell {
        // The search that opened the cell, as its stamp.
        std::uint32_t opened;
        std::uint16_t parent;
        // The next node in the cell's bucket.
        std::uint16_t next;
    };

    static bool Inside(GridPos cell, int bound) {
        return cell.x >= -bound && cell.x <= bound && cell.y >= -bound && cell.y <= bound;
    }
    static std::uint16_t Index(GridPos cell) {
        return static_cast<std::uint16_t>((cell.x + Pad) * Side + (cell.y + Pad));
    }
    static GridPos CellOf(std::uint32_t index) {
        return {static_cast<std::int32_t>(index / Side) - Pad,
                static_cast<std::int32_t>(index % Side) - Pad};
    }
    void NextStamp();
    // Empties the buckets the last search used and makes room for every F of this one.
    void ResetBuckets(GridPos end);
    bool Walkable(std::uint32_t index);
    // Works out and keeps which neighbours of the cell are walkable.
    unsigned TestAround(std::uint32_t index);
    // Makes the kept neighbours of the end's neighbours say whether this search may enter the
    // end, keeping what they said for paths to other cells in saved.
    void MarkEndAround(GridPos end, bool walkable, std::uint8_t (&saved)[4]);
    void RestoreEndAround(GridPos end, const std::uint8_t (&saved)[4]);
    // The cell of every index, read instead of divided out in the loop.
    struct Coords {
        std::int8_t x;
        std::int8_t y;
    };
    static const std::vector<Coords>& CoordsTable();
    template <bool ScriptedDraws, bool NearEnd>
    std::vector<GridPos> Search(std::uint16_t start, engine::Random& random);
    std::vector<GridPos> PathTo(std::uint16_t node) const;

    const FloorGrid* grid_ = nullptr;
    GridPos end_;
    // The end's index, or None when it lies beyond every path.
    std::uint32_t endIndex_ = None;
    std::uint32_t stamp_ = 0;
    std::vector<Cell> cells_;
    // Whether a path to any other cell may use each cell, worked out when first asked and kept
    // while what paths read of the grid is unchanged: a monsters' turn searches the same grid
    // many times, and the hero's steps change only the dimming once the floor is explored.
    std::vector<Walk> walk_;
    std::vector<std::uint8_t> around_;
    std::uint64_t walkVersion_ = 0;
    // The open list: the entry of each bucket's last node, or its head when it is empty. One
    // more bucket past those a search uses takes the skipped neighbours.
    std::vector<std::uint32_t> tail_;
    // F of the first bucket, as a whole number, and the buckets this search may use.
    std::int64_t lowF_ = 0;
    std::size_t bucketCount_ = 0;
    // The buckets the search has filled lie in [lowest_, highest_]; none before lowest_ holds
    // an open node.
    std::size_t lowest_ = 0;
    std::size_t highest_ = 0;
};

}  // namespace vf
