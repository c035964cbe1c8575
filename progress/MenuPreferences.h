#pragma once
#include <string>

namespace vf {

// The preference keys the menus and end scenes keep, each behind one function so they can all
// be pointed at the game's table of stored preferences in one place.
namespace menu_keys {

// Integer 1 once the rating request was shown.
inline std::string RateGameShown() {
    return "HasShownRateGameDialog";
}
// The cards and the monsters the player has met, one name a line.
inline std::string MetCards() {
    return "almanacCards";
}
inline std::string MetMonsters() {
    return "almanacMonsters";
}

}  // namespace menu_keys

}  // namespace vf
