/*
 * Keeps one creature's health, effects and visual in step. Effects enter through AddEffect, which
 * sets the owner pointer that Effect::Apply later uses to call RemoveEffect once the magnitude is
 * 0. For a creature on screen, CreateVisual has to run before AddEffect, because effects build
 * their icons or look up their indicators under obj at the moment they are attached. Without a
 * visual the same rules run and the drawing is skipped.
 */
#include "content/CreatureCard.h"

#include <algorithm>

#include "core/HealthBar.h"
#include "engine/scene/Entity.h"

namespace vf {

namespace {

// The number is a child of the indicator, so its position is an offset inside it. An effect later
// finds both by name.
void StyleIndicator(engine::Entity& indicator, const char* picture, engine::Vec2 place) {
    indicator.picture = picture;
    indicator.position = place;
    indicator.size = CreatureCard::IndicatorSize;
    indicator.drawOrder = 18;
    indicator.hitTestable = false;
    indicator.visible = false;
    auto& number = indicator.AddChild(CreatureCard::IndicatorNumberName);
    number.position = CreatureCard::MagnitudeIndicatorOffset;
    CreatureCard::StyleNumberBadge(number);
}

std::string WithFullStop(const std::string& text) {
    // The empty check comes first because back() on an empty string is undefined; empty text
    // becomes a lone full stop.
    const bool ended = !text.empty() && (text.back() == '.' || text.back() == '!');
    return ended ? text : text + ".";
}

}  // namespace

CreatureCard::CreatureCard(std::string kindName, std::string art, int health,
                           std::unique_ptr<CreatureActionManager> manager, Sayings lines,
                           int creatureLevel, const std::string& infoText)
    : name(std::move(kindName)),
      artName(std::move(art)),
      currentHealth(health),
      maxHealth(health),
      actions(std::move(manager)),
      sayings(std::move(lines)),
      level(creatureLevel),
      info(WithFullStop(infoText)) {}

void CreatureCard::StyleNumberBadge(engine::Entity& badge) {
    badge.size = MagnitudeBadgeSize;
    badge.fill = {20, 14, 18, 230};
    badge.drawOrder = 19;
    badge.hitTestable = false;
    badge.textStyle.size = 0.23f;
    badge.textStyle.fitWidth = MagnitudeBadgeSize.x;
    badge.textStyle.color = {255, 246, 220, 255};
}

std::unique_ptr<CreatureCard> CreatureCard::Clone() const {
    // Uses new directly because the copy constructor is private and std::make_unique could not
    // call it.
    auto twin = std::unique_ptr<CreatureCard>(new CreatureCard(*this));
    twin->obj = nullptr;
    twin->actions = actions ? actions->Clone() : nullptr;
    // The copied list still points at the original's effects. Each is replaced by its own copy
    // owned by the twin; otherwise a magnitude change on one creature would show on both.
    for (auto& effect : twin->currentEffects) {
        effect = effect->copy();
        effect->owner = twin.get();
    }
    return twin;
}

// Leaves obj and actions null, as a unique_ptr cannot be copied. A field added to the class must
// be added here too, or Clone silently gives it its default.
CreatureCard::CreatureCard(const CreatureCard& other)
    : name(other.name),
      artName(other.artName),
      currentHealth(other.currentHealth),
      maxHealth(other.maxHealth),
      sayings(other.sayings),
      level(other.level),
      info(other.info),
      currentEffects(other.currentEffects),
      isUndead(other.isUndead) {}

engine::Entity& CreatureCard::CreateVisual(engine::Entity& parent, engine::Vec2 position) {
    obj = &parent.AddChild(name);
    obj->position = position;
    obj->picture = Picture();
    auto& bar = obj->AddChild(HealthBarName);
    bar.position = {0, 0.27f};
    StyleIndicator(obj->AddChild(ShieldIndicatorName), "EffectIcon10", ShieldIndicatorPlace);
    StyleIndicator(obj->AddChild(DodgeIndicatorName), "EffectIcon13", DodgeIndicatorPlace);
    UpdateHealthBar();
    return *obj;
}

bool CreatureCard::Equals(const CreatureCard& other) const {
    return obj ? obj == other.obj : this == &other;
}

CreatureCard::EffectList CreatureCard::getEffectsOfType(EffectType type) const {
    EffectList found;
    std::copy_if(currentEffects.begin(), currentEffects.end(), std::back_inserter(found),
                 [type](const auto& effect) { return effect->Type == type; });
    return found;
}

Effect* CreatureCard::getEffectyByName(const std::string& effectName) const {
    const auto it = std::find_if(currentEffects.begin(), currentEffects.end(),
                                 [&](const auto& effect) { return effect->name == effectName; });
    return it == currentEffects.end() ? nullptr : it->get();
}

bool CreatureCard::HasEffect(const std::string& effectName) const {
    return getEffectyByName(effectName) != nullptr;
}

// Works by name: with magnitude 2 attached, adding 3 of the same name leaves one effect at 5. The
// incoming object is then dropped, so its duration and rule are not taken over. Its animation
// plays in both cases, because PlayVisual runs before the merge.
void CreatureCard::AddEffect(std::shared_ptr<Effect> effect) {
    if (!effect || effect->magnitude() == 0) {
        return;
    }
    effect->PlayVisual(*this);
    if (auto* attached = getEffectyByName(effect->name)) {
        attached->setMagnitude(attached->magnitude() + effect->magnitude());
        return;
    }
    effect->owner = this;
    Effect& added = *currentEffects.emplace_back(std::move(effect));
    if (obj) {
        added.InitVisual(*obj);
        placeEffectVisuals();
    }
    added.UpdateMagnitudeText();
}

void CreatureCard::RemoveEffect(Effect& effect) {
    // Matches by identity, not by name, so an effect that is not attached here is left untouched.
    const auto it = std::find_if(currentEffects.begin(), currentEffects.end(),
                                 [&](const auto& attached) { return attached.get() == &effect; });
    if (it == currentEffects.end()) {
        return;
    }
    // The list may hold the last reference, so this copy keeps the effect valid through the erase.
    const auto keepAlive = *it;
    // Zeroed while the badge is still linked, so the number is blanked before RemoveObject drops
    // the pointers.
    effect.setMagnitude(0);
    effect.RemoveObject();
    effect.owner = nullptr;
    currentEffects.erase(it);
    placeEffectVisuals();
}

void CreatureCard::placeEffectVisuals() {
    int index = 0;
    for (const auto& effect : currentEffects) {
        // Effects shown by an indicator take no slot, so they leave no gap in the rows.
        if (!effect->UsesIndicator()) {
            effect->SetPosition(getPositionOfEffect(index++));
        }
    }
}

// Slot 5 is column 1 of row 1: x = -0.54 + 0.36 = -0.18 and y = -0.3 + 0.36 = 0.06.
engine::Vec2 CreatureCard::getPositionOfEffect(int index) {
    constexpr int perRow = 4;
    constexpr float step = 0.36f;
    return {-0.54f + static_cast<float>(index % perRow) * step,
            -0.3f + static_cast<float>(index / perRow) * step};
}

int CreatureCard::ApplyDefendModifiers(int damage) {
    // Loops over a separate list of shared pointers, because Apply may detach an effect and change
    // currentEffects meanwhile. Each result feeds the next effect, so attachment order matters.
    for (const auto& effect : getEffectsOfType(EffectType::DefendModifier)) {
        damage = effect->Apply(damage);
    }
    return damage;
}

engine::Entity* CreatureCard::GetHealthBar() const {
    return obj ? obj->Find(HealthBarName) : nullptr;
}

void CreatureCard::UpdateHealthBar() {
    if (auto* bar = GetHealthBar()) {
        HealthBar::Show(*bar, currentHealth, maxHealth);
    }
}

void CreatureCard::Heal(int amount) {
    // At 18 of 20 health, healing 5 gives 20.
    currentHealth = std::min(maxHealth, currentHealth + amount);
    UpdateHealthBar();
}

}  // namespace vf
