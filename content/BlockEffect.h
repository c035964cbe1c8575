#pragma once
#include "content/Effect.h"

namespace vf {

// Block: shown by the creature's shield indicator, a shield carrying the magnitude.
class BlockEffect final : public Effect {
  public:
    using Effect::Effect;
    // A fresh Block with the same fields.
    std::shared_ptr<Effect> copy() const override;
    // Switches the creature's shield indicator on.
    void InitVisual(engine::Entity& parent) override;
    // Switches the shield indicator off.
    void RemoveObject() override;
    bool UsesIndicator() const override { return true; }
};

}  // namespace vf
