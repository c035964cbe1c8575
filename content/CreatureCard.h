#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/CreatureActionManager.h"
#include "content/Effect.h"
#include "engine/scene/Geometry.h"

namespace engine {
class Entity;
}

namespace vf {

// One monster on the battle field: its health, status effects and its own action manager.
class CreatureCard {
  public:
    using Sayings = std::shared_ptr<const std::vector<std::string>>;
    using EffectList = std::vector<std::shared_ptr<Effect>>;

    // Where an effect's number badge sits relative to its icon: on the icon's lower right corner.
    static constexpr engine::Vec2 MagnitudeIndicatorOffset{0.13f, -0.12f};
    // The size of an effect's icon on the creature, of the block and dodge indicators, and of
    // the number badge every one of them carries.
    static constexpr engine::Vec2 EffectIconSize{0.32f, 0.32f};
    static constexpr engine::Vec2 IndicatorSize{0.4f, 0.4f};
    static constexpr engine::Vec2 MagnitudeBadgeSize{0.3f, 0.32f};
    // Where the block and dodge indicators sit: on the two ends of the health bar, so that what
    // stops a blow is read together with the health it protects.
    static constexpr engine::Vec2 ShieldIndicatorPlace{-0.62f, -0.78f};
    static constexpr engine::Vec2 DodgeIndicatorPlace{0.62f, -0.78f};
    // Names of the parts of a creature's visual the rules reach.
    static constexpr const char* HealthBarName = "HealthBar";
    static constexpr const char* ShieldIndicatorName = "ShieldIndicator";
    static constexpr const char* DodgeIndicatorName = "DodgeIndicator";
    // The number badge inside each indicator.
    static constexpr const char* IndicatorNumberName = "Number";

    // A creature at full health with no effects; the info text gets a closing full stop.
    CreatureCard(std::string kindName, std::string art, int health,
                 std::unique_ptr<CreatureActionManager> manager, Sayings lines, int creatureLevel,
                 const std::string& infoText);
    CreatureCard& operator=(const CreatureCard&) = delete;

    // The kind's name (bestiary key).
    std::string name;
    // The kind's picture.
    std::string artName;
    // May drop to 0 or below; the battle then removes the creature.
    int currentHealth = 0;
    // Rolled at creation.
    int maxHealth = 0;
    // This creature's own action manager.
    std::unique_ptr<CreatureActionManager> actions;
    // Lines shown when the player taps it; shared with the blueprint.
    Sayings sayings;
    // The creature's on-screen object; transient.
    engine::Entity* obj = nullptr;
    // Shown as "level N" in the info panel.
    int level = 1;
    // Descriptive sentence for the info panel.
    std::string info;
    // Attached effects in attachment order.
    EffectList currentEffects;
    // The kind is undead (a content tag).
    bool isUndead = false;

    // The picture asset of a creature kind's art.
    static std::string PictureOf(const std::string& art) { return "Creatures/" + art; }
    // This creature's picture asset.
    std::string Picture() const { return PictureOf(artName); }

    // Gives a number badge its look: light digits on a dark chip, readable over any icon.
    static void StyleNumberBadge(engine::Entity& badge);
    // Builds the creature's visual under a parent: the figure, a health bar 0.27 above it and the
    // hidden shield and dodge indicators, each an icon carrying its number.
    engine::Entity& CreateVisual(engine::Entity& parent, engine::Vec2 position);
    // The same creature off screen: every field and effect, its manager in the same state; no
    // visual.
    std::unique_ptr<CreatureCard> Clone() const;
    // Same creature: the same on-screen object, or the same record when it has none.
    bool Equals(const CreatureCard& other) const;

    // The attached effects of one type, in attachment order.
    EffectList getEffectsOfType(EffectType type) const;
    // The attached effect of this name, or null.
    Effect* getEffectyByName(const std::string& effectName) const;
    // Whether an effect of this name is attached.
    bool HasEffect(const std::string& effectName) const;
    // Attaches an effect, merging it into one of the same name; magnitude 0 is ignored.
    void AddEffect(std::shared_ptr<Effect> effect);
    // Detaches this exact effect and moves the others' icons up.
    void RemoveEffect(Effect& effect);
    // Local position of the icon in this slot on the creature's visual: rows of four just above
    // the health bar, the first row lowest.
    static engine::Vec2 getPositionOfEffect(int index);
    // Runs damage dealt to the creature through its defensive effects, in order.
    int ApplyDefendModifiers(int damage);

    // The health bar inside the creature's visual, or null.
    engine::Entity* GetHealthBar() const;
    // Shows current of maximum health on the health bar.
    void UpdateHealthBar();
    // Heals, capped at maximum health.
    void Heal(int amount);

  private:
    // Copies the fields for Clone; the manager and the effects are the clone's to replace.
    CreatureCard(const CreatureCard& other);
    // Lines up the icons of the row of effects in attachment order; the indicators keep their
    // places.
    void placeEffectVisuals();
};

}  // namespace vf
