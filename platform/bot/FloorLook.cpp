/*
 * Answers where the hero can go by walking the grid breadth first from the hero's cell, so the
 * nearest target is the one fewest steps away. The public queries differ in the test they give
 * Search; Find keeps the last cell of the path, PathTo the whole of it. No result is stored, so
 * each query sees the floor as it is at that moment.
 */
#include "platform/bot/FloorLook.h"

#include "explore/LevelStateManager.h"
#include "explore/MonsterTurn.h"

namespace vf::bot {

bool FloorLook::Walkable(GridPos cell) const {
    if (!LevelStateManager::Stores(cell)) {
        return false;
    }
    switch (Type(cell)) {
        case FunctionalType::None:
        case FunctionalType::BuyableItem:
        case FunctionalType::Signpost:
            return true;
        case FunctionalType::Door: {
            // A door cell without a door record counts as open.
            const Door* door = floor_.Doors().Find(cell);
            return door == nullptr || !door->locked;
        }
        default:
            return false;
    }
}

namespace {

// The cells a floor record stores, by a flat index.
constexpr int Side = 2 * LevelStateManager::MaxBound;
constexpr int Unseen = -1;

// Needs both coordinates from -MaxBound to MaxBound - 1, or the index runs into a neighbouring
// row. If MaxBound were 50, cell (3, -2) would give 53 * 100 + 48 = 5348, and CellAt would turn
// that back into 3 and -2.
int IndexOf(GridPos cell) {
    return (cell.x + LevelStateManager::MaxBound) * Side + cell.y + LevelStateManager::MaxBound;
}

GridPos CellAt(int index) {
    return {index / Side - LevelStateManager::MaxBound, index % Side - LevelStateManager::MaxBound};
}

}  // namespace

template <class Accept>
std::vector<GridPos> FloorLook::Search(Accept&& accept) const {
    // Where each reached cell was reached from; the walk never leaves the stored cells.
    std::vector<int> cameFrom(static_cast<std::size_t>(Side * Side), Unseen);
    std::vector<int> open{IndexOf(Hero())};
    // The hero's cell is its own origin, which marks it as seen: it is never offered to the test,
    // and PathTo the hero's own cell is empty.
    cameFrom[static_cast<std::size_t>(open.front())] = open.front();
    // Goes by index because open grows inside the loop, and push_back may invalidate iterators.
    for (std::size_t next = 0; next < open.size(); ++next) {
        const GridPos at = CellAt(open[next]);
        for (const GridPos step : {GridPos{0, 1}, GridPos{0, -1}, GridPos{1, 0}, GridPos{-1, 0}}) {
            const GridPos cell = at + step;
            // Stores is asked first, since a cell outside the record has no valid index.
            if (!LevelStateManager::Stores(cell) ||
                cameFrom[static_cast<std::size_t>(IndexOf(cell))] != Unseen) {
                continue;
            }
            cameFrom[static_cast<std::size_t>(IndexOf(cell))] = open[next];
            if (accept(cell)) {
                // Collected from the target back to the hero, whose cell is left out, then
                // reversed: from (0, 0) to (2, 0) the result is (1, 0), (2, 0).
                std::vector<GridPos> path{cell};
                for (int back = open[next]; back != IndexOf(Hero());
                     back = cameFrom[static_cast<std::size_t>(back)]) {
                    path.push_back(CellAt(back));
                }
                return {path.rbegin(), path.rend()};
            }
            // Applied after the test, so a chest, a monster or a fogged cell can end a walk but is
            // not walked through.
            if (Walkable(cell) && Explored(cell) && !floor_.Encounters().contains(cell)) {
                open.push_back(IndexOf(cell));
            }
        }
    }
    return {};
}

template <class Accept>
std::optional<GridPos> FloorLook::Find(Accept&& accept) const {
    const auto path = Search(accept);
    return path.empty() ? std::nullopt : std::optional(path.back());
}

std::vector<GridPos> FloorLook::PathTo(GridPos target) const {
    return Search([target](GridPos cell) { return cell == target; });
}

// Skipped cells are ruled out as targets only; a walk may still cross them.
std::optional<GridPos> FloorLook::Nearest(FunctionalType type,
                                          const std::set<GridPos>& skip) const {
    return Find(
        [&](GridPos cell) { return Explored(cell) && Type(cell) == type && !skip.contains(cell); });
}

std::optional<GridPos> FloorLook::Frontier(const std::set<GridPos>& skip) const {
    return Find([&](GridPos cell) {
        if (skip.contains(cell)) {
            return false;
        }
        const FunctionalType type = Type(cell);
        // A breakable counts even under fog, a treasure once it is explored. Walkable lets neither
        // be crossed, so what lies behind may be out of reach until they are dealt with.
        const bool obstacle = type == FunctionalType::Breakable ||
                              (type == FunctionalType::Treasure && Explored(cell));
        return obstacle || (Walkable(cell) && !Explored(cell));
    });
}

std::optional<GridPos> FloorLook::Monster(bool awakeOnly, const std::set<GridPos>& skip) const {
    const auto wanted = [&](GridPos cell, bool finalFigure) {
        const auto* monster = floor_.Encounters().Find(cell);
        if (monster == nullptr || !Explored(cell) || skip.contains(cell)) {
            return false;
        }
        if ((*monster)->EnemyName == MonsterTurn::FinalFigureName) {
            return finalFigure;
        }
        return !finalFigure && (!awakeOnly || (*monster)->State == MonsterState::Aggroed);
    };
    if (auto cell = Find([&](GridPos c) { return wanted(c, false); })) {
        return cell;
    }
    // The count covers the whole floor, including monsters in fog or in skip, so one unseen
    // monster is enough to hold the final figure back.
    if (awakeOnly || MonstersBesidesTheFinalFigure() > 0) {
        return std::nullopt;
    }
    return Find([&](GridPos c) { return wanted(c, true); });
}

int FloorLook::MonstersBesidesTheFinalFigure() const {
    int count = 0;
    floor_.Encounters().ForEach([&](GridPos, const std::shared_ptr<Encounter>& monster) {
        count += monster->EnemyName == MonsterTurn::FinalFigureName ? 0 : 1;
    });
    return count;
}

}  // namespace vf::bot
