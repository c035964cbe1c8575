#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/Altar.h"
#include "engine/random/Random.h"

namespace vf {

// The run's registry of the twelve altars, dealt in a shuffled order so no altar comes twice.
class Altars {
  public:
    // Builds the table and shuffles it with a generator seeded from the clock (or the run seed).
    Altars();
    // The run's registry, made on first use.
    static Altars& Instance();
    // Drops the registry; the next Instance() builds a fresh one (a new run).
    static void ResetInstance();

    // Deals the next altar; refills and reshuffles all twelve when none remain.
    std::shared_ptr<Altar> NextAltar();
    // Appends to the undealt altars and enters the altar by name.
    void AddAltar(std::shared_ptr<Altar> altar);
    // The altar of this name, or nullptr.
    std::shared_ptr<Altar> Find(const std::string& altarName) const;

    // Not yet dealt; dealing takes from the end.
    const std::vector<std::shared_ptr<Altar>>& remainingAltars() const { return remaining_; }
    // Every altar in table order.
    const std::vector<std::shared_ptr<Altar>>& ByName() const { return byName_; }
    // The registry's own generator; its state is saved with the run.
    engine::Random& rnd() { return rnd_; }
    const engine::Random& rnd() const { return rnd_; }
    // A registry restored from a saved run: its undealt altars, its table and its generator.
    Altars(std::vector<std::shared_ptr<Altar>> remaining,
           std::vector<std::shared_ptr<Altar>> byName, const engine::Random::State& rndState);

  private:
    std::vector<std::shared_ptr<Altar>> Shuffled(std::vector<std::shared_ptr<Altar>> list);

    std::vector<std::shared_ptr<Altar>> remaining_;
    std::vector<std::shared_ptr<Altar>> byName_;
    engine::Random rnd_;
};

}  // namespace vf
