#pragma once
#include <memory>
#include <string>

#include "content/Effect.h"
#include "content/PlayerAction.h"

namespace vf {

// Puts a status effect on the target, its magnitude scaled by the player's multiplier.
class ApplySingleTargetEffect final : public PlayerAction {
  public:
    explicit ApplySingleTargetEffect(std::shared_ptr<Effect> toApply)
        : effect(std::move(toApply)) {}

    // The effect to apply at its base magnitude; never attached itself.
    std::shared_ptr<Effect> effect;

    std::string Execute(CreatureCard* target) override;
    std::string GetDescription() override;
};

// Puts its own copy of a status effect on every enemy.
class ApplyAOEEffect final : public PlayerAction {
  public:
    explicit ApplyAOEEffect(std::shared_ptr<Effect> toApply) : effect(std::move(toApply)) {}

    // The effect to apply at its base magnitude; never attached itself.
    std::shared_ptr<Effect> effect;

    std::string Execute(CreatureCard* target) override;
    std::string GetDescription() override;
};

// Puts one of Poison, Burning, Weak and Stun, drawn at random, on the target.
class ApplyRandomSingleTargetEffect final : public PlayerAction {
  public:
    ApplyRandomSingleTargetEffect(std::string text, int magnitude)
        : description(std::move(text)), mag(magnitude) {}

    // The card text, shown as written.
    std::string description;
    // The base magnitude of the drawn effect.
    int mag;

    std::string Execute(CreatureCard* target) override;
    std::string GetDescription() override { return description; }
};

// Multiplies one effect on every enemy that has it.
class MultiplyEffect final : public PlayerAction {
  public:
    MultiplyEffect(std::string effectName, int factor)
        : targetEffect(std::move(effectName)), multiplicationFactor(factor) {}

    // The name of the effect to multiply.
    std::string targetEffect;
    // What its magnitude is multiplied by.
    int multiplicationFactor;

    std::string Execute(CreatureCard* target) override;
    std::string GetDescription() override;
};

}  // namespace vf
