#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/CreatureCard.h"
#include "content/PlayerCard.h"
#include "content/PlayerEffect.h"

namespace vf {

class Player;

// Where one battle stands: the creatures in their slots, the hand, energy, focus and the turn
// flags. The battle controller changes it by the rules; the screen only reads it.
class CombatState {
  public:
    CombatState() = default;
    // A deep copy off screen: the creatures cloned, the hand's cards copied; the copies' marks
    // (removal, skipped turns) point at the clones. The player record is still shared.
    CombatState(const CombatState& other);
    CombatState& operator=(const CombatState&) = delete;
    // The slot a living creature stands in, or -1.
    int SlotOf(const CreatureCard& creature) const;
    // The creature in a slot, or null.
    CreatureCard* CreatureAt(int slot) const;
    // Free slot numbers, ascending.
    std::vector<int> FreeSlots() const;
    // The creatures of a row (0 back, 1 front) in slot order; none for any other row.
    std::vector<CreatureCard*> CreaturesInRow(int row) const;
    // The creatures in acting order.
    std::vector<CreatureCard*> Creatures() const;
    // Adds a creature standing in a slot, last in acting order.
    void AddCreature(std::unique_ptr<CreatureCard> creature, int slot);
    // Takes a creature out of the fight; the record is kept until the battle is over, since
    // effects and routines may still hold it.
    void RemoveCreature(const CreatureCard& creature);
    // Drops every creature record.
    void ClearCreatures();
    // The four hand slots in order; null for an empty one.
    std::vector<PlayerCard*> HandCards() const;
    // Some hand card costs no more than the energy left.
    bool CanPlayAnyCard() const;
    // The start-of-turn effects on the creatures, each name once, in the order first met.
    std::vector<std::string> StartOfTurnEffectNames() const;
    // Hits a creature through its defences (the damage already focused); a creature brought to 0
    // or below is marked for removal. Returns the damage that got through.
    int HitCreature(CreatureCard& creature, int damage);

    // A battle is on screen; false while the player explores.
    bool battleMode = false;
    // The player fighting, shared with the run.
    std::shared_ptr<Player> player;
    // The creatures of the battle, alive or waiting to be removed, in acting order.
    std::vector<std::unique_ptr<CreatureCard>> creatureCards;
    // Creatures brought down, removed at the next clean-up.
    std::vector<CreatureCard*> destroyList;
    // Creatures that lose their next turn, one entry per turn.
    std::vector<CreatureCard*> enemiesToSkip;
    // Player effects run at the end of each player turn.
    std::vector<std::shared_ptr<PlayerEffect>> turnEndPlayerEffects;
    // Player effects run at the start of each player turn.
    std::vector<std::shared_ptr<PlayerEffect>> turnStartPlayerEffects;
    // The player may play cards; false while the creatures act.
    bool isPlayersTurn = false;
    // The creatures' turn has begun, so the frame loop does not start it twice.
    bool enemyHasPlayed = false;
    // Every creature is down; the victory screen waits for a tap.
    bool encounterIsDone = false;
    // The player turn under way, from 1.
    int TurnsThisEncounter = 0;
    // The four hand slots; an empty slot holds null.
    std::array<std::shared_ptr<PlayerCard>, 4> playerHand;
    // Energy the player has left this turn.
    int energyLeft = 0;
    // Multiplies the player's attacks while a focus card is in force.
    int focusStrengthModifier = 1;
    // A creature was hit since the multiplier was last reset; it goes back to 1 when the card's
    // play ends.
    bool resetFocus = false;

  private:
    // The slot of each entry of creatureCards.
    std::vector<int> creatureSlots_;
    std::vector<std::unique_ptr<CreatureCard>> graveyard_;
};

}  // namespace vf
