#pragma once
#include <memory>
#include <string>

namespace vf {

class CreatureCard;
class PlayerCard;

// What the screen hears from the battle's rules as they change the hand and the field. The rules
// themselves never draw: a battle played off screen has no watcher.
class BattleWatcher {
  public:
    virtual ~BattleWatcher() = default;

    // A card went into an empty hand slot; it has no picture yet.
    virtual void CardEntered(int slot, PlayerCard& card) = 0;
    // A card leaves its hand slot: played and crumbling (consumed), or simply gone.
    virtual void CardLeaving(PlayerCard& card, bool crumbles) = 0;
    // A draw left no affordable card in the hand.
    virtual void HandUnaffordable() = 0;
    // The energy left changed.
    virtual void EnergyChanged() = 0;
    // A held fatigue card made the card being played cost health.
    virtual void FatigueBites(int slot) = 0;
    // Makes a creature of a kind for a slot, shown on the field; null for an unknown kind.
    virtual std::unique_ptr<CreatureCard> MakeCreature(const std::string& name, int slot,
                                                       int level) = 0;
    // A creature brought down is about to leave the field.
    virtual void CreatureRemoved(CreatureCard& creature) = 0;
};

}  // namespace vf
