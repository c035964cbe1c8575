#pragma once
#include <optional>
#include <set>
#include <vector>

#include "dungeon/FloorState.h"

namespace vf::bot {

// The floor as the player sees it: explored cells, what stands on them, and where a walk can
// reach. Only cells the player has seen are walked through; the fog's edge is where to explore.
class FloorLook {
  public:
    explicit FloorLook(const FloorState& floor) : floor_(floor) {}

    GridPos Hero() const { return floor_.heroCell; }
    bool Explored(GridPos cell) const { return !floor_.Grid().HasFog(cell); }
    FunctionalType Type(GridPos cell) const { return floor_.Grid().Type(cell); }
    // A cell a walk passes through.
    bool Walkable(GridPos cell) const;
    // The nearest explored cell of a type that a walk reaches; nothing when none does.
    std::optional<GridPos> Nearest(FunctionalType type, const std::set<GridPos>& skip = {}) const;
    // The nearest cell at the fog's edge a walk reaches, or a pot or chest on the way.
    std::optional<GridPos> Frontier(const std::set<GridPos>& skip = {}) const;
    // The nearest explored monster, awake ones only when asked; the final figure last of all.
    std::optional<GridPos> Monster(bool awakeOnly, const std::set<GridPos>& skip = {}) const;
    // Monsters left on the floor besides the final figure.
    int MonstersBesidesTheFinalFigure() const;
    // The cells a walk to the target passes, the target last; empty when it is out of reach.
    std::vector<GridPos> PathTo(GridPos target) const;

  private:
    // Walks outwards from the hero through walkable explored cells and gives the path to the
    // first cell the test accepts, which ends the walk there, walkable or not; empty when none.
    template <class Accept>
    std::vector<GridPos> Search(Accept&& accept) const;
    template <class Accept>
    std::optional<GridPos> Find(Accept&& accept) const;

    const FloorState& floor_;
};

}  // namespace vf::bot
