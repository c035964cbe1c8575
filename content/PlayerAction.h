#pragma once
#include <memory>
#include <string>

#include "content/DamageType.h"

namespace vf {

class CreatureCard;

// The rule a card runs when played. Actions are shared by a library master and all its copies, so
// they keep no per-card state (the growing weapons are the exception and copy themselves).
class PlayerAction {
  public:
    explicit PlayerAction(DamageType type = DamageType::none) : damageType(type) {}
    virtual ~PlayerAction() = default;

    // The damage the action deals; none for everything that is not an attack.
    DamageType damageType = DamageType::none;

    // Performs the rule on the creature the card was dropped on (null when untargeted); returns
    // the message shown under "You used ...".
    virtual std::string Execute(CreatureCard* target) = 0;
    // The card's rule text for the current player.
    virtual std::string GetDescription() = 0;
    // Called on every deck card's action when a battle is won.
    virtual void OnCombatEnd() {}
    // The action a copy of a card gets: this same shared action, unless the kind copies itself.
    virtual std::shared_ptr<PlayerAction> ActionForCopy(std::shared_ptr<PlayerAction> self) const {
        return self;
    }

    // The current player's multiplier for a damage type.
    static float GetDamageModifier(DamageType type);
    // A printed damage number as the current player deals it (class modifiers, Viking bonus).
    static int GetModifiedDamage(int originalDamage, DamageType type);
    // A printed block number as the current player gains it.
    static int GetModifiedBlock(int block);
    // A printed heal number as the current player heals it.
    static int GetModifiedHeal(int heal);

    // This action's printed damage as the current player deals it.
    int modifyDamageType(int damage) const;
    // The damage text of a printed number: a range with the current value for a Viking's
    // physical action, otherwise the single number.
    std::string getModifiedDmgRangeDescription(int damage) const;

  protected:
    // Fills the placeholders of a card text template for the current player.
    std::string formatDescription(const std::string& text) const;

  private:
    static float GetBaseModifiedDamage(int originalDamage, DamageType type);
};

}  // namespace vf
