#pragma once
#include <optional>
#include <vector>

namespace vf {

class CreatureCard;
class Fatigue;
class Player;
class PlayerCard;

// What a blow on the player did, for the screen to react to.
struct PlayerHit {
    // Health lost after block.
    int healthLost = 0;
    // The block took the whole blow (a blow of 0 counts).
    bool fullyBlocked = false;
};

// The arithmetic of a battle: damage, block, the creatures' defences, the focus multiplier and
// the health a card costs. The battle controller and every test double go through these, so a
// card test sees the numbers the real battle computes.
class BattleRules {
  public:
    // Block never grows past this.
    static constexpr int MaxBlock = 999;
    // Creatures stand in this many slots, three to a row: 0-2 the back row, 3-5 the front.
    static constexpr int CreatureSlots = 6;

    // The row (0 back, 1 front) a creature slot belongs to.
    static int RowOf(int slot) { return slot / 3; }

    // Damage times the focus multiplier when the blow uses focus.
    static int Focused(int damage, bool useFocus, int focusModifier);
    // Runs the damage through the creature's defences (block, dodge, ...) and takes it off its
    // health; returns the damage that got through. The creature may drop to 0 or below.
    static int HitCreature(CreatureCard& creature, int damage);
    // Hurts the player, through block when useBlock: the block soaks what it can and is spent.
    static PlayerHit HitPlayer(Player& player, int damage, bool useBlock);
    // Heals the player, never above maximum health.
    static void HealPlayer(Player& player, int amount);
    // Adds block, capped at MaxBlock.
    static void AddBlock(Player& player, int amount);
    // The gold a tax of this much on each creature brings, added to the player.
    static int TaxCreatures(Player& player, int amount, int creatureCount);
    // Takes gold, never below 0.
    static void LoseGold(Player& player, int amount);
    // The fatigue a held card carries, or null: it makes every other card played cost health.
    static const Fatigue* FatigueIn(const PlayerCard& held);
    // The health playing a card costs with the other hand cards held: its own cost plus their
    // fatigue, scaled by the player's health-cost modifier; none when nothing is owed.
    static std::optional<int> HealthCostOfPlay(const Player& player, const PlayerCard& played,
                                               const std::vector<const PlayerCard*>& othersHeld);
};

}  // namespace vf
