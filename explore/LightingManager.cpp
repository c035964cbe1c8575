#include "explore/LightingManager.h"

#include <algorithm>
#include <array>

#include "core/World.h"
#include "dungeon/FloorGridPainter.h"
#include "dungeon/LineDrawingAlgorithm.h"
#include "explore/LevelStateManager.h"

namespace vf {

namespace {

// A fogged cell keeps its fog while any corner of its ring is fogged all through.
bool HasFoggedCorner(const FloorGrid& grid, GridPos c) {
    // E, NE, N, NW, W, SW, S, SE, and E again to close the last corner.
    const std::array<bool, 9> fog{grid.HasFog({c.x + 1, c.y}), grid.HasFog({c.x + 1, c.y + 1}),
                                  grid.HasFog({c.x, c.y + 1}), grid.HasFog({c.x - 1, c.y + 1}),
                                  grid.HasFog({c.x - 1, c.y}), grid.HasFog({c.x - 1, c.y - 1}),
                                  grid.HasFog({c.x, c.y - 1}), grid.HasFog({c.x + 1, c.y - 1}),
                                  grid.HasFog({c.x + 1, c.y})};
    for (std::size_t corner = 0; corner < 8; corner += 2) {
        if (fog[corner] && fog[corner + 1] && fog[corner + 2]) {
            return true;
        }
    }
    return false;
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
};

const SightLines& Lines() {
    static const SightLines lines = [] {
        constexpr int r = LightingManager::visionRadius;
        SightLines built;
        for (int x = -r; x <= r; ++x) {
            for (int y = -r; y <= r; ++y) {
                if (x * x + y * y <= r * r) {
                    LineDrawingAlgorithm::Line(0, 0, x, y, [&built](int px, int py) {
                        built.cells.push_back({px, py});
                        built.steps.push_back(std::ptrdiff_t{px} * FloorGrid::Side + py);
                        return true;
                    });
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
    visible_.clear();
    firstLit_.count = 0;
    // What was lit is forgotten, marks included.
    NextStamp();
    Paint();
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
    visible_.clear();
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

void LightingManager::CellList::Grow() {
    room.resize(2 * room.size() + 64);
}

// When the hero's whole circle of sight lies in the square, no cell needs checking and each
// cell's index is a fixed step from the hero's.
template <bool WholeCircleInside>
void LightingManager::CastSightLines(FloorGrid& grid, GridPos h) {
    const SightLines& lines = Lines();
    // The hero's index, taken only when the hero is inside.
    const std::ptrdiff_t origin =
        WholeCircleInside ? static_cast<std::ptrdiff_t>(FloorGrid::IndexOf(h)) : 0;
    std::size_t at = 0;
    for (const std::size_t end : lines.ends) {
        for (; at < end; ++at) {
            const GridPos cell = h + lines.cells[at];
            const bool through =
                WholeCircleInside
                    ? VisitInside(grid, cell, static_cast<std::size_t>(origin + lines.steps[at]))
                    : VisitCell(grid, cell);
            if (!through) {
                break;
            }
        }
        at = end;
    }
}

bool LightingManager::VisitCell(FloorGrid& grid, GridPos cell) {
    // Beyond the square nothing is kept and nothing blocks.
    if (!FloorGrid::Contains(cell)) {
        visible_.push_back(cell);
        firstLit_.Add(cell, true);
        return true;
    }
    return VisitInside(grid, cell, FloorGrid::IndexOf(cell));
}

// Inlined into the loops over the sight lines, which make nearly all of an update's visits.
[[gnu::always_inline]] inline bool LightingManager::VisitInside(FloorGrid& grid, GridPos cell,
                                                                std::size_t i) {
    visible_.push_back(cell);
    firstLit_.Add(cell, lit_[i] != stamp_);
    lit_[i] = stamp_;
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
    for (const GridPos v : firstLit_.Cells()) {
        for (const GridPos n : {v, GridPos{v.x + 1, v.y}, GridPos{v.x, v.y + 1},
                                GridPos{v.x - 1, v.y}, GridPos{v.x, v.y - 1}}) {
            // A cell outside the square is left as it is.
            if (FloorGrid::Contains(n)) {
                TreatFoggedCell(grid, n);
            }
        }
    }
}

void LightingManager::TreatFoggedCell(FloorGrid& grid, GridPos cell) {
    const std::size_t i = FloorGrid::IndexOf(cell);
    if (!grid.FogAt(i) || handled_[i] == stamp_) {
        return;
    }
    handled_[i] = stamp_;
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
    const bool reached =
        LineDrawingAlgorithm::Line(from.x, from.y, to.x, to.y, [this, &grid](int x, int y) {
            return VisitCell(grid, {x, y});
        });
    Paint();
    return reached;
}

bool LightingManager::hasFogOfWar(GridPos cell) const {
    return level_.Grid().HasFog(cell);
}

void LightingManager::Paint() {
    FloorGridPainter::Paint(level_.Grid(), level_.Layers());
}

}  // namespace vf
