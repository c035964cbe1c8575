#pragma once

namespace vf {

class PlayerCard;

// Counts the cards played for card texts, the Hoodlum's heal and the class unlocks. One per
// process; not part of the saved game.
class CardTracker {
  public:
    // The tracker of the current world, made on first use.
    static CardTracker& Instance();
    // Drops it when a new run starts.
    static void ResetInstance();

    // A card is about to run its action.
    void PlayCard(const PlayerCard& card);
    // The turn ends (by the clock or a won battle): unspent energy may unlock the Nomad.
    void EndTurn();
    void EndCombat() { EndTurn(); }
    // Zeroes the per-turn counters.
    void StartTurn();
    // Zeroes the per-turn and per-battle counters.
    void StartCombat();

    int totalCardsPlayed = 0;
    int cardsPlayedThisTurn = 0;
    int magicCardsPlayedThisTurn = 0;
    int healthPotionsPlayedThisCombat = 0;
};

}  // namespace vf
