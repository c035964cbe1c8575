#pragma once
#include "content/CreatureActionManager.h"
#include "engine/random/Random.h"

namespace vf {

// A shuffle bag: every action once per cycle, in an order shuffled afresh for each cycle.
class DefaultActionManager final : public CreatureActionManager {
  public:
    // Copies and shuffles the actions.
    explicit DefaultActionManager(ActionList actionList);

    // The next action of the cycle; the bag is reshuffled as soon as a cycle ends.
    std::shared_ptr<CreatureAction> getNextAction() override;
    // The actions in their current shuffled order.
    ActionList listActions() const override { return actions; }
    // A freshly shuffled bag of the current actions.
    std::unique_ptr<CreatureActionManager> Copy() const override;
    std::unique_ptr<CreatureActionManager> Clone() const override {
        return std::make_unique<DefaultActionManager>(*this);
    }

    // The generator all shuffle bags share, seeded once (from the clock unless the run is seeded).
    static engine::Random& rng();
    // Seeds the generator afresh, as at its first use (a run begins or continues).
    static void ResetRandom();

  private:
    void Shuffle();

    ActionList actions;
    int nextAction = 0;
};

}  // namespace vf
