#pragma once
#include <optional>
#include <set>
#include <string>

#include "platform/bot/Action.h"
#include "platform/bot/BattleSearch.h"

namespace vf {
class Battle;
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

// A battle move: the victory tap, then by the policy's kind either the affordable card with the
// best damage or block for the moment dragged onto a creature (the weakest, or one it kills) —
// "greedy" — or the move a search over copies of the battle finds best — "search"; or the clock.
class BattlePolicy {
  public:
    // Where the victory screen is tapped away.
    static constexpr engine::Vec2 VictoryTap{270, 480};
    // The policies by name.
    static constexpr const char* Greedy = "greedy";
    static constexpr const char* Search = "search";

    // A greedy policy.
    BattlePolicy() = default;
    // A policy of this kind; the search draws its own chance from the seed. "search:N" is the
    // search with N playouts a decision.
    BattlePolicy(const std::string& kind, std::uint64_t seed);
    // The search's budget a kind names; nothing for a kind that is no search.
    static std::optional<SearchBudget> SearchOf(const std::string& kind);

    Action Next(const Battle& battle);
    // The card in this hand slot would not be played this turn; another is tried.
    void Refused(int slot) { refused_.insert(slot); }
    // A new turn: every card may be tried again.
    void NewTurn() { refused_.clear(); }
    // Decisions the search's time cap cut short.
    int CappedDecisions() const { return capped_; }

  private:
    // How good playing the card is now; 0 or less: better not.
    static double Worth(const PlayerCard& card, const CombatState& battle);

    Action Greedily(const CombatState& battle);
    Action BySearch(const Battle& battle);

    std::set<int> refused_;
    std::optional<BattleSearch> search_;
    int capped_ = 0;
};

}  // namespace vf::bot
