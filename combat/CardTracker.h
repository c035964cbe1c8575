#pragma once

#include "core/CharacterClass.h"

namespace vf {

class PlayerCard;

// Counts the cards played for card texts, the Hoodlum's heal and the class unlocks. One per
// process; not part of the saved game.
class CardTracker {
  public:
    // The tracker of the current world, made on first use.
    static CardTracker& Instance();
    // Drops it when a new run starts. Nothing holds on to it: battles look it up as they play.
    static void ResetInstance();

    // A card is about to run its action.
    void PlayCard(const PlayerCard& card);
    // The turn ends (by the clock or a won battle): unspent energy may unlock the Nomad.
    void EndTurn();
    // A won battle ends the turn it was won in.
    void EndCombat() { EndTurn(); }
    // Zeroes the per-turn counters.
    void StartTurn();
    // Zeroes the per-turn and per-battle counters.
    void StartCombat();

    // Cards played in this process's run; paces the Hoodlum's healing.
    int totalCardsPlayed = 0;
    // Cards played this turn, the one playing included.
    int cardsPlayedThisTurn = 0;
    // Magic-damage cards played this turn.
    int magicCardsPlayedThisTurn = 0;
    // Health Potions played this battle.
    int healthPotionsPlayedThisCombat = 0;
    // The counts unlock classes; false for a battle played off screen.
    bool unlocks = true;

  private:
    void Unlock(CharacterClass unlocked) const;
};

}  // namespace vf
