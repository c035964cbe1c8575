#pragma once
#include <string>
#include <vector>

namespace vf {

// What the player has met so far, kept in the preference store for the menu's almanac: the
// cards that were in the deck at a battle and the monsters fought, in the order first met.
class Almanac {
  public:
    // Notes a battle's foes and the deck it was fought with; names already known are skipped.
    static void MeetBattle(const std::vector<std::string>& foeNames,
                           const std::vector<std::string>& deckNames);
    static std::vector<std::string> MetCards();
    static std::vector<std::string> MetMonsters();
};

}  // namespace vf
