#pragma once
#include "content/Effect.h"

namespace vf {

// Dodge: shown by the creature's dodge indicator carrying the magnitude, as the info panel does.
class DodgeEffect final : public Effect {
  public:
    using Effect::Effect;
    // A fresh Dodge with the same fields.
    std::shared_ptr<Effect> copy() const override;
    // Switches the creature's dodge indicator on.
    void InitVisual(engine::Entity& parent) override;
    // Switches the dodge indicator off.
    void RemoveObject() override;
    bool UsesIndicator() const override { return true; }
};

}  // namespace vf
