/*
 * Hands the stored amount to the current battle on each run.
 */
#include "content/HealEffect.h"

#include "content/BattleOperations.h"

namespace vf {

void HealEffect::Execute() {
    BattleOperations::Current().HealPlayer(amount);
}

}  // namespace vf
