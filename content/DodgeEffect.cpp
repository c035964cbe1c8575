/*
 * Shows Dodge through an indicator already present in the creature's visual, so removal hides it
 * instead of destroying it.
 */
#include "content/DodgeEffect.h"

#include "content/CreatureCard.h"

namespace vf {

std::shared_ptr<Effect> DodgeEffect::copy() const {
    return CopyAs<DodgeEffect>();
}

void DodgeEffect::InitVisual(engine::Entity& parent) {
    ShowIndicator(parent, CreatureCard::DodgeIndicatorName);
}

void DodgeEffect::RemoveObject() {
    HideIndicator();
}

}  // namespace vf
