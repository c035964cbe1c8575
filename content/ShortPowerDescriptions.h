#pragma once
#include <string>

#include "core/CharacterClass.h"

namespace vf {

// The one-line class power shown on the player's status screen.
class ShortPowerDescriptions {
  public:
    // The class's power in a few words; empty for a value outside the classes.
    static std::string Get(CharacterClass characterClass);
};

}  // namespace vf
