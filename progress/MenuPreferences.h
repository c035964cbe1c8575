#pragma once
#include <string>

#include "core/StoredPreferences.h"

namespace vf {

// The preference keys the menus and end scenes keep, each behind one function so they can all
// be pointed at the game's table of stored preferences in one place.
namespace menu_keys {

// Integer 1 once the rating request was shown.
inline std::string RateGameShown() {
    return StoredPreferences::RateDialogShownKey;
}
// The cards and the monsters the player has met, one name a line.
inline std::string MetCards() {
    return StoredPreferences::AlmanacCardsKey;
}
inline std::string MetMonsters() {
    return StoredPreferences::AlmanacMonstersKey;
}

}  // namespace menu_keys

}  // namespace vf
