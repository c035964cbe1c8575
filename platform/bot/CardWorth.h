#pragma once
#include <string>

namespace vf {
class Player;
}

namespace vf::bot {

// How much a card adds to a deck, as a player who has fought with it knows: 0 for a card that
// changes nothing, less for one that only dilutes the deck. Unknown cards count as 0.
double CardWorth(const std::string& card);

// The deck's least worth removable card, or empty when none may go.
std::string LeastWorthCard(const Player& player);

// Whether worshipping the altar helps the player more than it costs.
bool WorthWorshipping(const std::string& altar, const Player& player);

}  // namespace vf::bot
