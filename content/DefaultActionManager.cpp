/*
 * Deals out a creature's actions from a shuffled list. The constructor shuffles once,
 * getNextAction walks the list by index, and the call that takes the last action reshuffles at
 * once, so listActions then already shows the next cycle.
 */
#include "content/DefaultActionManager.h"

#include <algorithm>

#include "content/BattleOperations.h"
#include "core/World.h"

namespace vf {

namespace {

// The shuffle bags' generator: from the clock, or from the run seed when the run has one.
struct ShuffleBagRandom {
    engine::Random random{World::Current().GetEngine().SeedFor("shuffle-bag")};
};

}  // namespace

// Created on first use and kept by the current world.
engine::Random& DefaultActionManager::rng() {
    return World::Current().Instance<ShuffleBagRandom>().random;
}

void DefaultActionManager::ResetRandom() {
    // Seeded in place: battles hold on to the generator.
    rng().Seed(World::Current().GetEngine().SeedFor("shuffle-bag"));
}

DefaultActionManager::DefaultActionManager(ActionList actionList) : actions(std::move(actionList)) {
    Shuffle();
}

// Gives every action a random key and sorts by it. One number is drawn per action, so changing
// that count shifts later draws from the same generator.
void DefaultActionManager::Shuffle() {
    std::vector<std::pair<int, std::shared_ptr<CreatureAction>>> keyed;
    keyed.reserve(actions.size());
    auto& random = BattleOperations::Current().ActionOrder();
    for (auto& action : actions) {
        keyed.emplace_back(random.NextNonNegative(), std::move(action));
    }
    // Only keys are compared; equal keys keep their previous order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        actions[i] = std::move(keyed[i].second);
    }
}

std::shared_ptr<CreatureAction> DefaultActionManager::getNextAction() {
    if (actions.empty()) {
        return nullptr;
    }
    // Held in a local because Shuffle may move another action into this slot. With three actions,
    // the third call returns slot 2 and resets the index to 0.
    auto action = actions[nextAction];
    nextAction += 1;
    if (nextAction == static_cast<int>(actions.size())) {
        nextAction = 0;
        Shuffle();
    }
    return action;
}

// The constructor reshuffles and starts at index 0, whereas Clone keeps order and position and
// draws no numbers.
std::unique_ptr<CreatureActionManager> DefaultActionManager::Copy() const {
    return std::make_unique<DefaultActionManager>(actions);
}

}  // namespace vf
