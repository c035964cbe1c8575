#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "content/EffectType.h"
#include "engine/scene/Geometry.h"

namespace engine {
class Entity;
}

namespace vf {

class CreatureCard;
class Effect;

// An effect's rule: takes the damage passed in and the effect, returns the damage passed on.
using EffectRule = std::function<int(int originalDamageAmount, Effect& effect)>;

// A status effect on one creature. Shared ownership lets an effect remove itself from its owner
// while its own rule runs. Fields are in the order the save file keeps them.
class Effect : public std::enable_shared_from_this<Effect> {
  public:
    Effect(std::string effectName, int magnitude, EffectType type, std::string infoText,
           std::string sprite, int spriteIndex, EffectRule rule);
    virtual ~Effect() = default;

    // The effect kind; a creature holds at most one of each name.
    std::string name;

  private:
    int _mag = 0;

  public:
    // Seconds the enemy turn waits after this effect ticked.
    float delay = 0;
    // When the rule runs.
    EffectType Type = EffectType::StartOfTurn;
    // The icon on the creature; transient.
    engine::Entity* obj = nullptr;
    // The number badge beside the icon; transient.
    engine::Entity* magnitudeObj = nullptr;
    // Icon asset name.
    std::string spriteFilename;
    // Index of the icon in the inline text icons.
    int spriteIdx = 0;
    // Explanation; "{mag}" stands for the magnitude.
    std::string info;
    // −1 = never; otherwise the turns left before the effect expires.
    int expiresAfterTurns = -1;
    // The creature carrying the effect; transient.
    CreatureCard* owner = nullptr;
    // Animation played on the owner when attached or ticking; empty = none.
    std::string visual;
    // The effect's rule.
    EffectRule applyEffect;

    // The magnitude.
    int magnitude() const { return _mag; }
    // Stores the magnitude and refreshes the number shown.
    void setMagnitude(int value);

    // A fresh effect of the same kind and class, without visuals or owner.
    virtual std::shared_ptr<Effect> copy() const;
    // Shows the magnitude on the badge; a badge showing "0" disappears.
    virtual void UpdateMagnitudeText();
    // Creates the icon and badge under the creature's visual.
    virtual void InitVisual(engine::Entity& parent);
    // Removes the effect's visuals.
    virtual void RemoveObject();

    // Whether the effect is shown by one of the creature's fixed indicators rather than by an icon
    // in the row of effects.
    virtual bool UsesIndicator() const { return false; }
    // Places the icon at a local position and the badge beside it.
    void SetPosition(engine::Vec2 position);
    // The info panel line: icon, name, magnitude and explanation.
    std::string GetInfo() const;
    // Runs the rule with no damage.
    int Apply() { return Apply(0); }
    // Runs the rule; an effect left at magnitude 0 removes itself from its owner.
    int Apply(int damage);
    // Counts one turn down; the decrement that finds 1 removes the effect.
    void decrementDurationCounter();
    // Plays the effect's animation on the creature, if it has one.
    void PlayVisual(CreatureCard& target) const;

  protected:
    // A fresh effect of class T carrying every field a copy keeps.
    template <class T>
    std::shared_ptr<Effect> CopyAs() const {
        auto fresh =
            std::make_shared<T>(name, _mag, Type, info, spriteFilename, spriteIdx, applyEffect);
        fresh->expiresAfterTurns = expiresAfterTurns;
        fresh->delay = delay;
        fresh->visual = visual;
        return fresh;
    }
    // Uses the creature visual's indicator of this name as the effect's icon and number, and
    // shows it.
    void ShowIndicator(engine::Entity& parent, const char* indicatorName);
    // Hides the indicator again and lets go of it.
    void HideIndicator();
};

}  // namespace vf
