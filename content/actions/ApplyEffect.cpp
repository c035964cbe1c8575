/*
 * Carries out the cards that put status effects on creatures or multiply those already there. The
 * applying actions keep a base effect or magnitude, get a new effect from EffectsLib when played,
 * attach it and report its magnitude. The card text is built from the base effect instead, leaving
 * the scaling of some numbers to the text template.
 */
#include "content/actions/ApplyEffect.h"

#include "content/BattleOperations.h"
#include "content/CreatureCard.h"
#include "content/EffectNames.h"
#include "content/EffectsLib.h"
#include "content/actions/ActionSupport.h"

namespace vf {

namespace {

std::string Applied(const std::shared_ptr<Effect>& effect) {
    if (!effect) {
        return "You applied nothing!";
    }
    return "You applied " + std::to_string(effect->magnitude()) + " " + effect->name + "!";
}

// The effect as the player applies it: its base magnitude through the player's multiplier.
std::shared_ptr<Effect> AsApplied(const std::shared_ptr<Effect>& base) {
    // Building a new effect by name leaves the action's own one at its base magnitude, so a second
    // play starts from the same number.
    return base ? EffectsLib::EffectByName(base->name, base->magnitude()) : nullptr;
}

// "Applies 3 Poison": effects the player's multipliers scale show their number through the
// text template, so it carries the multiplier.
std::string Applies(const std::shared_ptr<Effect>& effect) {
    if (!effect) {
        return "Applies nothing";
    }
    const std::string& name = effect->name;
    const std::string magnitude = std::to_string(effect->magnitude());
    // Only these three get the template form: Poison at 3 gives "Applies {Poison:3} Poison", while
    // an effect not listed here shows its plain number.
    const bool scaled =
        name == EffectNames::Poison || name == EffectNames::Burning || name == EffectNames::Weak;
    return "Applies " + (scaled ? "{" + name + ":" + magnitude + "}" : magnitude) + " " + name;
}

}  // namespace

std::string ApplySingleTargetEffect::Execute(CreatureCard* target) {
    auto applied = AsApplied(effect);
    if (applied && HasTarget(target)) {
        target->AddEffect(applied);
    }
    return Applied(applied);
}

std::string ApplySingleTargetEffect::GetDescription() {
    return formatDescription(Applies(effect));
}

std::string ApplyAOEEffect::Execute(CreatureCard*) {
    const auto applied = AsApplied(effect);
    if (applied) {
        for (CreatureCard* creature : BattleOperations::Current().Creatures()) {
            // Each creature needs an object of its own; with a shared one, a change of magnitude
            // on one enemy would show on all of them.
            creature->AddEffect(applied->copy());
        }
    }
    return Applied(applied);
}

std::string ApplyAOEEffect::GetDescription() {
    return formatDescription(Applies(effect) + " to all enemies");
}

std::string ApplyRandomSingleTargetEffect::Execute(CreatureCard* target) {
    // Drawn before the target check, so a random pick is made even when there is no creature to
    // receive it.
    const auto drawn = EffectsLib::GetRandomNegativeEffect(mag);
    if (drawn && HasTarget(target)) {
        target->AddEffect(drawn->copy());
    }
    return Applied(drawn);
}

std::string MultiplyEffect::Execute(CreatureCard*) {
    auto& battle = BattleOperations::Current();
    int count = 0;
    for (CreatureCard* creature : battle.Creatures()) {
        // A creature without the effect gives null and is neither animated nor counted. Otherwise
        // the magnitude changes in place: 4 with a factor of 2 becomes 8.
        if (Effect* effect = creature->getEffectyByName(targetEffect)) {
            effect->setMagnitude(effect->magnitude() * multiplicationFactor);
            battle.PlayAnimation("Plague", *creature);
            count += 1;
        }
    }
    return "You doubled " + targetEffect + " on " + std::to_string(count) + " enemies!";
}

std::string MultiplyEffect::GetDescription() {
    return "Doubles the amount of " + targetEffect + " on all enemies";
}

}  // namespace vf
