#pragma once
#include "content/CreatureAction.h"

namespace vf {

// A creature turns every attack card in the player's hand into paper.
class CreatureDisarmPlayer final : public CreatureAction {
  public:
    explicit CreatureDisarmPlayer(std::string actionName)
        : CreatureAction(std::move(actionName), "Medium Magic") {}

    std::string Execute(CreatureCard& creature) override;
    std::string GetInfo() const override;
    CreatureAnimationType GetAnimationType() const override { return CreatureAnimationType::Swirl; }
    float getAverageDamage() const override { return 4; }
};

// A creature turns every card but the attacks in the player's hand into paper.
class CreatureUnshieldPlayer final : public CreatureAction {
  public:
    explicit CreatureUnshieldPlayer(std::string actionName)
        : CreatureAction(std::move(actionName), "Medium Magic") {}

    std::string Execute(CreatureCard& creature) override;
    std::string GetInfo() const override;
    CreatureAnimationType GetAnimationType() const override { return CreatureAnimationType::Swirl; }
    float getAverageDamage() const override { return 4; }
};

// A creature makes the player draw a whole new hand.
class CreatureReshufflePlayerDeck final : public CreatureAction {
  public:
    explicit CreatureReshufflePlayerDeck(std::string actionName)
        : CreatureAction(std::move(actionName), "Medium Magic") {}

    std::string Execute(CreatureCard& creature) override;
    std::string GetInfo() const override;
    CreatureAnimationType GetAnimationType() const override { return CreatureAnimationType::None; }
    float getAverageDamage() const override;
};

}  // namespace vf
