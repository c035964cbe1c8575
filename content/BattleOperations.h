#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace vf {

class CreatureCard;
class Effect;
class PlayerCard;
class PlayerEffect;

// What the rule objects (card actions, creature actions, effects, player hooks) ask of the battle
// in progress. The battle controller implements it and binds itself into the World while it
// lives; with no battle bound, Current() answers a stand-in that logs each request and changes
// nothing.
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
    // The living creatures in acting order.
    virtual std::vector<CreatureCard*> Creatures() const = 0;

    // Deals damage through the creature's defensive effects; returns the damage after them.
    virtual int DealDamageToCreature(CreatureCard& creature, int damage, bool useFocusStrength) = 0;
    // The creature loses its next action.
    virtual void SkipCreatureTurn(CreatureCard& creature) = 0;
    // Plays the named animation on the creature ("Shake" shakes it).
    virtual void PlayAnimation(const std::string& animation, CreatureCard& target) = 0;
    // Replaces a random hand card by a fresh draw.
    virtual void DiscardRandomCard() = 0;
    // Heals the player, capped at maximum health.
    virtual void HealPlayer(int amount) = 0;
    // Shows the player's current block.
    virtual void UpdateDefenseText() = 0;

    // Hurts the player, through block when useBlock.
    virtual void DamagePlayer(int damage, bool useBlock) = 0;
    // Adds block, capped at 999.
    virtual void IncreaseDefense(int defense) = 0;
    // One energy every 0.1 s, n times.
    virtual void GainEnergy(int amount) = 0;
    // From the next frame, every hand card costs at most this until a card is played.
    virtual void SetNextCardCost(int cost) = 0;
    // The next damage dealt with focus is multiplied by this.
    virtual void FocusStrength(int multiplier) = 0;
    virtual int GetFocusStrengthModifier() const = 0;
    // Heals every creature, capped at its maximum.
    virtual void HealAllCreatures(int amount) = 0;
    // Gives every creature its own copy of the effect.
    virtual void EffectAllCreatures(const Effect& effect) = 0;
    // Creatures with an effect named "Burning".
    virtual int GetNumBurningMonsters() const = 0;
    // Gold for each creature; returns the gold gained.
    virtual int TaxMonsters(int amount) = 0;
    // Takes gold from the player, never below 0.
    virtual void PlayerLoseGold(int amount) = 0;
    // 0.25 s later, the whole hand is drawn anew.
    virtual void ReshuffleDeck() = 0;
    // A random hand card that is not already such a card becomes a copy; returns its old name.
    virtual std::string ReplaceRandomPlayerCard(const PlayerCard& newCard) = 0;
    // The hand card in a slot becomes a copy; returns its old name.
    virtual std::string ReplacePlayerCardAt(int slot, const PlayerCard& newCard) = 0;
    // 0.25 s later, every attack card in the hand becomes a Paper card.
    virtual void CreatureDisarmPlayer() = 0;
    // 0.25 s later, every non-attack card in the hand becomes a Paper card.
    virtual void CreatureUnshieldPlayer() = 0;
    // Places a new creature in a random free slot; false when all six are taken.
    virtual bool SummonCreature(const std::string& creatureName, int levelModifier) = 0;
    // The creatures of a row (0 back, 1 front) in slot order.
    virtual std::vector<CreatureCard*> GetCreaturesInRow(int row) const = 0;
    // The creature in a slot, or null.
    virtual CreatureCard* GetCreatureAtPosition(int slot) const = 0;
    // Free slot numbers, ascending.
    virtual std::vector<int> GetAvailableCreatureSpots() const = 0;
    // A player hook run at every end / start of the player's turn for the rest of this battle.
    virtual void AddTurnEndPlayerEffect(std::shared_ptr<PlayerEffect> effect) = 0;
    virtual void AddTurnStartPlayerEffect(std::shared_ptr<PlayerEffect> effect) = 0;
    // The four hand slots in order; null for an empty one.
    virtual std::vector<PlayerCard*> HandCards() const = 0;

    // The generator of the battle's chance: the creatures' blows, summons' slots, random cards.
    virtual engine::Random& Rolls() = 0;
    // The generator that orders the creatures' shuffle bags.
    virtual engine::Random& ActionOrder() = 0;
};

}  // namespace vf
