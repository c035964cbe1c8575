#pragma once
#include <memory>

#include "content/PlayerCard.h"

namespace vf {

// The useless bit of paper a disarming or unshielding creature leaves in the hand. It is not in
// the card library, so playing it removes nothing from the deck.
std::shared_ptr<PlayerCard> MakePaperCard();

}  // namespace vf
