#pragma once
#include <set>
#include <string>

#include "platform/bot/Action.h"

namespace vf {
class CombatState;
class PlayerCard;
}  // namespace vf

namespace vf::bot {

// What a card's text promises for the moment: damage dealt, block and healing gained, health
// paid, read as the player reads the card.
struct CardPromise {
    int damage = 0;
    int block = 0;
    int heal = 0;
    int healthCost = 0;
    // Hits every enemy.
    bool toAll = false;
};

CardPromise ReadCard(const std::string& text, int energy);

// A battle move: the victory tap, the affordable card with the best damage or block for the
// moment dragged onto a creature (the weakest, or one it kills), or the clock.
class BattlePolicy {
  public:
    // Where the victory screen is tapped away.
    static constexpr engine::Vec2 VictoryTap{270, 480};

    Action Next(const CombatState& battle);
    // The card in this hand slot would not be played this turn; another is tried.
    void Refused(int slot) { refused_.insert(slot); }
    // A new turn: every card may be tried again.
    void NewTurn() { refused_.clear(); }

  private:
    // How good playing the card is now; 0 or less: better not.
    static double Worth(const PlayerCard& card, const CombatState& battle);

    std::set<int> refused_;
};

}  // namespace vf::bot
