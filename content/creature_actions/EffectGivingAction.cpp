/*
 * Creature actions that hand out a status effect. The action keeps one effect as a pattern, from
 * which its info icon, its damage estimate and the recipients' effects are all taken, so the
 * effect must not be null. The concrete buffs only choose the texts, sound and effect, and leave
 * the work to CreatureSelfBuff.
 */
#include "content/creature_actions/EffectGivingAction.h"

#include "content/BattleOperations.h"
#include "content/CreatureCard.h"
#include "content/EffectNames.h"
#include "content/EffectsLib.h"

namespace vf {

EffectGivingAction::EffectGivingAction(std::string actionName, std::string infoText,
                                       std::string usedText, std::shared_ptr<Effect> given,
                                       std::string sound)
    : CreatureAction(std::move(actionName), std::move(sound)),
      effect(std::move(given)),
      description(std::move(infoText)),
      verb(std::move(usedText)) {}

std::string EffectGivingAction::GetInfo() const {
    static const std::string placeholder = "{spr}";
    const std::string icon = "<sprite=" + std::to_string(effect->spriteIdx) + ">";
    std::string text = description;
    // The search resumes after the inserted icon, so every placeholder is replaced and new text is
    // not scanned again. With sprite 3, "Blocks {spr} the next 5 damage." becomes "Blocks
    // <sprite=3> the next 5 damage."
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + icon.size())) {
        text.replace(at, placeholder.size(), icon);
    }
    return name + ": " + text;
}

float EffectGivingAction::EffectDamageEquivalent() const {
    return EffectsLib::GetEffectStatisticalDamageEquivalent(
        effect->name, static_cast<float>(effect->magnitude()));
}

std::string CreatureSelfBuff::Execute(CreatureCard& creature) {
    // A copy is added so that changes to the creature's effect leave the pattern intact for the
    // next use.
    creature.AddEffect(effect->copy());
    return verb;
}

// The same amount goes into the text and the effect, which keeps the two in step.
CreatureBlock::CreatureBlock(std::string actionName, int amount)
    : CreatureSelfBuff(
          std::move(actionName), "Blocks {spr} the next " + std::to_string(amount) + " damage.",
          "It's blocking!", EffectsLib::EffectByName(EffectNames::Block, amount), "Block") {}

CreatureChargeUp::CreatureChargeUp(std::string actionName, int amount)
    : CreatureSelfBuff(std::move(actionName),
                       "Increases its {spr} Strength by " + std::to_string(amount) + ".",
                       "It's gaining strength!",
                       EffectsLib::EffectByName(EffectNames::Strength, amount), "Charge Up") {}

namespace {

// The lifetime is set here because the base constructor needs the finished effect as an argument.
std::shared_ptr<Effect> TwoTurnDodge() {
    auto dodge = EffectsLib::EffectByName(EffectNames::Dodge, 1);
    dodge->expiresAfterTurns = 2;
    return dodge;
}

}  // namespace

CreatureDodge::CreatureDodge(std::string actionName, std::string infoText)
    : CreatureSelfBuff(std::move(actionName), std::move(infoText), "It gained Dodge!",
                       TwoTurnDodge(), "Dodge") {}

std::string EffectAllCreatures::Execute(CreatureCard& /*creature*/) {
    BattleOperations::Current().EffectAllCreatures(*effect);
    return verb;
}

}  // namespace vf
