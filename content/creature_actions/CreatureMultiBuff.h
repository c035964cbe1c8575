#pragma once
#include "content/CreatureActionManager.h"

namespace vf {

// Several actions used at once, in order, under one name.
class CreatureMultiBuff final : public CreatureAction {
  public:
    // Runs these actions in order when used.
    CreatureMultiBuff(std::string actionName, CreatureAnimationType anim,
                      CreatureActionManager::ActionList parts, std::string infoText,
                      std::string sound);

    // The actions run, in order.
    CreatureActionManager::ActionList actions;
    // How the creature moves while acting.
    CreatureAnimationType animation = CreatureAnimationType::Swirl;
    // Info text.
    std::string description;

    // Every part's message, each followed by a blank.
    std::string Execute(CreatureCard& creature) override;
    std::string GetInfo() const override { return name + ": " + description; }
    CreatureAnimationType GetAnimationType() const override { return animation; }
    // The mean of the parts' estimates.
    float getAverageDamage() const override;
};

}  // namespace vf
