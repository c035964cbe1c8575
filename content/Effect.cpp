/*
 * Carries an effect's magnitude, rule, duration and icon. Setting the magnitude refreshes the
 * badge, and an effect that reaches magnitude 0 in Apply or runs out of turns asks its owner to
 * detach it. The visual is either an icon and badge of its own, or an indicator borrowed from the
 * creature.
 */
#include "content/Effect.h"

#include "content/BattleOperations.h"
#include "content/CreatureCard.h"
#include "engine/scene/Entity.h"

namespace vf {

Effect::Effect(std::string effectName, int magnitude, EffectType type, std::string infoText,
               std::string sprite, int spriteIndex, EffectRule rule)
    : name(std::move(effectName)),
      _mag(magnitude),
      Type(type),
      spriteFilename(std::move(sprite)),
      spriteIdx(spriteIndex),
      info(std::move(infoText)),
      applyEffect(std::move(rule)) {}

void Effect::setMagnitude(int value) {
    _mag = value;
    UpdateMagnitudeText();
}

std::shared_ptr<Effect> Effect::copy() const {
    return CopyAs<Effect>();
}

void Effect::UpdateMagnitudeText() {
    if (!magnitudeObj) {
        return;
    }
    magnitudeObj->text = std::to_string(_mag);
    // Hidden only at zero; a negative magnitude is still shown.
    magnitudeObj->visible = magnitudeObj->text != "0";
}

void Effect::InitVisual(engine::Entity& parent) {
    obj = &parent.AddChild("EffectIcon:" + name);
    obj->picture = spriteFilename;
    obj->size = CreatureCard::EffectIconSize;
    obj->fill = {20, 14, 18, 200};
    obj->drawOrder = 18;
    obj->hitTestable = false;
    // The badge is a sibling of the icon, not its child, so SetPosition has to move both and
    // RemoveObject has to destroy both.
    magnitudeObj = &parent.AddChild("EffectBadge:" + name);
    CreatureCard::StyleNumberBadge(*magnitudeObj);
    UpdateMagnitudeText();
}

void Effect::RemoveObject() {
    for (auto** part : {&obj, &magnitudeObj}) {
        if (*part) {
            (*part)->Destroy();
            *part = nullptr;
        }
    }
}

void Effect::SetPosition(engine::Vec2 position) {
    if (obj) {
        obj->position = position;
    }
    if (magnitudeObj) {
        magnitudeObj->position = position + CreatureCard::MagnitudeIndicatorOffset;
    }
}

void Effect::ShowIndicator(engine::Entity& parent, const char* indicatorName) {
    // Borrows a part the creature's visual owns, which is why HideIndicator hides it and forgets
    // the pointers instead of destroying it.
    obj = parent.Find(indicatorName);
    magnitudeObj = nullptr;
    if (obj) {
        obj->visible = true;
        magnitudeObj = obj->Find(CreatureCard::IndicatorNumberName);
    }
    UpdateMagnitudeText();
}

void Effect::HideIndicator() {
    if (obj) {
        obj->visible = false;
    }
    obj = nullptr;
    magnitudeObj = nullptr;
}

std::string Effect::GetInfo() const {
    std::string text = info;
    const std::string mag = std::to_string(_mag);
    // Replaces every placeholder; 5 is the length of "{mag}". At magnitude 3, "Blocks {mag}"
    // becomes "Blocks 3".
    for (auto at = text.find("{mag}"); at != std::string::npos; at = text.find("{mag}", at)) {
        text.replace(at, 5, mag);
    }
    return "<sprite=" + std::to_string(spriteIdx) + "> " + name + " (" + mag + ") : " + text;
}

int Effect::Apply(int damage) {
    // The rule may detach this effect; keep it alive until the end of this call.
    const auto keepAlive = weak_from_this().lock();
    // Without a rule the damage passes through unchanged.
    const int result = applyEffect ? applyEffect(damage, *this) : damage;
    // RemoveEffect clears owner, so if the rule has already detached this effect, it is not
    // removed twice.
    if (_mag == 0 && owner) {
        owner->RemoveEffect(*this);
    }
    return result;
}

void Effect::decrementDurationCounter() {
    // -1 marks an effect that does not expire by turns.
    if (expiresAfterTurns == -1) {
        return;
    }
    const auto keepAlive = weak_from_this().lock();
    const int before = expiresAfterTurns;
    expiresAfterTurns -= 1;
    // A counter of 2 drops to 1 on the first call, and the second call removes the effect. The
    // shared pointer above keeps it alive meanwhile.
    if (before == 1 && owner) {
        owner->RemoveEffect(*this);
    }
}

void Effect::PlayVisual(CreatureCard& target) const {
    if (!visual.empty()) {
        BattleOperations::Current().PlayAnimation(visual, target);
    }
}

}  // namespace vf
