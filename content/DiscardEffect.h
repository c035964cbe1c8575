#pragma once
#include "content/PlayerEffect.h"

namespace vf {

// Each time it runs, one random hand card is discarded and replaced by a draw.
class DiscardEffect final : public PlayerEffect {
  public:
    DiscardEffect() : PlayerEffect("discard effect") {}
    // Discards a random hand card.
    void Execute() override;
};

}  // namespace vf
