#pragma once
#include <string>
#include <utility>
#include <vector>

#include "dungeon/CardSource.h"
#include "engine/random/Random.h"

namespace vf {

// Cards drawn uniformly from a fixed pool of (name, shop image) pairs by a generator of its own.
class PoolCardSource final : public CardSource {
  public:
    PoolCardSource(std::vector<std::pair<std::string, std::string>> pool, std::uint64_t seed);

    std::string GetRandomUnlockableCard() override;
    std::string BuyableTileName(const std::string& cardName) override;

  private:
    std::vector<std::pair<std::string, std::string>> pool_;
    engine::Random rng_;
};

}  // namespace vf
