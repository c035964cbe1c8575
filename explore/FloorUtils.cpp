/*
 * Finds paths over the floor grid, lists neighbouring cells, measures distance and slides sprites.
 * Path requests end in the private FindPath, which runs the search and logs a failure; the callers
 * differ only in where the grid, generator, log and working state come from. The slide is a
 * routine, so it advances only while the scheduler resumes it.
 */
#include "explore/FloorUtils.h"

#include <cmath>
#include <memory>

#include "core/World.h"
#include "explore/LevelStateManager.h"

namespace vf {

FloorUtils& FloorUtils::Instance() {
    return World::Current().Instance<FloorUtils>();
}

std::vector<GridPos> FloorUtils::FindPath(GridPos start, GridPos end) const {
    engine::Engine& engine = World::Current().GetEngine();
    const LevelStateManager* level = LevelStateManager::Instance();
    if (level == nullptr) {
        engine.GetLog().Error("Can't find path! No floor is loaded.");
        return {};
    }
    return FindPath(search_, level->Grid(), start, end, engine.GlobalRandom(), engine.GetLog());
}

std::vector<GridPos> FloorUtils::FindPath(const FloorGrid& grid, GridPos start, GridPos end,
                                          engine::Random& random, engine::Log& log) {
    // A working state of its own keeps this search apart from the one the live floor reuses.
    PathSearch search;
    return FindPath(search, grid, start, end, random, log);
}

std::vector<GridPos> FloorUtils::FindPath(PathSearch& search, const FloorGrid& grid, GridPos start,
                                          GridPos end, engine::Random& random, engine::Log& log) {
    std::vector<GridPos> path = search.Run(grid, start, end, random);
    // An empty path is also the right answer when start is end, so only differing cells count as a
    // failure.
    if (path.empty() && start != end) {
        log.Error("Can't find path!");
    }
    return path;
}

std::vector<GridPos> FloorUtils::getOrthoAdjacentSquares(GridPos p) {
    return {{p.x, p.y + 1}, {p.x, p.y - 1}, {p.x + 1, p.y}, {p.x - 1, p.y}};
}

std::vector<GridPos> FloorUtils::getDiagonalAdjacentSquares(GridPos p) {
    return {{p.x + 1, p.y + 1}, {p.x + 1, p.y - 1}, {p.x - 1, p.y + 1}, {p.x - 1, p.y - 1}};
}

// Cells (0, 0) and (3, 4) are 5 apart.
float FloorUtils::RealDistBetween(GridPos a, GridPos b) {
    // The differences in 64 bits so that far-apart cells (the no-cell placeholder) cannot wrap.
    const auto dx = static_cast<float>(static_cast<std::int64_t>(a.x) - b.x);
    const auto dy = static_cast<float>(static_cast<std::int64_t>(a.y) - b.y);
    return std::sqrt(dx * dx + dy * dy);
}

engine::Routine FloorUtils::MoveFloorObject(engine::Entity& object, engine::Vec2 destination,
                                            float /*speed*/) {
    // The sprite's routine host outlives it as a flag: a destroyed sprite is never touched.
    const std::shared_ptr<engine::HostState> sprite = object.Routines().State();
    if (!sprite->alive) {
        co_return;
    }
    // The step is worked out once: a slide from (0, 0) to (1, 0) moves by 0.2 each time and takes
    // about 0.05 s.
    const engine::Vec2 fifth = (destination - object.WorldPosition()) / 5;
    for (int i = 0; i < 5; ++i) {
        object.SetWorldPosition(object.WorldPosition() + fifth);
        co_await engine::Wait{0.01};
        // The sprite may have been destroyed during the wait, so the flag is read before object is
        // used again.
        if (!sprite->alive) {
            co_return;
        }
    }
    // Removes the rounding error left by the five additions.
    object.SetWorldPosition(destination);
}

}  // namespace vf
