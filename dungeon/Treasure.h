#pragma once
#include <array>
#include <string>

namespace vf {

// A treasure chest: its gold and the two cards it offers.
struct Treasure {
    bool open = false;
    int goldPieces = 0;
    std::array<std::string, 2> cards;

    Treasure() = default;
    Treasure(int gold, std::array<std::string, 2> offered)
        : goldPieces(gold), cards(std::move(offered)) {}
};

}  // namespace vf
