#pragma once
#include <array>
#include <string>

namespace vf {

// A treasure chest: its gold and the two cards it offers.
struct Treasure {
    // The chest has been opened and emptied.
    bool open = false;
    // Gold the chest holds.
    int goldPieces = 0;
    // The names of the two cards the chest offers.
    std::array<std::string, 2> cards;

    // An empty, closed chest.
    Treasure() = default;
    // A closed chest with this gold and these two cards.
    Treasure(int gold, std::array<std::string, 2> offered)
        : goldPieces(gold), cards(std::move(offered)) {}
};

}  // namespace vf
