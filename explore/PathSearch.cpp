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
        if constexpr (!Scripted) {
            // The three draws a shuffle of four could take are made whatever the count, and
            // the state after the ones it does take is kept: a switch on the count would
            // guess wrong at every other expansion. A draw the rejection rule turns down (at
            // most four in 2^64) sends the shuffle the long way.
            engine::Random::State one = state_;
            const std::uint64_t r1 = engine::Random::Step(one);
            engine::Random::State two = one;
            const std::uint64_t r2 = engine::Random::Step(two);
            engine::Random::State three = two;
            const std::uint64_t r3 = engine::Random::Step(three);
            constexpr std::uint64_t lowestLimit = engine::Random::RejectFrom(4);
            static_assert(lowestLimit <= engine::Random::RejectFrom(3) &&
                          lowestLimit <= engine::Random::RejectFrom(2));
            if (std::max({r1, r2, r3}) < lowestLimit) [[likely]] {
                const std::uint64_t four = (r1 % 4) * 6 + (r2 % 3) * 2 + r3 % 2;
                const std::uint64_t threeCells = (r1 % 3) * 2 + r2 % 2;
                const std::uint64_t twoCells = r1 % 2;
                for (std::size_t k = 0; k < state_.size(); ++k) {
                    const std::uint64_t after = count >= 4   ? three[k]
                                                : count == 3 ? two[k]
                                                             : one[k];
                    state_[k] = count >= 2 ? after : state_[k];
                }
                const std::uint64_t column = count >= 4 ? four : count == 3 ? threeCells : twoCells;
                return static_cast<std::size_t>(count >= 2 ? column : 0);
            }
        }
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
    : cells_(static_cast<std::size_t>(Spare) + 1),
      walk_(static_cast<std::size_t>(Spare), Walk::Untested),
      around_(static_cast<std::size_t>(Spare), UntestedAround) {}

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
        for (std::size_t b = lowest_; b <= highest_; ++b) {
            first_[b] = None;
            tail_[b] = &first_[b];
        }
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
    // The spare bucket is one more.
    if (first_.size() < bucketCount_ + 1) {
        first_.assign(bucketCount_ + 1, None);
        tail_.resize(bucketCount_ + 1);
        for (std::size_t b = 0; b < first_.size(); ++b) {
            tail_[b] = &first_[b];
        }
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

[[gnu::always_inline]] inline unsigned PathSearch::WalkableAround(std::uint32_t index) {
    std::uint8_t& around = around_[index];
    if (around == UntestedAround) [[unlikely]] {
        around = static_cast<std::uint8_t>(
            (Walkable(index - 1) ? 1u : 0u) | (Walkable(index + 1) ? 2u : 0u) |
            (Walkable(index - Side) ? 4u : 0u) | (Walkable(index + Side) ? 8u : 0u));
    }
    return around;
}

namespace {

// (x, y-1), (x, y+1), (x-1, y), (x+1, y): the steps of the neighbour bits, in the rule's order.
constexpr std::array<GridPos, 4> StepCells{GridPos{0, -1}, GridPos{0, 1}, GridPos{-1, 0},
                                           GridPos{1, 0}};

}  // namespace

void PathSearch::MarkEndAround(GridPos end, bool walkable, std::uint8_t (&saved)[4]) {
    for (std::size_t k = 0; k < StepCells.size(); ++k) {
        // The neighbour whose step k leads to the end; only cells a search can expand matter.
        const GridPos cell{end.x - StepCells[k].x, end.y - StepCells[k].y};
        if (!Inside(cell, Reach + 1)) {
            continue;
        }
        std::uint8_t& around = around_[Index(cell)];
        saved[k] = around;
        // One not yet asked is worked out during the search with the end's own entry, and so
        // forgotten after it.
        if (around != UntestedAround) {
            around = static_cast<std::uint8_t>((around & ~(1u << k)) | (walkable ? 1u << k : 0u));
        }
    }
}

void PathSearch::RestoreEndAround(GridPos end, const std::uint8_t (&saved)[4]) {
    for (std::size_t k = 0; k < StepCells.size(); ++k) {
        const GridPos cell{end.x - StepCells[k].x, end.y - StepCells[k].y};
        if (Inside(cell, Reach + 1)) {
            around_[Index(cell)] = saved[k];
        }
    }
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
    Cell* cells = cells_.data();
    std::uint16_t* first = first_.data();
    std::uint16_t** tail = tail_.data();
    const std::size_t spareBucket = bucketCount_;
    tail[spareBucket] = &cells[Spare].next;
    const std::uint32_t stamp = stamp_;
    const std::uint32_t endIndex = endIndex_;
    const auto distance = [end](Coords cell) {
        return std::abs(cell.x - end.x) + std::abs(cell.y - end.y);
    };
    // Near the end a neighbour's F is the expansion's G plus one more or one less than the
    // cell's H, so F never falls below the F taken last: the lowest bucket only moves up, from
    // the one below the start's neighbours. Far away, the floats round, and it is tracked.
    std::size_t lowest = bucketCount_;
    if constexpr (NearEnd) {
        lowest =
            static_cast<std::size_t>(std::max<std::int64_t>(0, distance(coords[start]) - lowF));
    }
    std::size_t highest = 0;
    // Nodes in the open list.
    std::size_t open = 0;
    cells[start].opened = stamp;
    cells[start].parent = None;
    std::uint16_t current = start;
    constexpr std::array<int, 4> Steps{-1, 1, -Side, Side};
    std::vector<GridPos> path;
    for (int g = 0;; ++g) {
        if (current == endIndex) {
            path = PathTo(current);
            break;
        }
        const unsigned mask = WalkableAround(current);
        const int count = Orders.count[mask];
        unsigned order = Orders.order[mask][draws.Shuffle(count)];
        // The bucket of a neighbour one step farther from the end, and for each step k, bit k
        // when it brings the neighbour nearer instead (two buckets lower).
        const Coords at = coords[current];
        const std::size_t farther = static_cast<std::size_t>(g + 2 + distance(at) - lowF);
        const int dx = at.x - end.x;
        const int dy = at.y - end.y;
        const unsigned nearer =
            (dy > 0 ? 1u : 0u) | (dy < 0 ? 2u : 0u) | (dx > 0 ? 4u : 0u) | (dx < 0 ? 8u : 0u);
        const Cell opened{stamp, current, None};
        // All four places are gone through, those past the kept neighbours and the cells
        // opened before (in the open list or the closed one) writing to the spare cell and
        // bucket: which ones open is a coin toss no branch would guess.
        for (int i = 0; i < 4; ++i, order >>= 2) {
            const unsigned dir = order & 3u;
            const auto next = static_cast<std::uint16_t>(current + Steps[dir]);
            const unsigned fresh = static_cast<unsigned>(i < count) &
                                   static_cast<unsigned>(cells[next].opened != stamp);
            const auto node = static_cast<std::uint16_t>(Spare ^ ((next ^ Spare) & (0u - fresh)));
            cells[node] = opened;
            std::size_t found = 0;
            if constexpr (NearEnd) {
                found = farther - 2 * ((nearer >> dir) & 1u);
            } else {
                const float f =
                    static_cast<float>(g + 1) +
                    FloorUtils::PathfindingDistBetween({coords[next].x, coords[next].y}, end);
                found = static_cast<std::size_t>(static_cast<std::int64_t>(f) - lowF);
                lowest = std::min(lowest, fresh != 0 ? found : lowest);
                highest = std::max(highest, fresh != 0 ? found : highest);
            }
            const std::size_t bucket =
                spareBucket ^ ((found ^ spareBucket) & (std::size_t{0} - fresh));
            *tail[bucket] = node;
            tail[bucket] = &cells[node].next;
            open += fresh;
        }
        if constexpr (NearEnd) {
            highest = std::max(highest, farther);
        }
        if (g == FloorUtils::MaxExpansions - 1 || open == 0) {
            break;
        }
        while (first[lowest] == None) {
            ++lowest;
        }
        current = first[lowest];
        --open;
        const std::uint16_t after = cells[current].next;
        first[lowest] = after;
        if (after == None) {
            tail[lowest] = &first[lowest];
        }
    }
    tail[spareBucket] = &first[spareBucket];
    lowest_ = lowest;
    // The buckets from the lowest to the highest any neighbour could have used.
    highest_ = std::min(highest, bucketCount_ - 1);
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
        std::fill(around_.begin(), around_.end(), UntestedAround);
        walkVersion_ = grid.PathVersion();
    }
    NextStamp();
    ResetBuckets(end);
    // The end's entry says for the search whether the end itself may be entered, and is put
    // back after it: the entry holds what paths to other cells may do.
    const bool endInside = Inside(end, Pad);
    endIndex_ = endInside ? Index(end) : None;
    const Walk kept = endInside ? walk_[endIndex_] : Walk::Untested;
    std::uint8_t keptAround[4] = {};
    if (endInside) {
        const bool enterable = FloorUtils::IsWalkable(grid, end, end);
        walk_[endIndex_] = enterable ? Walk::Passable : Walk::Blocked;
        MarkEndAround(end, enterable, keptAround);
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
        RestoreEndAround(end, keptAround);
    }
    return path;
}

}  // namespace vf
