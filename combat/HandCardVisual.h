#pragma once
#include "engine/scene/Entity.h"

namespace vf {

class PlayerCard;

// The picture of a card in the battle hand, filling the place: the floor's card background, the
// card's art, its name, its energy cost and (for cards that cost health) the health-cost badge.
engine::Entity& BuildHandCardVisual(engine::Entity& parent, const PlayerCard& card,
                                    const engine::Rect& place, int floorIndex);
// Shows the card's current energy cost and the health it would cost the player now.
void ShowHandCardCosts(const PlayerCard& card, int healthCost);

}  // namespace vf
