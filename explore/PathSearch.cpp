#include "explore/PathSearch.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "explore/FloorUtils.h"

namespace vf {

namespace {

// The kept neighbours' shuffle draws from the engine's generator when a test has scripted its
// results, and otherwise from a copy of its state, put back when the search ends: the same
// draws by the same rejection rule, without a call and a script check for each.
template <bool Scripted>
class Draws {
  public:
    explicit Draws(engine::Random& random) : random_(random), state_(random.GetState()) {}
    ~Draws() {
        if (!Scripted) {
            random_.SetState(state_);
        }
    }
    Draws(const Draws&) = delete;
    Draws& operator=(const Draws&) = delete;

    template <std::uint64_t Bound>
    std::size_t Below() {
        if constexpr (Scripted) {
            return static_cast<std::size_t>(random_.Below(Bound));
        } else {
            constexpr std::uint64_t limit = engine::Random::RejectFrom(Bound);
            std::uint64_t draw = engine::Random::Step(state_);
            while (draw >= limit) {
                draw = engine::Random::Step(state_);
            }
            return static_cast<std::size_t>(draw % Bound);
        }
    }

    // The draws of a Fisher-Yates shuffle of count cells (bounds count, count - 1, ..., 2),
    // as one number: the column of Orders.
    std::size_t Shuffle(int count) {
        switch (count) {
            case 4: {
                const std::size_t j3 = Below<4>();
                const std::size_t j2 = Below<3>();
                return j3 * 6 + j2 * 2 + Below<2>();
            }
            case 3: {
                const std::size_t j2 = Below<3>();
                return j2 * 2 + Below<2>();
            }
            case 2:
                return Below<2>();
            default:
                return 0;
        }
    }

  private:
    engine::Random& random_;
    engine::Random::State state_;
};

// The order in which a search looks at the neighbours it kept: for each set of walkable
// neighbours (bit k for direction k) and each outcome of the shuffle's draws, the directions in
// their shuffled order, two bits each from the lowest. Looked up rather than swapped in place,
// as swaps through memory would hold up every expansion.
struct NeighbourOrders {
    std::array<std::array<std::uint8_t, 24>, 16> order{};
    std::array<std::uint8_t, 16> count{};
};

constexpr NeighbourOrders MakeOrders() {
    NeighbourOrders orders;
    for (unsigned mask = 0; mask < 16; ++mask) {
        std::array<unsigned, 4> kept{};
        int count = 0;
        for (unsigned dir = 0; dir < 4; ++dir) {
            if ((mask >> dir & 1u) != 0) {
                kept[static_cast<std::size_t>(count++)] = dir;
            }
        }
        orders.count[mask] = static_cast<std::uint8_t>(count);
        for (unsigned column = 0; column < 24; ++column) {
            // The draws of the column, from the first (largest bound) on.
            std::array<unsigned, 4> shuffled = kept;
            unsigned rest = column;
            std::array<unsigned, 4> draws{};
            for (int i = 1; i < count; ++i) {
                draws[static_cast<std::size_t>(i)] = rest % static_cast<unsigned>(i + 1);
                rest /= static_cast<unsigned>(i + 1);
            }
            for (int i = count - 1; i > 0; --i) {
                const unsigned j = draws[static_cast<std::size_t>(i)];
                const unsigned held = shuffled[static_cast<std::size_t>(i)];
                shuffled[static_cast<std::size_t>(i)] = shuffled[j];
                shuffled[j] = held;
            }
            unsigned packed = 0;
            for (int i = 0; i < count; ++i) {
                packed |= shuffled[static_cast<std::size_t>(i)] << (2 * i);
            }
            orders.order[mask][column] = static_cast<std::uint8_t>(packed);
        }
    }
    return orders;
}

constexpr NeighbourOrders Orders = MakeOrders();

// Ends this near keep every F = G + H a whole number below 2^24, where float sums are exact.
constexpr std::int64_t NearBound = std::int64_t{1} << 20;

}  // namespace

PathSearch::PathSearch()
    : cells_(static_cast<std::size_t>(Side) * Side), walk_(cells_.size(), Walk::Untested) {}

void PathSearch::NextStamp() {
    if (++stamp_ == 0) {
        for (Cell& cell : cells_) {
            cell.opened = 0;
        }
        stamp_ = 1;
    }
}

void PathSearch::ResetBuckets(GridPos end) {
    // The last search's buckets are emptied, and only those.
    if (highest_ >= lowest_ && highest_ < first_.size()) {
        std::fill(first_.begin() + static_cast<std::ptrdiff_t>(lowest_),
                  first_.begin() + static_cast<std::ptrdiff_t>(highest_) + 1, None);
    }
    // F = G + H with G from 1 to the bound and H the distance from a reachable cell to the
    // end; float sums grow with their terms, so every F lies between these two.
    const auto axis = [](std::int32_t v) { return std::llabs(std::int64_t{v}); };
    const auto beyond = [](std::int64_t d) { return std::max<std::int64_t>(0, d - Reach); };
    const std::int64_t nearest = beyond(axis(end.x)) + beyond(axis(end.y));
    const std::int64_t farthest = axis(end.x) + axis(end.y) + 2 * Reach;
    const float low = 1.0f + static_cast<float>(nearest);
    const float high = static_cast<float>(FloorUtils::MaxExpansions) + static_cast<float>(farthest);
    // Whole floats convert exactly.
    lowF_ = static_cast<std::int64_t>(low);
    bucketCount_ = static_cast<std::size_t>(static_cast<std::int64_t>(high) - lowF_) + 1;
    if (first_.size() < bucketCount_) {
        first_.resize(bucketCount_, None);
        last_.resize(bucketCount_, None);
    }
    lowest_ = bucketCount_;
    highest_ = 0;
}

// Inlined into the search loop: it runs for every neighbour. The end's own entry stands in for
// the end during a search.
[[gnu::always_inline]] inline bool PathSearch::Walkable(std::uint32_t index) {
    Walk& walk = walk_[index];
    if (walk == Walk::Untested) {
        walk = FloorUtils::IsWalkable(*grid_, CellOf(index), end_) ? Walk::Passable : Walk::Blocked;
    }
    return walk == Walk::Passable;
}

const std::vector<PathSearch::Coords>& PathSearch::CoordsTable() {
    static const std::vector<Coords> table = [] {
        std::vector<Coords> built(static_cast<std::size_t>(Side) * Side);
        for (int x = -Pad; x <= Pad; ++x) {
            for (int y = -Pad; y <= Pad; ++y) {
                built[Index({x, y})] = {static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)};
            }
        }
        return built;
    }();
    return table;
}

std::vector<GridPos> PathSearch::PathTo(std::uint16_t node) const {
    std::size_t steps = 0;
    for (std::uint16_t at = node; cells_[at].parent != None; at = cells_[at].parent) {
        ++steps;
    }
    // Walking order, without the start.
    std::vector<GridPos> path(steps);
    for (std::uint16_t at = node; steps > 0; at = cells_[at].parent) {
        path[--steps] = CellOf(at);
    }
    return path;
}

template <bool ScriptedDraws, bool NearEnd>
std::vector<GridPos> PathSearch::Search(std::uint16_t start, engine::Random& random) {
    Draws<ScriptedDraws> draws(random);
    const Coords* coords = CoordsTable().data();
    const GridPos end = end_;
    const std::int64_t lowF = lowF_;
    // G = g + 1 and H, as the rule's floats; whole numbers while the end is near.
    const auto bucketOf = [end, lowF](Coords cell, int g) {
        if constexpr (NearEnd) {
            const int h = std::abs(cell.x - end.x) + std::abs(cell.y - end.y);
            return static_cast<std::size_t>(g + 1 + h - lowF);
        } else {
            const float f = static_cast<float>(g + 1) +
                            FloorUtils::PathfindingDistBetween({cell.x, cell.y}, end);
            return static_cast<std::size_t>(static_cast<std::int64_t>(f) - lowF);
        }
    };
    Cell* cells = cells_.data();
    std::uint16_t* first = first_.data();
    std::uint16_t* last = last_.data();
    const std::uint32_t stamp = stamp_;
    const std::uint32_t endIndex = endIndex_;
    std::size_t lowest = bucketCount_;
    std::size_t highest = 0;
    cells[start].opened = stamp;
    cells[start].parent = None;
    std::uint16_t current = start;
    // (x, y-1), (x, y+1), (x-1, y), (x+1, y).
    constexpr std::array<int, 4> Steps{-1, 1, -Side, Side};
    std::vector<GridPos> path;
    for (int g = 0;; ++g) {
        if (current == endIndex) {
            path = PathTo(current);
            break;
        }
        const unsigned mask =
            (Walkable(current - 1) ? 1u : 0u) | (Walkable(current + 1) ? 2u : 0u) |
            (Walkable(current - Side) ? 4u : 0u) | (Walkable(current + Side) ? 8u : 0u);
        const int count = Orders.count[mask];
        unsigned order = Orders.order[mask][draws.Shuffle(count)];
        for (int i = 0; i < count; ++i, order >>= 2) {
            const auto next = static_cast<std::uint16_t>(current + Steps[order & 3u]);
            Cell& cell = cells[next];
            // A cell opened before is in the open list or the closed one: either way skipped.
            if (cell.opened == stamp) {
                continue;
            }
            cell.opened = stamp;
            cell.parent = current;
            cell.next = None;
            const std::size_t bucket = bucketOf(coords[next], g);
            if (first[bucket] == None) {
                first[bucket] = next;
            } else {
                cells[last[bucket]].next = next;
            }
            last[bucket] = next;
            lowest = std::min(lowest, bucket);
            highest = std::max(highest, bucket);
        }
        if (g == FloorUtils::MaxExpansions - 1) {
            break;
        }
        while (lowest <= highest && first[lowest] == None) {
            ++lowest;
        }
        if (lowest > highest) {
            break;
        }
        current = first[lowest];
        first[lowest] = cells[current].next;
    }
    lowest_ = lowest;
    highest_ = highest;
    return path;
}

std::vector<GridPos> PathSearch::Run(const FloorGrid& grid, GridPos start, GridPos end,
                                     engine::Random& random) {
    if (start == end) {
        return {};
    }
    // A start two beyond the reach has no neighbour any path may use: nothing is drawn.
    if (!Inside(start, Reach + 1)) {
        return {};
    }
    grid_ = &grid;
    end_ = end;
    if (grid.PathVersion() != walkVersion_) {
        std::fill(walk_.begin(), walk_.end(), Walk::Untested);
        walkVersion_ = grid.PathVersion();
    }
    NextStamp();
    ResetBuckets(end);
    // The end's entry says for the search whether the end itself may be entered, and is put
    // back after it: the entry holds what paths to other cells may do.
    const bool endInside = Inside(end, Pad);
    endIndex_ = endInside ? Index(end) : None;
    const Walk kept = endInside ? walk_[endIndex_] : Walk::Untested;
    if (endInside) {
        walk_[endIndex_] = FloorUtils::IsWalkable(grid, end, end) ? Walk::Passable : Walk::Blocked;
    }
    const bool near =
        std::llabs(std::int64_t{end.x}) < NearBound && std::llabs(std::int64_t{end.y}) < NearBound;
    const bool scripted = random.ScriptedLeft() > 0;
    std::vector<GridPos> path = scripted ? (near ? Search<true, true>(Index(start), random)
                                                 : Search<true, false>(Index(start), random))
                                         : (near ? Search<false, true>(Index(start), random)
                                                 : Search<false, false>(Index(start), random));
    if (endInside) {
        walk_[endIndex_] = kept;
    }
    return path;
}

}  // namespace vf
