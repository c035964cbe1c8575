#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/Effect.h"

namespace vf {

// The registry of every status effect kind; each effect put on a creature is a fresh copy of a
// registered template.
class EffectsLib {
  public:
    // Registers every effect kind.
    EffectsLib();

    // The registry of the current world, made on first use.
    static EffectsLib& Instance();

    // A fresh copy of the named effect; a non-zero magnitude replaces the template's, scaled by
    // the player's multiplier. Null (logged) for an unknown name.
    static std::shared_ptr<Effect> EffectByName(const std::string& name, int mag);
    // One of Poison, Burning, Weak and Stun, drawn uniformly.
    static std::shared_ptr<Effect> GetRandomNegativeEffect(int mag);
    // The damage an effect is worth in encounter statistics (Block, Strength and Dodge only).
    static float GetEffectStatisticalDamageEquivalent(const std::string& name, float mag);

    // The registered templates in registration order.
    const std::vector<std::shared_ptr<Effect>>& Templates() const { return effects; }

  private:
    void LoadEffects();
    void Register(std::shared_ptr<Effect> effect) { effects.push_back(std::move(effect)); }
    const Effect* Find(const std::string& name) const;

    std::vector<std::shared_ptr<Effect>> effects;
};

}  // namespace vf
