/*
 * Draws card names from a fixed list with its own generator and looks up their shop images by
 * name.
 */
#include "dungeon/PoolCardSource.h"

namespace vf {

PoolCardSource::PoolCardSource(std::vector<std::pair<std::string, std::string>> pool,
                               std::uint64_t seed)
    : pool_(std::move(pool)), rng_(seed) {}

std::string PoolCardSource::GetRandomUnlockableCard() {
    // An empty pool returns before any draw is made.
    if (pool_.empty()) {
        return {};
    }
    return pool_[static_cast<std::size_t>(rng_.Range(0, static_cast<int>(pool_.size())))].first;
}

// The first pair with the name wins; an unknown name gives an empty string.
std::string PoolCardSource::BuyableTileName(const std::string& cardName) {
    for (const auto& [name, tile] : pool_) {
        if (name == cardName) {
            return tile;
        }
    }
    return {};
}

}  // namespace vf
