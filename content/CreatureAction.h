#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/CreatureAnimationType.h"

namespace vf {

class CreatureCard;
class Effect;

// Something a monster does on its turn. Shared by every creature of a kind, so it keeps no
// per-creature state.
class CreatureAction {
  public:
    CreatureAction(std::string actionName, std::string sound)
        : name(std::move(actionName)), audioClip(std::move(sound)) {}
    virtual ~CreatureAction() = default;

    // The action's name, announced when it is used.
    std::string name;
    // The sound played with it.
    std::string audioClip;

    // Performs the action for the acting creature; returns the message shown at it.
    virtual std::string Execute(CreatureCard& creature) = 0;
    // The action's entry in the creature's info panel.
    virtual std::string GetInfo() const = 0;
    // How the creature moves while acting.
    virtual CreatureAnimationType GetAnimationType() const = 0;
    // Estimated damage per use, for encounter statistics.
    virtual float getAverageDamage() const = 0;
    // Attacks take the acting creature's attack modifiers just before they execute; other
    // actions ignore them.
    virtual void setModifiers(const std::vector<std::shared_ptr<Effect>>& /*modifiers*/) {}
};

}  // namespace vf
