#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dungeon/FloorState.h"

namespace vf {
class CombatState;
class Player;
class PlayerCard;
class SaveGame;
}  // namespace vf

namespace vf::bot {

// Card names with how many cards bear each.
using CardCounts = std::map<std::string, int>;

// Each check below gives the broken rule with what broke it, or nothing when it holds.

// Every member of every group stands in the floor's map under its cell and in its group's map
// under the same cell, the same monster in both; no monster stands on two cells.
std::optional<std::string> CheckGroups(const FloorState& floor);
// No monster and not the hero stands on a wall.
std::optional<std::string> CheckStanding(const FloorState& floor);
// The hero's health from 0 to its maximum, gold never below 0; in battle, every creature still
// standing within its own health too.
std::optional<std::string> CheckPlayer(const Player& player);
std::optional<std::string> CheckCreatures(const CombatState& battle);
// In battle: energy never below 0, and no card in two places at once: the hand, the draw pile,
// the exhausted and the consumed cards together never hold more of a card than the deck holds,
// as the battle began or since (a card may add to the deck); what is missing was played and
// waits for the next shuffle.
std::optional<std::string> CheckCards(const CombatState& battle, const CardCounts& battleDeck);
// Each floor of the run's list is the floor first met at that index (its seed), and the current
// floor is within the list.
std::optional<std::string> CheckFloorList(const SaveGame& run,
                                          const std::map<int, int>& seedByFloor);
// No cell explored before has fog again: `explored` holds, by the grid's flat index, the open
// cells without fog when last checked, and is brought up to the grid (in the same pass) when
// none has. A wall's or door's fog follows its corners each time a sight line stops on it, so
// only the cells a sight line passes through count as explored for good.
std::optional<std::string> CheckExplored(const FloorGrid& grid,
                                         std::vector<std::uint8_t>& explored);
// The deck's cards by name.
CardCounts CountCards(const std::vector<std::shared_ptr<PlayerCard>>& cards);

// What the game shows at one moment; any part may be missing.
struct GameMoment {
    const FloorState* floor = nullptr;
    int floorIndex = -1;
    const Player* player = nullptr;
    const CombatState* battle = nullptr;
    const SaveGame* run = nullptr;
};

// What the floor's checks read, folded into one number: the monsters with their cells and
// groups, each group's map as it stands (by its version), the hero's cell and the grid's types
// and fog. Two moments with the same number give the same verdicts.
std::uint64_t FloorChecksRead(const FloorState& floor);
// The same for the battle's card check: which cards are in the deck, the pile, the exhausted
// and consumed cards and the hand, in order.
std::uint64_t CardsCheckReads(const CombatState& battle);

// Runs every check after every step, remembering what the checks compare with: the explored
// cells and seed of each floor met, and the deck each battle began with. A check whose inputs
// did not change since it last passed is not run again, so a move costs what it changed.
class InvariantWatch {
  public:
    std::optional<std::string> Check(const GameMoment& now);
    // A run continued from the file starts a new battle memory but keeps the floors'.
    void ForgetBattle() {
        battleDeck_.reset();
        cardsPassed_.reset();
    }

  private:
    std::optional<std::string> CheckFloor(const FloorState& floor, int floorIndex);
    std::optional<std::string> CheckBattle(const CombatState& battle);

    std::map<int, std::vector<std::uint8_t>> explored_;
    // What paths and explored cells read of each floor's grid when its explored cells were
    // taken: an unchanged grid needs no second look.
    std::map<int, std::uint64_t> exploredVersion_;
    std::map<int, int> seedByFloor_;
    std::optional<CardCounts> battleDeck_;
    // What the floor's and the cards' checks read when they last passed.
    std::optional<std::pair<const FloorState*, std::uint64_t>> floorPassed_;
    std::optional<std::uint64_t> cardsPassed_;
};

}  // namespace vf::bot
