#pragma once
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "platform/bot/Action.h"
#include "platform/bot/FloorLook.h"

namespace vf {
class Player;
}

namespace vf::bot {

// Where to walk on the floor: towards what woke, the altar, a ware worth its price, the
// shopkeeper when a card is worth removing, the fog's edge (pots and chests on the way), then the
// exit; on the last floor every monster and at last the final figure. A target the hero cannot
// reach is given up.
class FloorPolicy {
  public:
    // Taps on one floor after which the hero heads for the exit rather than exploring more.
    static constexpr int TapsBeforeLeaving = 250;
    // Taps at one target that leave the hero where it was before it is given up.
    static constexpr int TriesPerTarget = 3;

    // Whether a finger can tap the cell: it is on the screen, clear of the icons.
    using Tappable = std::function<bool(GridPos)>;

    // The next tap, or a wait when there is nowhere to go. A target off the screen is walked
    // towards through the farthest tappable cell on the way.
    Action Next(const FloorState& floor, int floorIndex, const Player& player, bool lastFloor,
                const Tappable& tappable);

  private:
    std::optional<GridPos> Target(const FloorState& floor, const Player& player, bool lastFloor);
    std::optional<GridPos> Errand(const FloorState& floor, const Player& player);
    void NewFloor(int floorIndex);
    // Counts a tap at the target and gives it up once taps stop moving the hero.
    void Tapped(GridPos target, GridPos hero);

    int floorIndex_ = -1;
    int taps_ = 0;
    // Cells given up or already seen to on this floor.
    std::set<GridPos> done_;
    std::optional<GridPos> lastTarget_;
    std::optional<GridPos> heroAtLastTap_;
    int idleTaps_ = 0;
};

}  // namespace vf::bot
