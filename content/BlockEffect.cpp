/*
 * Ties an effect to the shield indicator the creature's visual already holds, switching it instead
 * of building icons.
 */
#include "content/BlockEffect.h"

#include "content/CreatureCard.h"

namespace vf {

std::shared_ptr<Effect> BlockEffect::copy() const {
    return CopyAs<BlockEffect>();
}

void BlockEffect::InitVisual(engine::Entity& parent) {
    ShowIndicator(parent, CreatureCard::ShieldIndicatorName);
}

void BlockEffect::RemoveObject() {
    HideIndicator();
}

}  // namespace vf
