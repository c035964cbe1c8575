#pragma once

namespace vf {

class PlayerCards;

// Builds every card kind of the game into a new deck's library, in the table's order.
void FillCardTable(PlayerCards& deck);

}  // namespace vf
