#include "explore/PathSearch.h"

#include <algorithm>
#include <utility>

#include "explore/FloorUtils.h"

namespace vf {

PathSearch::PathSearch(const FloorGrid& grid, GridPos end, engine::Random& random)
    : grid_(grid), end_(end), random_(random) {
    // Every node but the start is opened by one of at most four neighbours per expansion.
    nodes_.reserve(4 * FloorUtils::MaxExpansions + 1);
    open_.reserve(4 * FloorUtils::MaxExpansions + 1);
}

bool PathSearch::Walkable(GridPos cell) {
    if (!Inside(cell)) {
        return false;
    }
    std::uint8_t& mark = marks_[Index(cell)];
    if ((mark & Tested) == 0) {
        mark |= Tested;
        if (FloorUtils::IsWalkable(grid_, cell, end_)) {
            mark |= Passable;
        }
    }
    return (mark & Passable) != 0;
}

void PathSearch::Open(GridPos cell, std::int32_t parent, int g) {
    PathFindingNode node{cell, parent};
    if (parent >= 0) {
        node.G = static_cast<float>(g + 1);
        node.H = FloorUtils::PathfindingDistBetween(cell, end_);
        node.F = node.G + node.H;
    }
    const auto index = static_cast<std::int32_t>(nodes_.size());
    nodes_.push_back(node);
    open_.push_back({static_cast<std::int32_t>(node.F), index});
    std::push_heap(open_.begin(), open_.end(), Later);
    if (Inside(cell)) {
        marks_[Index(cell)] |= InOpen;
    }
}

std::int32_t PathSearch::TakeBest() {
    std::pop_heap(open_.begin(), open_.end(), Later);
    const std::int32_t node = open_.back().node;
    open_.pop_back();
    const GridPos cell = nodes_[static_cast<std::size_t>(node)].coords;
    if (Inside(cell)) {
        marks_[Index(cell)] = static_cast<std::uint8_t>((marks_[Index(cell)] & ~InOpen) | InClosed);
    }
    return node;
}

int PathSearch::KeptNeighbours(GridPos cell, std::array<GridPos, 4>& kept) {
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
        const auto j = random_.Below(static_cast<std::uint64_t>(i) + 1);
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

std::vector<GridPos> PathSearch::Run(GridPos start) {
    Open(start, -1, 0);
    for (int g = 0; !open_.empty(); ++g) {
        const std::int32_t current = TakeBest();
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
        if (g == FloorUtils::MaxExpansions - 1) {
            break;
        }
    }
    return {};
}

}  // namespace vf
