#pragma once
#include "content/CreatureAction.h"

namespace vf {

// A turn spent on nothing (reloading, recovering).
class CreatureDoNothing final : public CreatureAction {
  public:
    // Does nothing, explained by the info text.
    CreatureDoNothing(std::string actionName, std::string infoText)
        : CreatureAction(std::move(actionName), "Summon"), info(std::move(infoText)) {}

    // What the creature is doing instead.
    std::string info;

    std::string Execute(CreatureCard& /*creature*/) override { return "..."; }
    std::string GetInfo() const override { return name + ": " + info; }
    CreatureAnimationType GetAnimationType() const override { return CreatureAnimationType::Swirl; }
    float getAverageDamage() const override { return 0; }
};

}  // namespace vf
