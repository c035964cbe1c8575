/*
 * Shows block as a number on the creature's shield indicator: InitVisual switches the indicator on
 * and then writes the value, since UpdateMagnitudeText does nothing while obj is null.
 */
#include "content/BlockEffect.h"

#include "content/CreatureCard.h"
#include "engine/scene/Entity.h"

namespace vf {

std::shared_ptr<Effect> BlockEffect::copy() const {
    return CopyAs<BlockEffect>();
}

void BlockEffect::UpdateMagnitudeText() {
    if (obj) {
        obj->text = std::to_string(magnitude());
    }
}

void BlockEffect::InitVisual(engine::Entity& parent) {
    ShowIndicator(parent, CreatureCard::ShieldIndicatorName);
    UpdateMagnitudeText();
}

void BlockEffect::RemoveObject() {
    HideIndicator();
}

}  // namespace vf
