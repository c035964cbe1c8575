// The exploration rules that run on every hero step, beside a well-known roguelike library on
// the same floors, hero cells and endpoints: the lighting update against its symmetric
// shadow-casting field of view of the same radius, and the path finder against its four-way
// A*, both on a grid whose walkability the finder already keeps (as on every search after the
// first of a turn) and right after a fog change (the first). A whole step is the lighting
// update and the monsters' turn with every monster awake and chasing the hero. The path rows
// are read as ratios: FindPath over LibraryFourWayPath on the same floor, in one run.
#include <benchmark/benchmark.h>
#include <libtcod/fov.h>
#include <libtcod/path.h>

#include <set>

#include "FloorBench.h"
#include "explore/FloorUtils.h"
#include "explore/LightingManager.h"
#include "explore/MonsterTurn.h"

namespace {

using vf::FloorGrid;
using vf::GridPos;

// An end cell no floor reaches, so the library's map holds only the cells any path may cross.
constexpr GridPos kNowhere{1000, 1000};

// A generated floor after a walk of its hero: the cells walked, endpoints of paths found on
// it, the first cell of each monster group, and the same floor as the library's map.
struct ExploredFloor : bench_support::FloorBench {
    explicit ExploredFloor(int floorIndex) : lighting(level) {
        Generate(floorIndex);
        lighting.Clear();
        Walk();
        CollectPaths();
        std::set<const vf::EncounterSet*> groups;
        level.Encounters().ForEach([&](GridPos cell, const std::shared_ptr<vf::Encounter>& e) {
            if (groups.insert(e->encounterSet.get()).second) {
                groupCells.push_back(cell);
            }
        });
        BuildMap();
    }
    ~ExploredFloor() {
        TCOD_path_delete(path);
        TCOD_map_delete(map);
    }

    GridPos PlainCell() {
        for (;;) {
            const GridPos cell{picks.Range(-21, 21), picks.Range(-21, 21)};
            if (level.Grid().Type(cell) == vf::FunctionalType::None &&
                (tour.empty() || lighting.PlayerCanSee(cell))) {
                return cell;
            }
        }
    }
    // Walks to seen cells, opening doors on the way, lighting every step.
    void Walk() {
        tour.push_back(PlainCell());
        lighting.UpdateLighting(tour.back());
        while (tour.size() < 200) {
            for (const GridPos step :
                 vf::FloorUtils::Instance().FindPath(tour.back(), PlainCell())) {
                if (vf::Door* door = level.Doors().Find(step)) {
                    door->open = true;
                }
                tour.push_back(step);
                lighting.UpdateLighting(step);
            }
        }
    }
    void CollectPaths() {
        while (endpoints.size() < 100) {
            const GridPos from = tour[static_cast<std::size_t>(picks.Range(0, 200))];
            const GridPos to = PlainCell();
            if (from != to && !vf::FloorUtils::Instance().FindPath(from, to).empty()) {
                endpoints.emplace_back(from, to);
            }
        }
    }
    void BuildMap() {
        const FloorGrid& grid = level.Grid();
        map = TCOD_map_new(FloorGrid::Side, FloorGrid::Side);
        for (int x = -FloorGrid::Extent; x <= FloorGrid::Extent; ++x) {
            for (int y = -FloorGrid::Extent; y <= FloorGrid::Extent; ++y) {
                const vf::Door* door = level.Doors().Find({x, y});
                const bool shut = grid.Type({x, y}) == vf::FunctionalType::Wall ||
                                  (grid.Type({x, y}) == vf::FunctionalType::Door && !door->open);
                TCOD_map_set_properties(map, x + FloorGrid::Extent, y + FloorGrid::Extent, !shut,
                                        vf::FloorUtils::IsWalkable(grid, {x, y}, kNowhere));
            }
        }
        path = TCOD_path_new_using_map(map, 0.0f);
    }

    vf::LightingManager lighting;
    engine::Random picks{2024};
    std::vector<GridPos> tour;
    std::vector<std::pair<GridPos, GridPos>> endpoints;
    std::vector<GridPos> groupCells;
    TCOD_Map* map = nullptr;
    TCOD_path_t path = nullptr;
};

constexpr int kOffset = FloorGrid::Extent;

void UpdateLighting(benchmark::State& state) {
    ExploredFloor floor(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        floor.lighting.UpdateLighting(floor.tour[i++ % floor.tour.size()]);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(UpdateLighting)->DenseRange(0, 9, 3)->Unit(benchmark::kMicrosecond);

void LibraryFieldOfView(benchmark::State& state) {
    ExploredFloor floor(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        const GridPos hero = floor.tour[i++ % floor.tour.size()];
        TCOD_map_compute_fov(floor.map, hero.x + kOffset, hero.y + kOffset,
                             vf::LightingManager::visionRadius, true, FOV_SYMMETRIC_SHADOWCAST);
        benchmark::DoNotOptimize(TCOD_map_is_in_fov(floor.map, kOffset, kOffset));
    }
}
BENCHMARK(LibraryFieldOfView)->DenseRange(0, 9, 3)->Unit(benchmark::kMicrosecond);

void FindPath(benchmark::State& state) {
    ExploredFloor floor(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [from, to] = floor.endpoints[i++ % floor.endpoints.size()];
        auto steps = vf::FloorUtils::Instance().FindPath(from, to);
        benchmark::DoNotOptimize(steps.data());
    }
}
BENCHMARK(FindPath)->DenseRange(0, 9, 3)->Unit(benchmark::kMicrosecond);

// The first search after a step that explored something, as on the first monster's turn
// then: a corner's fog flips, so the walkability the finder keeps between searches is worked
// out again. (A step that only moves the dimming keeps it.)
void FindPathAfterChange(benchmark::State& state) {
    ExploredFloor floor(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [from, to] = floor.endpoints[i++ % floor.endpoints.size()];
        floor.level.Grid().SetFog({-FloorGrid::Extent, -FloorGrid::Extent}, i % 2 == 0);
        auto steps = vf::FloorUtils::Instance().FindPath(from, to);
        benchmark::DoNotOptimize(steps.data());
    }
}
BENCHMARK(FindPathAfterChange)->DenseRange(0, 9, 3)->Unit(benchmark::kMicrosecond);

void LibraryFourWayPath(benchmark::State& state) {
    ExploredFloor floor(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [from, to] = floor.endpoints[i++ % floor.endpoints.size()];
        benchmark::DoNotOptimize(TCOD_path_compute(floor.path, from.x + kOffset, from.y + kOffset,
                                                   to.x + kOffset, to.y + kOffset));
    }
}
BENCHMARK(LibraryFourWayPath)->DenseRange(0, 9, 3)->Unit(benchmark::kMicrosecond);

// A hero's step with every monster awake: the lighting update and the monsters' turn, in which
// each monster searches a path to the hero and steps along it. The monsters start on the
// hero's walk, in explored cells, so that they chase; "moved" counts the monsters that
// stepped, per step.
void HeroStep(benchmark::State& state) {
    ExploredFloor floor(static_cast<int>(state.range(0)));
    // The monsters stand on the hero's way, a few steps apart.
    std::set<GridPos> taken(floor.tour.begin(), floor.tour.begin() + 10);
    std::size_t next = 10;
    for (const auto& [cell, monster] : floor.level.Encounters().Entries()) {
        while (next < floor.tour.size() && !taken.insert(floor.tour[next]).second) {
            ++next;
        }
        if (next < floor.tour.size() && !floor.level.Encounters().Find(floor.tour[next])) {
            floor.level.MoveEncounter(*monster, cell, floor.tour[next]);
        }
        next += 7;
    }
    // A group that reaches the hero starts no battle here.
    const vf::MonsterTurnHooks hooks;
    vf::MonsterTurn turn(floor.level, hooks);
    std::size_t i = 0;
    std::size_t moved = 0;
    const auto awake = [](GridPos, const std::shared_ptr<vf::Encounter>& monster) {
        monster->State = vf::MonsterState::Aggroed;
        monster->TurnsStandingStill = 0;
    };
    for (auto _ : state) {
        const GridPos hero = floor.tour[i++ % floor.tour.size()];
        floor.level.Encounters().ForEach(awake);
        floor.lighting.UpdateLighting(hero);
        turn.Take(hero);
        state.PauseTiming();
        floor.level.Encounters().ForEach(
            [&moved](GridPos, const std::shared_ptr<vf::Encounter>& monster) {
                moved += monster->TurnsStandingStill == 0 ? 1 : 0;
            });
        // The figures' slides end, as they would before the hero's next step.
        floor.engine.Advance(0.06);
        state.ResumeTiming();
    }
    state.counters["groups"] = static_cast<double>(floor.groupCells.size());
    state.counters["monsters"] = static_cast<double>(floor.level.Encounters().size());
    state.counters["moved"] =
        benchmark::Counter(static_cast<double>(moved) / static_cast<double>(i));
}
BENCHMARK(HeroStep)->DenseRange(0, 9, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
