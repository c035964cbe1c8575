#pragma once
#include <string>

#include "content/Altar.h"

namespace vf {

class Player;

// What worshipping each of the twelve altars does to the player, the deck and the card library.
class AltarEffects {
  public:
    // Whether the named altar has an effect.
    static bool Has(const std::string& altarName);
    // Runs the named altar's effect; an unknown name is logged and changes nothing.
    static void Execute(const std::string& altarName, Player& player);
    // Worships the altar: records its name on the player, runs its effect and uses it up.
    static void Worship(Altar& altar, Player& player);
};

}  // namespace vf
