#include "explore/LightingManager.h"

#include <algorithm>
#include <array>

#include "core/World.h"
#include "dungeon/FloorGridPainter.h"
#include "dungeon/LineDrawingAlgorithm.h"
#include "explore/LevelStateManager.h"

namespace vf {

namespace {

constexpr std::size_t kCells = static_cast<std::size_t>(FloorGrid::Side) * FloorGrid::Side;

std::size_t Index(GridPos cell) {
    return static_cast<std::size_t>((cell.x + FloorGrid::Extent) * FloorGrid::Side +
                                    (cell.y + FloorGrid::Extent));
}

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

}  // namespace

LightingManager::LightingManager(LevelStateManager& level)
    : level_(level), lit_(kCells, 0), handled_(kCells, 0), spread_(kCells, 0) {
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
    Paint();
}

void LightingManager::UpdateLighting(GridPos h) {
    if (++stamp_ == 0) {
        std::fill(lit_.begin(), lit_.end(), 0);
        std::fill(handled_.begin(), handled_.end(), 0);
        std::fill(spread_.begin(), spread_.end(), 0);
        stamp_ = 1;
    }
    const std::size_t previousCount = visible_.size();
    const auto visit = [this](int x, int y) { return VisitCell({x, y}); };
    for (int x = h.x - visionRadius; x <= h.x + visionRadius; ++x) {
        for (int y = h.y - visionRadius; y <= h.y + visionRadius; ++y) {
            const int dx = x - h.x;
            const int dy = y - h.y;
            if (dx * dx + dy * dy <= visionRadius * visionRadius) {
                LineDrawingAlgorithm::Line(h.x, h.y, x, y, visit);
            }
        }
    }
    DimWhatLeftSight(previousCount);
    RemoveExtraFog();
    Paint();
}

// The cells lit before this update are dimmed only when no line lit them again: the same end
// state as dimming them all first, with only the cells that changed left to paint.
void LightingManager::DimWhatLeftSight(std::size_t previousCount) {
    FloorGrid& grid = level_.Grid();
    for (std::size_t i = 0; i < previousCount; ++i) {
        const GridPos cell = visible_[i];
        if (!Stamped(cell, lit_)) {
            grid.SetDimmed(cell, true);
        }
    }
    visible_.erase(visible_.begin(), visible_.begin() + static_cast<std::ptrdiff_t>(previousCount));
}

bool LightingManager::Stamped(GridPos cell, std::vector<std::uint32_t>& stamps) const {
    return FloorGrid::Contains(cell) && stamps[Index(cell)] == stamp_;
}

bool LightingManager::VisitCell(GridPos cell) {
    FloorGrid& grid = level_.Grid();
    grid.SetDimmed(cell, false);
    visible_.push_back(cell);
    if (FloorGrid::Contains(cell)) {
        lit_[Index(cell)] = stamp_;
    }
    if (Blocks(cell)) {
        grid.SetFog(cell, true);
        return false;
    }
    grid.SetFog(cell, false);
    return true;
}

bool LightingManager::Blocks(GridPos cell) const {
    switch (level_.Grid().Type(cell)) {
        case FunctionalType::Wall:
            return true;
        case FunctionalType::Door: {
            // A door cell the map does not know is taken as shut.
            const Door* door = level_.Doors().Find(cell);
            return door == nullptr || !door->open;
        }
        default:
            return false;
    }
}

void LightingManager::RemoveExtraFog() {
    const FloorGrid& grid = level_.Grid();
    for (const GridPos v : visible_) {
        // A repeat finds every fogged neighbour handled already: fog is only ever removed here.
        if (FloorGrid::Contains(v)) {
            if (spread_[Index(v)] == stamp_) {
                continue;
            }
            spread_[Index(v)] = stamp_;
        }
        TreatCell(v);
        for (const GridPos n : {GridPos{v.x + 1, v.y}, GridPos{v.x, v.y + 1}, GridPos{v.x - 1, v.y},
                                GridPos{v.x, v.y - 1}}) {
            if (grid.HasFog(n)) {
                TreatCell(n);
            }
        }
    }
}

void LightingManager::TreatCell(GridPos cell) {
    // Outside the square nothing can change.
    if (!FloorGrid::Contains(cell) || handled_[Index(cell)] == stamp_) {
        return;
    }
    handled_[Index(cell)] = stamp_;
    FloorGrid& grid = level_.Grid();
    if (grid.HasFog(cell) && !HasFoggedCorner(grid, cell)) {
        grid.SetFog(cell, false);
    }
}

bool LightingManager::PlayerCanSee(GridPos cell) const {
    return PlayerCanSee(level_.Grid(), cell);
}

bool LightingManager::PlayerCanSee(const FloorGrid& grid, GridPos cell) {
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (!grid.HasFog({cell.x + dx, cell.y + dy})) {
                return true;
            }
        }
    }
    return false;
}

bool LightingManager::LineOfSight(GridPos from, GridPos to) {
    const bool reached =
        LineDrawingAlgorithm::Line(from.x, from.y, to.x, to.y, [this](int x, int y) {
            return VisitCell({x, y});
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
