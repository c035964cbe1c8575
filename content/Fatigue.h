#pragma once
#include <string>

#include "content/PlayerAction.h"

namespace vf {

// A weight in the hand: playing it does nothing, but while it is held every other card played
// costs its damage in health (the battle controller adds it).
class Fatigue final : public PlayerAction {
  public:
    explicit Fatigue(int fatigueDamage) : damage(fatigueDamage) {}

    // Health every other card played costs while this is in the hand.
    int damage;

    std::string Execute(CreatureCard* target) override;
    std::string GetDescription() override;
};

}  // namespace vf
