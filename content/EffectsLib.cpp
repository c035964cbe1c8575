/*
 * Defines how each status effect behaves and hands out fresh copies on request. The rules are free
 * functions that take the incoming damage and return what is passed on; those that tick at the
 * start of a turn ignore the number and return 0. LoadEffects wraps each rule in a registered
 * template, and EffectByName copies a template and sets the copy's magnitude, leaving the template
 * as it was. Rules that use up their magnitude rely on Effect::Apply to remove them at 0.
 */
#include "content/EffectsLib.h"

#include <algorithm>
#include <array>

#include "content/BattleOperations.h"
#include "content/BlockEffect.h"
#include "content/CreatureCard.h"
#include "content/DodgeEffect.h"
#include "content/EffectNames.h"
#include "content/Player.h"
#include "core/World.h"
#include "engine/random/Random.h"

namespace vf {

namespace {

engine::Log& GameLog() {
    return World::Current().GetEngine().GetLog();
}

int Stun(int, Effect& e) {
    if (e.owner) {
        BattleOperations::Current().SkipCreatureTurn(*e.owner);
    }
    e.setMagnitude(e.magnitude() - 1);
    return 0;
}

// Damage is dealt at the current magnitude before it drops, so Poison 3 deals 3, 2 and 1, 6 in
// total, and is then removed.
int Poison(int, Effect& e) {
    if (e.owner) {
        BattleOperations::Current().DealDamageToCreature(*e.owner, e.magnitude(), false);
    }
    e.setMagnitude(e.magnitude() - 1);
    return 0;
}

// Integer division drops the fraction, so 7 becomes 3 and 1 becomes 0. Each run uses up one point
// of magnitude.
int Weak(int d, Effect& e) {
    e.setMagnitude(e.magnitude() - 1);
    return d / 2;
}

int Burning(int, Effect& e) {
    if (e.owner) {
        BattleOperations::Current().DealDamageToCreature(*e.owner, e.magnitude(), false);
    }
    // The growth is scaled by the player's Burning multiplier as well. The check is needed because
    // GetInstance would create a player where none exists.
    const int growth = Player::isInitialized()
                           ? Player::GetInstance().modifyEffectMagnitude(EffectNames::Burning, 1)
                           : 1;
    e.setMagnitude(e.magnitude() + growth);
    return 0;
}

int Strength(int d, Effect& e) {
    return d + e.magnitude();
}

// Passes the damage on unchanged. The Strength comes from EffectByName, so the player's Strength
// multiplier applies to it.
int Enrage(int d, Effect& e) {
    if (e.owner) {
        e.owner->AddEffect(EffectsLib::EffectByName(EffectNames::Strength, 1));
    }
    return d;
}

int Vampiric(int d, Effect& e) {
    if (e.owner) {
        e.owner->Heal(d);
    }
    return d;
}

int Ethereal(int d, Effect&) {
    return d / 2;
}

// Block 5 against 8 damage is used up and lets 3 through; against 3 damage it keeps 2 and lets
// nothing through. An exact match also ends at 0.
int Block(int d, Effect& e) {
    const int m = e.magnitude();
    if (m < d) {
        e.setMagnitude(0);
        return d - m;
    }
    e.setMagnitude(m - d);
    return 0;
}

// Removes itself directly, because its magnitude does not change here and Apply would find no 0 to
// act on.
int Dodge(int, Effect& e) {
    if (e.owner) {
        e.owner->RemoveEffect(e);
    }
    return 0;
}

// Kind picks the effect's class. The icon number is padded to two digits for the asset name: 5
// gives EffectIcon05, 14 gives EffectIcon14.
template <class Kind = Effect>
std::shared_ptr<Effect> Make(const char* name, EffectType type, int mag, int icon, float delay,
                             const char* visual, const char* info, EffectRule rule) {
    auto effect = std::make_shared<Kind>(
        name, mag, type, info,
        "EffectIcon" + std::string(icon < 10 ? "0" : "") + std::to_string(icon), icon,
        std::move(rule));
    effect->delay = delay;
    effect->visual = visual;
    return effect;
}

}  // namespace

EffectsLib::EffectsLib() {
    LoadEffects();
}

EffectsLib& EffectsLib::Instance() {
    return World::Current().Instance<EffectsLib>();
}

void EffectsLib::LoadEffects() {
    using T = EffectType;
    Register(Make("Stun", T::StartOfTurn, 1, 5, 1, "Shake",
                  "The enemy cannot take their next {mag} turn(s).", Stun));
    Register(Make("Poison", T::StartOfTurn, 1, 4, 1, "Poison",
                  "Deals {mag} damage each turn, then decreases by 1.", Poison));
    Register(Make("Weak", T::AttackModifier, 2, 14, 0, "",
                  "Deals 50% damage for the next {mag} turn(s).", Weak));
    Register(Make("Burning", T::StartOfTurn, 1, 2, 1, "Fire",
                  "Deals {mag} damage each turn, then increases by 1.", Burning));
    Register(
        Make("Strength", T::AttackModifier, 1, 9, 0, "", "Increases damage by {mag}.", Strength));
    Register(Make("Enrage", T::DefendModifier, 1, 12, 0, "",
                  "Gains 1 strength each time it takes damage.", Enrage));
    Register(Make("Vampiric", T::AttackModifier, 1, 6, 0, "",
                  "Heals for each point of damage it deals.", Vampiric));
    Register(Make("Ethereal", T::DefendModifier, 1, 8, 0, "", "Takes half damage from all attacks.",
                  Ethereal));
    auto block = Make<BlockEffect>("Block", T::DefendModifier, 1, 10, 0, "",
                                   "Blocks {mag} damage. Expires in 1 turn.", Block);
    // Set on the template because CopyAs carries the counter over to copies.
    block->expiresAfterTurns = 1;
    Register(std::move(block));
    Register(Make<DodgeEffect>("Dodge", T::DefendModifier, 1, 13, 0, "",
                               "Blocks the next damage done to it, regardless of amount.", Dodge));
    // Has no rule to run: the type alone marks the owner.
    Register(Make("Haste", T::TakeDoubleTurn, 1, 11, 0, "", "Takes 2 actions every turn.", {}));
}

const Effect* EffectsLib::Find(const std::string& name) const {
    const auto it = std::find_if(effects.begin(), effects.end(),
                                 [&](const auto& effect) { return effect->name == name; });
    return it == effects.end() ? nullptr : it->get();
}

// A magnitude of 0 keeps the template's own value unscaled, so Weak with 0 starts at 2. Callers
// must be ready for null.
std::shared_ptr<Effect> EffectsLib::EffectByName(const std::string& name, int mag) {
    const Effect* found = Instance().Find(name);
    if (!found) {
        GameLog().Error("No effect named " + name + " is registered");
        return nullptr;
    }
    auto effect = found->copy();
    if (mag != 0) {
        effect->setMagnitude(
            Player::isInitialized() ? Player::GetInstance().modifyEffectMagnitude(name, mag) : mag);
    }
    return effect;
}

std::shared_ptr<Effect> EffectsLib::GetRandomNegativeEffect(int mag) {
    static constexpr std::array<const char*, 4> negative = {
        EffectNames::Poison, EffectNames::Burning, EffectNames::Weak, EffectNames::Stun};
    // The upper bound must match the array's size, since the result indexes it directly.
    const int pick = BattleOperations::Current().Rolls().Range(0, 4);
    return EffectByName(negative[pick], mag);
}

float EffectsLib::GetEffectStatisticalDamageEquivalent(const std::string& name, float mag) {
    if (name == EffectNames::Block) {
        return 0.5f * mag;
    }
    if (name == EffectNames::Strength) {
        return 2 * mag;
    }
    if (name == EffectNames::Dodge) {
        return 8 * mag;
    }
    GameLog().Error("can't find statistical damage equivalent for effect " + name);
    return 0;
}

}  // namespace vf
