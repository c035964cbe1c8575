#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/CreatureCard.h"

namespace vf {

// One monster kind of the bestiary; every creature of the kind is made from it for a level.
class CreatureBlueprint {
  public:
    // A kind whose actions are used as a shuffle bag.
    CreatureBlueprint(std::string kindName, std::string art, int die,
                      CreatureActionManager::ActionList actionList, CreatureCard::Sayings lines,
                      std::string infoText);
    // A kind with a ready action manager.
    CreatureBlueprint(std::string kindName, std::string art, int die,
                      std::unique_ptr<CreatureActionManager> manager, CreatureCard::Sayings lines,
                      std::string infoText);

    // The kind's name (bestiary key).
    std::string name;
    // The kind's picture.
    std::string artName;
    // Base health and size of the health die.
    int hitDie = 1;
    // The template manager every creature copies.
    std::unique_ptr<CreatureActionManager> actions;
    // Lines shown when tapped; may be null.
    CreatureCard::Sayings sayings;
    // Descriptive sentence.
    std::string info;
    // The kind's innate effects.
    std::vector<std::shared_ptr<Effect>> startingEffects;
    // The kind is undead.
    bool isUndead = false;

    // A new creature of this kind at a level, with rolled health and its own manager.
    std::unique_ptr<CreatureCard> Create(int level) const;
    // Whether the kind has an innate effect of this name.
    bool HasStartingEffect(const std::string& effectName) const;

  private:
    int genHealthAtLevel(int level) const;
};

}  // namespace vf
