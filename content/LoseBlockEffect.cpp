/*
 * Lowers the player's defense, stopping at 0 when 5 is taken from 3, then refreshes the shown
 * number.
 */
#include "content/LoseBlockEffect.h"

#include <algorithm>

#include "content/BattleOperations.h"
#include "content/Player.h"

namespace vf {

void LoseBlockEffect::Execute() {
    auto& player = Player::GetInstance();
    player.defense = std::max(0, player.defense - amount);
    BattleOperations::Current().UpdateDefenseText();
}

}  // namespace vf
