/*
 * Joins two rooms by carving cells of the floor grid, choosing the shape from the floor index.
 * Carve() sends floors 2 and 7 to a meander with random side steps and floor 5 to one that only
 * approaches the end; tutorial, boss and other floors get RightAngle(). The right-angle form lays
 * doors, while the meander draws each step from the context's generator.
 */
#include "dungeon/Corridors.h"

#include <vector>

#include "dungeon/FloorTables.h"

namespace vf {
namespace {

constexpr int kMaxMeanderSteps = 201;

int Sign(int v) {
    return (v > 0) - (v < 0);
}

// s and t must share a row or column, or the walk in HalfCorridor() never meets t. Equal points
// give {0, -1}, which is harmless as that walk is then empty.
GridPos HalfDirection(GridPos s, GridPos t) {
    if (s.x < t.x) {
        return {1, 0};
    }
    if (t.x < s.x) {
        return {-1, 0};
    }
    if (s.y < t.y) {
        return {0, 1};
    }
    return {0, -1};
}

// Walks from s (included) to t (excluded): the first wall becomes a door, later ones open.
void HalfCorridor(FloorGrid& layer, GridPos s, GridPos t) {
    const GridPos step = HalfDirection(s, t);
    bool doorPlaced = false;
    for (GridPos cell = s; cell != t; cell = cell + step) {
        if (!layer.Is(cell, FunctionalType::Wall)) {
            continue;
        }
        if (doorPlaced) {
            layer.Carve(cell);
        } else {
            layer.SetType(cell, FunctionalType::Door);
            doorPlaced = true;
        }
    }
}

// Bounces a coordinate back rather than pinning it: 12 stays, but 13 becomes 11.
int Clamp(int v) {
    if (v >= Corridors::MeanderClamp) {
        return Corridors::MeanderClamp - 2;
    }
    if (v <= -Corridors::MeanderClamp) {
        return -(Corridors::MeanderClamp - 2);
    }
    return v;
}

}  // namespace

void Corridors::Carve(LayoutContext& ctx, GridPos start, GridPos end, bool vertical) {
    if (!ctx.tutorial && !FloorTables::isBossLevel(ctx.floorIndex)) {
        if (ctx.floorIndex == MeanderLevelIdx1 || ctx.floorIndex == MeanderLevelIdx2) {
            Meander(ctx, start, end, true);
            return;
        }
        if (ctx.floorIndex == 5) {
            Meander(ctx, start, end, false);
            return;
        }
    }
    RightAngle(ctx.layer, start, end, vertical);
}

void Corridors::RightAngle(FloorGrid& layer, GridPos start, GridPos end, bool vertical) {
    const GridPos corner = vertical ? GridPos{start.x, end.y} : GridPos{end.x, start.y};
    // Both halves start at their own room and stop short of the corner, so each room gets its own
    // door and the corner is carved separately. From (-5, 3) to (4, -2), vertical puts the corner
    // at (-5, -2).
    HalfCorridor(layer, start, corner);
    HalfCorridor(layer, end, corner);
    layer.Carve(corner);
}

void Corridors::Meander(LayoutContext& ctx, GridPos start, GridPos end, bool includeRandom) {
    GridPos current = start;
    std::vector<GridPos> steps;
    for (int n = 0; n < kMaxMeanderSteps; ++n) {
        steps.clear();
        if (end.x != current.x) {
            // Three copies weight the draw. With both axes open and random steps on, the list has
            // 10 entries: each helpful direction has 4 chances in 10, each other one 1 in 10.
            steps.insert(steps.end(), 3, GridPos{Sign(end.x - current.x), 0});
        }
        if (end.y != current.y) {
            steps.insert(steps.end(), 3, GridPos{0, Sign(end.y - current.y)});
        }
        if (includeRandom) {
            steps.insert(steps.end(), {{0, 1}, {0, -1}, {1, 0}, {-1, 0}});
        }
        if (steps.empty()) {
            // Reached only without random steps, when start already equals end.
            return;
        }
        current = current + steps[ctx.rng.Range(0, static_cast<int>(steps.size()))];
        current = {Clamp(current.x), Clamp(current.y)};
        ctx.layer.Carve(current);
        if (current == end) {
            return;
        }
    }
}

}  // namespace vf
