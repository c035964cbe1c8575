/*
 * The path search works on a grid it only reads: ReferenceFindPath asks ReferenceWalkable about
 * each neighbour, which in turn asks ReferenceCanSee. ReferenceLighting keeps state between calls:
 * each Update dims what the visible list holds, refills it by casting lines, then thins the fog
 * around it. Neighbour order, tie order and the number of random draws are all part of the result,
 * so changing any of them breaks the comparison. The doors pointer must be set before the first
 * line is cast, as Visit reads through it.
 */
#pragma once
// Plain, literal forms of the path finder and the lighting update: linear lists, a full sort
// before every expansion, and dimming everything lit before each update. The real ones use
// faster containers and must agree with these on every result and every random draw.
#include <algorithm>
#include <set>
#include <vector>

#include "dungeon/Floor.h"
#include "dungeon/FloorGrid.h"
#include "dungeon/LineDrawingAlgorithm.h"
#include "engine/random/Random.h"
#include "explore/PathFindingNode.h"

namespace testing_support {

// True if the cell itself or any of its eight neighbours is free of fog.
inline bool ReferenceCanSee(const vf::FloorGrid& grid, vf::GridPos c) {
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (!grid.HasFog({c.x + dx, c.y + dy})) {
                return true;
            }
        }
    }
    return false;
}

inline bool ReferenceWalkable(const vf::FloorGrid& grid, vf::GridPos c, vf::GridPos end) {
    using vf::FunctionalType;
    if (!ReferenceCanSee(grid, c)) {
        return false;
    }
    const FunctionalType t = grid.Type(c);
    // The end cell counts whatever its type, so a path may finish on a chest or a wall, but it
    // still has to pass the fog test above.
    return c == end || t == FunctionalType::None || t == FunctionalType::Door ||
           t == FunctionalType::BuyableItem || t == FunctionalType::Signpost;
}

// The path, or nothing with failed set.
inline std::vector<vf::GridPos> ReferenceFindPath(const vf::FloorGrid& grid, vf::GridPos start,
                                                  vf::GridPos end, engine::Random& random,
                                                  bool& failed) {
    using Node = vf::PathFindingNode;
    // Nodes refer to each other by index because push_back may move them. Parent -1 marks the
    // start, which is never tested for walkability.
    std::vector<Node> nodes{{start, -1}};
    std::vector<int> open{0};
    std::vector<int> closed;
    const auto listed = [&](const std::vector<int>& list, vf::GridPos cell) {
        return std::any_of(list.begin(), list.end(),
                           [&](int i) { return nodes[i].coords == cell; });
    };
    failed = false;
    // Counts expansions, not steps from the start: all neighbours added by the third expansion get
    // G = 3, wherever they lie.
    int g = 0;
    while (!open.empty()) {
        // A stable sort keeps nodes of equal F in list order, older ones before newly added ones,
        // and so fixes which one is expanded next.
        std::stable_sort(open.begin(), open.end(),
                         [&](int a, int b) { return nodes[a].F < nodes[b].F; });
        const int current = open.front();
        open.erase(open.begin());
        closed.push_back(current);
        const vf::GridPos c = nodes[current].coords;
        if (c == end) {
            std::vector<vf::GridPos> path;
            for (int at = current; at != -1; at = nodes[at].parent) {
                path.push_back(nodes[at].coords);
            }
            std::reverse(path.begin(), path.end());
            // The start is dropped, so a search from a cell to itself returns an empty path with
            // failed still false.
            path.erase(path.begin());
            return path;
        }
        std::vector<vf::GridPos> kept;
        for (const vf::GridPos n : {vf::GridPos{c.x, c.y - 1}, vf::GridPos{c.x, c.y + 1},
                                    vf::GridPos{c.x - 1, c.y}, vf::GridPos{c.x + 1, c.y}}) {
            if (ReferenceWalkable(grid, n, end)) {
                kept.push_back(n);
            }
        }
        // Shuffles from the back, drawing one number fewer than there are kept cells: four cells
        // draw Below(4), Below(3) and Below(2), one or none draws nothing. Cells already listed
        // are shuffled too, so filtering them earlier would change the draws.
        for (std::size_t i = kept.size(); i > 1; --i) {
            std::swap(kept[i - 1], kept[random.Below(i)]);
        }
        for (const vf::GridPos n : kept) {
            if (listed(closed, n) || listed(open, n)) {
                continue;
            }
            const float G = static_cast<float>(g + 1);
            // Float rounding matters for distant ends: near 2,000,000,000 neighbouring floats are
            // 128 apart, so many nodes tie on F and list order decides.
            const float H = static_cast<float>(std::abs(n.x - end.x) + std::abs(n.y - end.y));
            nodes.push_back({n, current, G + H, G, H});
            open.push_back(static_cast<int>(nodes.size()) - 1);
        }
        // g is 499 during the 500th expansion, so the end must be among the first 500 nodes taken.
        if (g == 499) {
            break;
        }
        ++g;
    }
    failed = true;
    return {};
}

// Fog, dimming and the lit list of a floor, on its own copy of the grid.
struct ReferenceLighting {
    vf::FloorGrid grid;
    const vf::DoorMap* doors = nullptr;
    std::vector<vf::GridPos> visible;

    // Lights a cell and tells whether sight passes through it. Blocking cells are lit and listed
    // too, but fogged again until Treat decides. A door cell without a door entry counts as
    // closed.
    bool Visit(vf::GridPos c) {
        grid.SetDimmed(c, false);
        visible.push_back(c);
        const vf::Door* door = doors->Find(c);
        const bool closedDoor =
            grid.Type(c) == vf::FunctionalType::Door && (door == nullptr || !door->open);
        if (grid.Type(c) == vf::FunctionalType::Wall || closedDoor) {
            grid.SetFog(c, true);
            return false;
        }
        grid.SetFog(c, false);
        return true;
    }
    // Not a pure query: the cells it visits are lit and stay listed, so the next Update dims them.
    bool LineOfSight(vf::GridPos a, vf::GridPos b) {
        return vf::LineDrawingAlgorithm::Line(a.x, a.y, b.x, b.y, [&](int x, int y) {
            return Visit({x, y});
        });
    }
    void Treat(vf::GridPos c, std::set<vf::GridPos>& handled) {
        if (!handled.insert(c).second) {
            return;
        }
        const auto f = [&](int dx, int dy) { return grid.HasFog({c.x + dx, c.y + dy}); };
        // Fog stays if, at some corner, both sides and the diagonal between them are fogged. Each
        // lifted cell changes the answer for later ones, so the order of calls matters.
        const bool keep = (f(1, 0) && f(1, 1) && f(0, 1)) || (f(0, 1) && f(-1, 1) && f(-1, 0)) ||
                          (f(-1, 0) && f(-1, -1) && f(0, -1)) || (f(0, -1) && f(1, -1) && f(1, 0));
        if (!keep) {
            grid.SetFog(c, false);
        }
    }
    void Update(vf::GridPos h) {
        for (const vf::GridPos c : visible) {
            grid.SetDimmed(c, true);
        }
        visible.clear();
        for (int x = h.x - 12; x <= h.x + 12; ++x) {
            for (int y = h.y - 12; y <= h.y + 12; ++y) {
                // Cuts the 25 by 25 square to a circle: offset (12, 0) is in, (12, 1) is out
                // because the root of 145 exceeds 12.
                if (std::sqrt(static_cast<float>((x - h.x) * (x - h.x) + (y - h.y) * (y - h.y))) <=
                    12.0f) {
                    LineOfSight(h, {x, y});
                }
            }
        }
        std::set<vf::GridPos> handled;
        for (const vf::GridPos v : std::vector<vf::GridPos>(visible)) {
            Treat(v, handled);
            for (const vf::GridPos n : {vf::GridPos{v.x + 1, v.y}, vf::GridPos{v.x, v.y + 1},
                                        vf::GridPos{v.x - 1, v.y}, vf::GridPos{v.x, v.y - 1}}) {
                if (grid.HasFog(n)) {
                    Treat(n, handled);
                }
            }
        }
    }
};

}  // namespace testing_support
