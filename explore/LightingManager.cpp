#include "explore/LightingManager.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/World.h"
#include "dungeon/LineDrawingAlgorithm.h"
#include "explore/LevelStateManager.h"

namespace vf {

namespace {

// A fogged cell keeps its fog while any corner of its ring is fogged all through: the ring's
// E, NE, N or its N, NW, W, and so on round.
bool HasFoggedCorner(const FloorGrid& grid, GridPos c) {
    const unsigned ring = grid.FogRing(c);
    // E again after SE closes the last corner.
    const unsigned closed = ring | (ring & 1u) << 8;
    return (closed & closed >> 1 & closed >> 2 & 0x55u) != 0;
}

// The sight lines of an update as offsets from the hero, one line after another in the order
// they are cast. A line's cells depend only on where its end lies from its start, so they are
// walked once, by the same line routine LineOfSight uses.
struct SightLines {
    std::vector<GridPos> cells;
    // The same offsets between flat grid indices.
    std::vector<std::ptrdiff_t> steps;
    // Where each line's cells end in cells.
    std::vector<std::size_t> ends;
    // How many first cells each line shares with the line before it.
    std::vector<std::size_t> shared;
};

const SightLines& Lines() {
    static const SightLines lines = [] {
        constexpr int r = LightingManager::visionRadius;
        SightLines built;
        for (int x = -r; x <= r; ++x) {
            for (int y = -r; y <= r; ++y) {
                if (x * x + y * y <= r * r) {
                    const std::size_t begin = built.cells.size();
                    LineDrawingAlgorithm::Line(0, 0, x, y, [&built](int px, int py) {
                        built.cells.push_back({px, py});
                        built.steps.push_back(std::ptrdiff_t{px} * FloorGrid::Side + py);
                        return true;
                    });
                    std::size_t shared = 0;
                    if (!built.ends.empty()) {
                        const std::size_t before =
                            built.ends.size() > 1 ? built.ends[built.ends.size() - 2] : 0;
                        const std::size_t length = built.ends.back() - before;
                        while (shared < length && begin + shared < built.cells.size() &&
                               built.cells[before + shared] == built.cells[begin + shared]) {
                            ++shared;
                        }
                    }
                    built.shared.push_back(shared);
                    built.ends.push_back(built.cells.size());
                }
            }
        }
        return built;
    }();
    return lines;
}

}  // namespace

LightingManager::LightingManager(LevelStateManager& level)
    : level_(level), lit_(FloorGrid::Cells, 0), handled_(FloorGrid::Cells, 0) {
    World::Current().Bind(this);
}

LightingManager::~LightingManager() {
    if (World::Exists()) {
        World::Current().Unbind(this);
    }
}

LightingManager* LightingManager::Instance() {
    return World::Current().Find<LightingManager>();
}

void LightingManager::Clear() {
    level_.Grid().FogAndDimAll();
    cast_ = false;
    laterVisits_.clear();
    visibleStale_ = true;
    firstLit_.count = 0;
    // What was lit is forgotten, marks included.
    NextStamp();
    Paint();
    floorLit_ = false;
}

void LightingManager::NextStamp() {
    if (++stamp_ == 0) {
        std::fill(lit_.begin(), lit_.end(), 0);
        std::fill(handled_.begin(), handled_.end(), 0);
        stamp_ = 1;
    }
}

void LightingManager::UpdateLighting(GridPos h) {
    NextStamp();
    FloorGrid& grid = level_.Grid();
    laterVisits_.clear();
    visibleStale_ = true;
    std::swap(previousFirstLit_, firstLit_);
    firstLit_.count = 0;
    constexpr int r = visionRadius;
    if (FloorGrid::Contains({h.x - r, h.y - r}) && FloorGrid::Contains({h.x + r, h.y + r})) {
        CastSightLines<true>(grid, h);
    } else {
        CastSightLines<false>(grid, h);
    }
    DimWhatLeftSight(grid);
    RemoveExtraFog(grid);
    Paint();
    floorLit_ = true;
}

// The cells lit before this update are dimmed only when no line lit them again: the same end
// state as dimming them all first, with only the cells that changed left to paint.
void LightingManager::DimWhatLeftSight(FloorGrid& grid) {
    for (const GridPos cell : previousFirstLit_.Cells()) {
        if (FloorGrid::Contains(cell)) {
            const std::size_t i = FloorGrid::IndexOf(cell);
            if (lit_[i] != stamp_) {
                grid.SetDimmedAt(i, true);
            }
        }
    }
}

// When the hero's whole circle of sight lies in the square, no cell needs checking and each
// cell's index is a fixed step from the hero's. A line's first cells that the line before
// it shares were walked by that line with the same outcome, as whether a cell stops a line
// does not change during an update: if the line before stopped among them, this one stops on
// the same cell, and otherwise the walk goes on from the first cell not shared. So each line
// keeps only how far it went, and the list of every cell visited is written out when asked.
template <bool WholeCircleInside>
void LightingManager::CastSightLines(FloorGrid& grid, GridPos h) {
    const SightLines& lines = Lines();
    // The hero's index, taken only when the hero is inside.
    const std::ptrdiff_t origin =
        WholeCircleInside ? static_cast<std::ptrdiff_t>(FloorGrid::IndexOf(h)) : 0;
    Visits visits = BeginVisits(lines.cells.size(), false);
    cuts_.resize(lines.ends.size());
    castFrom_ = h;
    cast_ = true;
    std::size_t begin = 0;
    std::size_t previousCut = 0;
    bool previousStopped = false;
    for (std::size_t line = 0; line < lines.ends.size(); ++line) {
        const std::size_t end = lines.ends[line];
        const std::size_t shared = lines.shared[line];
        if (previousStopped && previousCut <= shared) {
            cuts_[line] = static_cast<std::uint8_t>(previousCut);
            begin = end;
            continue;
        }
        std::size_t at = begin + shared;
        bool stopped = false;
        for (; at < end; ++at) {
            const GridPos cell = h + lines.cells[at];
            const bool through =
                WholeCircleInside
                    ? VisitInside<false>(grid, visits, cell,
                                         static_cast<std::size_t>(origin + lines.steps[at]))
                    : VisitCell<false>(grid, visits, cell);
            if (!through) {
                // The stopping cell was visited too.
                ++at;
                stopped = true;
                break;
            }
        }
        previousCut = at - begin;
        previousStopped = stopped;
        cuts_[line] = static_cast<std::uint8_t>(previousCut);
        begin = end;
    }
    EndVisits(visits, false);
}

const std::vector<GridPos>& LightingManager::currentVisibleTiles() const {
    if (visibleStale_) {
        visible_.clear();
        if (cast_) {
            const SightLines& lines = Lines();
            std::size_t begin = 0;
            for (std::size_t line = 0; line < lines.ends.size(); ++line) {
                for (std::size_t k = 0; k < cuts_[line]; ++k) {
                    visible_.push_back(castFrom_ + lines.cells[begin + k]);
                }
                begin = lines.ends[line];
            }
        }
        visible_.insert(visible_.end(), laterVisits_.begin(), laterVisits_.end());
        visibleStale_ = false;
    }
    return visible_;
}

LightingManager::Visits LightingManager::BeginVisits(std::size_t most, bool recorded) {
    const std::size_t visited = laterVisits_.size();
    if (recorded) {
        laterVisits_.resize(visited + most);
    }
    if (firstLit_.room.size() < firstLit_.count + most) {
        firstLit_.room.resize(firstLit_.count + most);
    }
    return {laterVisits_.data() + visited, firstLit_.room.data() + firstLit_.count, lit_.data(),
            stamp_};
}

void LightingManager::EndVisits(const Visits& visits, bool recorded) {
    if (recorded) {
        laterVisits_.resize(static_cast<std::size_t>(visits.visited - laterVisits_.data()));
        visibleStale_ = true;
    }
    firstLit_.count = static_cast<std::size_t>(visits.first - firstLit_.room.data());
}

template <bool Recorded>
bool LightingManager::VisitCell(FloorGrid& grid, Visits& visits, GridPos cell) {
    // Beyond the square nothing is kept and nothing blocks.
    if (!FloorGrid::Contains(cell)) {
        if (Recorded) {
            *visits.visited++ = cell;
        }
        *visits.first++ = cell;
        return true;
    }
    return VisitInside<Recorded>(grid, visits, cell, FloorGrid::IndexOf(cell));
}

// Inlined into the loops over the sight lines, which make nearly all of an update's visits. A
// repeat is written and not kept, without a branch: repeats come in no pattern a processor
// could predict.
template <bool Recorded>
[[gnu::always_inline]] inline bool LightingManager::VisitInside(FloorGrid& grid, Visits& visits,
                                                                GridPos cell, std::size_t i) {
    if (Recorded) {
        *visits.visited++ = cell;
    }
    *visits.first = cell;
    visits.first += visits.lit[i] != visits.stamp ? 1 : 0;
    visits.lit[i] = visits.stamp;
    const bool blocks = Blocks(grid.TypeAt(i), cell);
    grid.LightAt(i, blocks);
    return !blocks;
}

bool LightingManager::DoorShut(GridPos cell) const {
    // A door cell the map does not know is taken as shut.
    const Door* door = level_.Doors().Find(cell);
    return door == nullptr || !door->open;
}

// The lit cells are taken in the order they were first lit: a repeat would find every fogged
// neighbour handled already. No cell gains fog here, so a cell without fog never needs treating.
void LightingManager::RemoveExtraFog(FloorGrid& grid) {
    constexpr int inner = FloorGrid::Extent - 1;
    constexpr auto side = static_cast<std::ptrdiff_t>(FloorGrid::Side);
    for (const GridPos v : firstLit_.Cells()) {
        if (std::abs(v.x) <= inner && std::abs(v.y) <= inner) {
            // Away from the square's edge the neighbours are fixed steps away; most cells
            // here have no fog and are passed over at once.
            const auto i = static_cast<std::ptrdiff_t>(FloorGrid::IndexOf(v));
            for (const std::ptrdiff_t step :
                 {std::ptrdiff_t{0}, side, std::ptrdiff_t{1}, -side, std::ptrdiff_t{-1}}) {
                const auto n = static_cast<std::size_t>(i + step);
                if (grid.FogAt(n) && handled_[n] != stamp_) {
                    TreatFoggedCell(grid, n);
                }
            }
            continue;
        }
        for (const GridPos n : {v, GridPos{v.x + 1, v.y}, GridPos{v.x, v.y + 1},
                                GridPos{v.x - 1, v.y}, GridPos{v.x, v.y - 1}}) {
            // A cell outside the square is left as it is.
            if (FloorGrid::Contains(n)) {
                const std::size_t i = FloorGrid::IndexOf(n);
                if (grid.FogAt(i) && handled_[i] != stamp_) {
                    TreatFoggedCell(grid, i);
                }
            }
        }
    }
}

void LightingManager::TreatFoggedCell(FloorGrid& grid, std::size_t i) {
    handled_[i] = stamp_;
    const auto cell = GridPos{static_cast<std::int32_t>(i / FloorGrid::Side) - FloorGrid::Extent,
                              static_cast<std::int32_t>(i % FloorGrid::Side) - FloorGrid::Extent};
    if (!HasFoggedCorner(grid, cell)) {
        grid.SetFogAt(i, false);
    }
}

bool LightingManager::PlayerCanSee(GridPos cell) const {
    return PlayerCanSee(level_.Grid(), cell);
}

bool LightingManager::PlayerCanSee(const FloorGrid& grid, GridPos cell) {
    return grid.ClearAround(cell);
}

bool LightingManager::LineOfSight(GridPos from, GridPos to) {
    FloorGrid& grid = level_.Grid();
    // The line has a cell for each step along its longer axis, both ends included.
    const auto span = [](std::int32_t a, std::int32_t b) {
        return static_cast<std::size_t>(std::llabs(std::int64_t{a} - b));
    };
    Visits visits = BeginVisits(std::max(span(from.x, to.x), span(from.y, to.y)) + 1, true);
    const bool reached = LineDrawingAlgorithm::Line(
        from.x, from.y, to.x, to.y, [this, &grid, &visits](int x, int y) {
            return VisitCell<true>(grid, visits, {x, y});
        });
    EndVisits(visits, true);
    Paint();
    return reached;
}

bool LightingManager::hasFogOfWar(GridPos cell) const {
    return level_.Grid().HasFog(cell);
}

void LightingManager::Paint() {
    level_.PaintChanges();
}

}  // namespace vf
