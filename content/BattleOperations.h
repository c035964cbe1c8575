#pragma once
#include <string>

namespace vf {

class CreatureCard;

// What the rule objects (card actions, effects, player hooks) ask of the battle in progress. The
// battle controller implements it and binds itself into the World while it lives; with no battle
// bound, Current() answers a stand-in that logs each request and changes nothing.
class BattleOperations {
  public:
    virtual ~BattleOperations() = default;

    // The battle bound in the current world, or the logging stand-in.
    static BattleOperations& Current();

    // Whether a battle is under way (not just the controller existing).
    virtual bool IsInBattle() const = 0;
    // Energy left in the current turn.
    virtual int EnergyLeft() const = 0;
    // Cards already played this turn, the one being played included.
    virtual int CardsPlayedThisTurn() const = 0;

    // Deals damage through the creature's defensive effects; returns the damage after them.
    virtual int DealDamageToCreature(CreatureCard& creature, int damage, bool useFocusStrength) = 0;
    // The creature loses its next action.
    virtual void SkipCreatureTurn(CreatureCard& creature) = 0;
    // Plays the named animation on the creature.
    virtual void PlayAnimation(const std::string& animation, CreatureCard& target) = 0;
    // Replaces a random hand card by a fresh draw.
    virtual void DiscardRandomCard() = 0;
    // Heals the player, capped at maximum health.
    virtual void HealPlayer(int amount) = 0;
    // Shows the player's current block.
    virtual void UpdateDefenseText() = 0;
};

}  // namespace vf
