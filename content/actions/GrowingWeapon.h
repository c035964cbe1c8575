#pragma once
#include <memory>
#include <string>

#include "content/PlayerAction.h"

namespace vf {

// An unscaled hit that grows for good each time it kills. Every card holds its own copy, so
// copies that grew to different values grow apart.
class GrowingWeapon final : public PlayerAction {
  public:
    GrowingWeapon(int startDamage, int increase, DamageType type)
        : PlayerAction(type), damage(startDamage), damageIncrease(increase) {}

    // The damage now; saved with the deck.
    int damage;
    // What a kill adds.
    int damageIncrease;

    std::string Execute(CreatureCard* target) override;
    std::string GetDescription() override;
    std::shared_ptr<PlayerAction> ActionForCopy(std::shared_ptr<PlayerAction>) const override {
        return Copy();
    }
    // A separate weapon at the same damage.
    std::shared_ptr<GrowingWeapon> Copy() const;
};

// A hit that grows, for the rest of the battle, each time any copy of the card is played; a won
// battle puts every copy in the deck back to its starting damage.
class GrowingWeaponAllCopiesPerCombat final : public PlayerAction {
  public:
    GrowingWeaponAllCopiesPerCombat(int startDamage, int increase, DamageType type,
                                    std::string ofCard)
        : PlayerAction(type),
          startingDamage(startDamage),
          currentDamage(startDamage),
          damageIncrease(increase),
          cardName(std::move(ofCard)) {}

    // The damage a won battle returns to.
    int startingDamage;
    // The printed damage now.
    int currentDamage;
    // What each play adds.
    int damageIncrease;
    // The card whose copies grow together.
    std::string cardName;

    std::string Execute(CreatureCard* target) override;
    std::string GetDescription() override;
    void OnCombatEnd() override;
    std::shared_ptr<PlayerAction> ActionForCopy(std::shared_ptr<PlayerAction>) const override {
        return Copy();
    }
    // A separate weapon that starts at this one's current damage.
    std::shared_ptr<GrowingWeaponAllCopiesPerCombat> Copy() const;
};

}  // namespace vf
