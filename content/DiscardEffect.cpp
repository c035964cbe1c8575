/*
 * Passes each run on to the current battle's random discard.
 */
#include "content/DiscardEffect.h"

#include "content/BattleOperations.h"

namespace vf {

void DiscardEffect::Execute() {
    BattleOperations::Current().DiscardRandomCard();
}

}  // namespace vf
