#include "explore/PathSearch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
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
// their shuffled order, and Stay for the places past them: place i's step to its cell's index
// in byte i, and its direction in byte 4 + i. Looked up rather than swapped in place, as swaps
// through memory would hold up every expansion.
struct NeighbourOrders {
    std::array<std::array<std::uint64_t, 24>, 16> order{};
    std::array<std::uint8_t, 16> count{};
};

// The step of the places past the kept neighbours: to the expanded cell itself, opened by
// then, so that such a place opens nothing and needs no test of its own.
constexpr unsigned Stay = 4;
// (x, y-1), (x, y+1), (x-1, y), (x+1, y) and Stay, on the search's flat index.
constexpr std::array<int, 5> Steps{-1, 1, -PathSearch::Side, PathSearch::Side, 0};
static_assert(PathSearch::Side < 128, "a step fits a byte");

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
            std::uint64_t packed = 0;
            for (int i = 0; i < 4; ++i) {
                const unsigned dir = i < count ? shuffled[static_cast<std::size_t>(i)] : Stay;
                const auto step = static_cast<std::uint8_t>(static_cast<std::int8_t>(Steps[dir]));
                packed |= std::uint64_t{step} << (8 * i) | std::uint64_t{dir} << (32 + 8 * i);
            }
            orders.order[mask][column] = packed;
        }
    }
    return orders;
}

constexpr NeighbourOrders Orders = MakeOrders();

// Ends this near keep every F = G + H a whole number below 2^24, where float sums are exact.
constexpr std::int64_t NearBound = std::int64_t{1} << 20;

}  // namespace

PathSearch::PathSearch()
    : cells_(Heads, Cell{0, None, None}),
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
    if (highest_ >= lowest_ && highest_ < tail_.size()) {
        for (std::size_t b = lowest_; b <= highest_; ++b) {
            cells_[Heads + b].next = None;
            tail_[b] = static_cast<std::uint32_t>(Heads + b);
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
    // Whole floats convert exactly. Three more buckets below: an expansion looks at the
    // buckets of F one below and one above its cell's G + H, and a start beyond the reach
    // lies up to two nearer the end than any cell a path can use.
    lowF_ = static_cast<std::int64_t>(low) - 3;
    bucketCount_ = static_cast<std::size_t>(static_cast<std::int64_t>(high) - lowF_) + 1;
    // The spare bucket is one more.
    if (tail_.size() < bucketCount_ + 1) {
        cells_.resize(Heads + bucketCount_ + 1, Cell{0, None, None});
        tail_.resize(bucketCount_ + 1);
        for (std::size_t b = 0; b < tail_.size(); ++b) {
            cells_[Heads + b].next = None;
            tail_[b] = static_cast<std::uint32_t>(Heads + b);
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

// Out of the search loop, whose registers it would crowd.
[[gnu::noinline]] unsigned PathSearch::TestAround(std::uint32_t index) {
    const auto around = static_cast<std::uint8_t>(
        (Walkable(index - 1) ? 1u : 0u) | (Walkable(index + 1) ? 2u : 0u) |
        (Walkable(index - Side) ? 4u : 0u) | (Walkable(index + Side) ? 8u : 0u));
    around_[index] = around;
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
    Cell* heads = cells + Heads;
    std::uint32_t* tail = tail_.data();
    const std::uint8_t* around = around_.data();
    // The spare bucket takes the skipped neighbours and, never empty, ends the look for the
    // lowest bucket holding a node.
    const std::size_t spareBucket = bucketCount_;
    tail[spareBucket] = Spare;
    heads[spareBucket].next = Spare;
    const std::uint32_t stamp = stamp_;
    // A node's whole entry, written at once: the stamp, no next node yet, and (added to it) the
    // parent.
    const std::uint64_t stampWord = std::bit_cast<std::uint64_t>(Cell{stamp, 0, None});
    static_assert(std::bit_cast<std::uint64_t>(Cell{0, 1, 0}) == std::uint64_t{1} << 32,
                  "the parent is the entry's third and fourth bytes");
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
    cells[start].opened = stamp;
    cells[start].parent = None;
    std::uint16_t current = start;
    std::vector<GridPos> path;
    for (int g = 0;; ++g) {
        if (current == endIndex) {
            path = PathTo(current);
            break;
        }
        unsigned mask = around[current];
        if (mask == UntestedAround) [[unlikely]] {
            mask = TestAround(current);
        }
        const int count = Orders.count[mask];
        const std::uint64_t order = Orders.order[mask][draws.Shuffle(count)];
        // The bucket of a neighbour one step farther from the end, and for each step k, bit k
        // when it brings the neighbour nearer instead (two buckets lower).
        const Coords at = coords[current];
        const std::size_t farther = static_cast<std::size_t>(g + 2 + distance(at) - lowF);
        const int dx = at.x - end.x;
        const int dy = at.y - end.y;
        const unsigned nearer =
            (dy > 0 ? 1u : 0u) | (dy < 0 ? 2u : 0u) | (dx > 0 ? 4u : 0u) | (dx < 0 ? 8u : 0u);
        // The node's whole entry in one write.
        const std::uint64_t opened = stampWord | std::uint64_t{current} << 32;
        // All four places are gone through, those past the kept neighbours and the cells
        // opened before (in the open list or the closed one) writing to the spare cell: which
        // ones open is a coin toss no branch would guess.
        if constexpr (NearEnd) {
            // Only two buckets take nodes here; their tails stay in registers meanwhile, and
            // are chosen by masks (a choice by branch would be guessed wrong).
            std::uint32_t nearTail = tail[farther - 2];
            std::uint32_t farTail = tail[farther];
            for (int i = 0; i < 4; ++i) {
                const auto dir = static_cast<unsigned>(order >> (32 + 8 * i) & 0xffu);
                const auto next = static_cast<std::uint16_t>(
                    current + static_cast<std::int8_t>(order >> (8 * i) & 0xffu));
                const auto fresh = static_cast<std::uint32_t>(cells[next].opened != stamp);
                const std::uint32_t closer = (nearer >> dir) & 1u;
                const std::uint32_t node = Spare ^ ((next ^ Spare) & (0u - fresh));
                std::memcpy(&cells[node], &opened, sizeof opened);
                const std::uint32_t last = farTail ^ ((nearTail ^ farTail) & (0u - closer));
                cells[Spare ^ ((last ^ Spare) & (0u - fresh))].next =
                    static_cast<std::uint16_t>(node);
                nearTail ^= (nearTail ^ node) & (0u - (fresh & closer));
                farTail ^= (farTail ^ node) & (0u - (fresh & (closer ^ 1u)));
            }
            tail[farther - 2] = nearTail;
            tail[farther] = farTail;
            highest = std::max(highest, farther);
        } else {
            for (int i = 0; i < 4; ++i) {
                const auto next = static_cast<std::uint16_t>(
                    current + static_cast<std::int8_t>(order >> (8 * i) & 0xffu));
                const auto fresh = static_cast<std::uint32_t>(cells[next].opened != stamp);
                const std::uint32_t node = Spare ^ ((next ^ Spare) & (0u - fresh));
                std::memcpy(&cells[node], &opened, sizeof opened);
                const float f =
                    static_cast<float>(g + 1) +
                    FloorUtils::PathfindingDistBetween({coords[next].x, coords[next].y}, end);
                const auto found = static_cast<std::size_t>(static_cast<std::int64_t>(f) - lowF);
                lowest = std::min(lowest, fresh != 0 ? found : lowest);
                highest = std::max(highest, fresh != 0 ? found : highest);
                const std::size_t bucket =
                    spareBucket ^ ((found ^ spareBucket) & (std::size_t{0} - fresh));
                cells[tail[bucket]].next = static_cast<std::uint16_t>(node);
                tail[bucket] = node;
            }
        }
        if (g == FloorUtils::MaxExpansions - 1) {
            break;
        }
        while (heads[lowest].next == None) {
            ++lowest;
        }
        if (lowest == spareBucket) {
            break;
        }
        current = heads[lowest].next;
        const std::uint16_t after = cells[current].next;
        heads[lowest].next = after;
        if (after == None) {
            tail[lowest] = static_cast<std::uint32_t>(Heads + lowest);
        }
    }
    tail[spareBucket] = static_cast<std::uint32_t>(Heads + spareBucket);
    heads[spareBucket].next = None;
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
