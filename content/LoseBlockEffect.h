#pragma once
#include <cstdint>

#include "content/PlayerEffect.h"

namespace vf {

// Takes a fixed amount of the player's block away each time it runs.
class LoseBlockEffect final : public PlayerEffect {
  public:
    explicit LoseBlockEffect(std::int32_t blockAmount)
        : PlayerEffect("lose block"), amount(blockAmount) {}
    // Block lost per run.
    std::int32_t amount;
    // Lowers the block, not below 0, and shows it.
    void Execute() override;
};

}  // namespace vf
