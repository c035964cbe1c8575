#include "explore/PathSearch.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "explore/FloorUtils.h"

namespace vf {

PathSearch::PathSearch() : marks_(Side * Side, 0), walk_(Side * Side, Walk::Untested) {
    // Every node but the start is opened by one of at most four neighbours per expansion.
    nodes_.reserve(4 * FloorUtils::MaxExpansions + 1);
    next_.reserve(4 * FloorUtils::MaxExpansions + 1);
}

void PathSearch::ResetBuckets() {
    // F = G + H with G from 1 to the bound and H the distance from a cell of the reach to the
    // end; float sums grow with their terms, so every F lies between these two.
    const auto axis = [](std::int32_t v) { return std::llabs(std::int64_t{v}); };
    const auto beyond = [](std::int64_t d) { return std::max<std::int64_t>(0, d - Reach); };
    const std::int64_t nearest = beyond(axis(end_.x)) + beyond(axis(end_.y));
    const std::int64_t farthest = axis(end_.x) + axis(end_.y) + 2 * Reach;
    const float low = 1.0f + static_cast<float>(nearest);
    const float high = static_cast<float>(FloorUtils::MaxExpansions) + static_cast<float>(farthest);
    // F is always a whole number, and whole floats convert exactly.
    lowF_ = static_cast<std::int64_t>(low);
    const std::size_t count = BucketOf(high) + 1;
    first_.assign(count, -1);
    last_.assign(count, -1);
    lowest_ = 0;
    openCount_ = 0;
}

std::size_t PathSearch::BucketOf(float f) const {
    return static_cast<std::size_t>(static_cast<std::int64_t>(f) - lowF_);
}

// The four below are inlined into the search loop: they run for every node and neighbour.
[[gnu::always_inline]] inline bool PathSearch::Walkable(GridPos cell) {
    if (!Inside(cell)) {
        return false;
    }
    if (cell == end_) {
        return FloorUtils::IsWalkable(*grid_, cell, end_);
    }
    Walk& walk = walk_[Index(cell)];
    if (walk == Walk::Untested) {
        walk = FloorUtils::IsWalkable(*grid_, cell, end_) ? Walk::Passable : Walk::Blocked;
    }
    return walk == Walk::Passable;
}

[[gnu::always_inline]] inline void PathSearch::Open(GridPos cell, std::int32_t parent, int g) {
    PathFindingNode node{cell, parent};
    node.G = static_cast<float>(g + 1);
    node.H = FloorUtils::PathfindingDistBetween(cell, end_);
    node.F = node.G + node.H;
    const auto index = static_cast<std::int32_t>(nodes_.size());
    nodes_.push_back(node);
    next_.push_back(-1);
    const std::size_t bucket = BucketOf(node.F);
    if (first_[bucket] < 0) {
        first_[bucket] = index;
    } else {
        next_[static_cast<std::size_t>(last_[bucket])] = index;
    }
    last_[bucket] = index;
    lowest_ = std::min(lowest_, bucket);
    ++openCount_;
    marks_[Index(cell)] |= InOpen;
}

[[gnu::always_inline]] inline std::int32_t PathSearch::TakeBest() {
    while (first_[lowest_] < 0) {
        ++lowest_;
    }
    const std::int32_t node = first_[lowest_];
    first_[lowest_] = next_[static_cast<std::size_t>(node)];
    --openCount_;
    std::uint8_t& mark = marks_[Index(nodes_[static_cast<std::size_t>(node)].coords)];
    mark = static_cast<std::uint8_t>((mark & ~InOpen) | InClosed);
    return node;
}

[[gnu::always_inline]] inline int PathSearch::KeptNeighbours(GridPos cell,
                                                             std::array<GridPos, 4>& kept) {
    const std::array<GridPos, 4> around{GridPos{cell.x, cell.y - 1}, GridPos{cell.x, cell.y + 1},
                                        GridPos{cell.x - 1, cell.y}, GridPos{cell.x + 1, cell.y}};
    int count = 0;
    for (const GridPos next : around) {
        if (Walkable(next)) {
            kept[static_cast<std::size_t>(count++)] = next;
        }
    }
    // Fisher-Yates with unbiased draws.
    for (int i = count - 1; i > 0; --i) {
        const auto j = random_->Below(static_cast<std::uint64_t>(i) + 1);
        std::swap(kept[static_cast<std::size_t>(i)], kept[j]);
    }
    return count;
}

std::vector<GridPos> PathSearch::PathTo(std::int32_t node) const {
    std::vector<GridPos> path;
    for (std::int32_t at = node; at >= 0; at = nodes_[static_cast<std::size_t>(at)].parent) {
        path.push_back(nodes_[static_cast<std::size_t>(at)].coords);
    }
    // Walking order, without the start.
    path.pop_back();
    std::reverse(path.begin(), path.end());
    return path;
}

std::vector<GridPos> PathSearch::Run(const FloorGrid& grid, GridPos start, GridPos end,
                                     engine::Random& random) {
    grid_ = &grid;
    end_ = end;
    random_ = &random;
    std::fill(marks_.begin(), marks_.end(), std::uint8_t{0});
    if (grid.Version() != walkVersion_) {
        std::fill(walk_.begin(), walk_.end(), Walk::Untested);
        walkVersion_ = grid.Version();
    }
    ResetBuckets();
    // The start is the first node taken; it is the only one outside the buckets.
    nodes_.assign(1, PathFindingNode{start, -1});
    next_.assign(1, -1);
    if (Inside(start)) {
        marks_[Index(start)] |= InClosed;
    }
    std::int32_t current = 0;
    for (int g = 0;; ++g) {
        const GridPos cell = nodes_[static_cast<std::size_t>(current)].coords;
        if (cell == end_) {
            return PathTo(current);
        }
        std::array<GridPos, 4> kept;
        const int count = KeptNeighbours(cell, kept);
        for (int i = 0; i < count; ++i) {
            const GridPos next = kept[static_cast<std::size_t>(i)];
            if ((marks_[Index(next)] & (InOpen | InClosed)) == 0) {
                Open(next, current, g);
            }
        }
        if (g == FloorUtils::MaxExpansions - 1 || openCount_ == 0) {
            return {};
        }
        current = TakeBest();
    }
}

}  // namespace vf
