#pragma once
#include <cstdint>

#include "content/PlayerEffect.h"

namespace vf {

// Heals the player a fixed amount each time it runs, without the healing multiplier.
class HealEffect final : public PlayerEffect {
  public:
    explicit HealEffect(std::int32_t healAmount)
        : PlayerEffect("persistent heal"), amount(healAmount) {}
    // Hit points healed per run.
    std::int32_t amount;
    // Heals the player.
    void Execute() override;
};

}  // namespace vf
