/*
 * Fills the altar registry from a fixed table and deals altars from a shuffled pile. byName_ keeps
 * the full table for lookups and refills, while remaining_ shrinks from its end with each deal.
 * Both lists point to the same Altar objects, so a change to a dealt altar shows in Find too. The
 * registry belongs to the current World, and its generator runs on through later reshuffles.
 */
#include "content/Altars.h"

#include <utility>

#include "content/AltarNames.h"
#include "core/World.h"

namespace vf {
namespace {

struct AltarRow {
    const char* filename;
    const char* name;
    const char* description;
};

// Row order matters beyond display: the first shuffle starts from it, so moving or inserting a row
// changes what a given seed deals.
const AltarRow kAltarTable[] = {
    {"Altars/Altar", AltarNames::UnchartedOasis,
     "Healing is more effective.\n\nLose 2 block at the start of each turn."},
    {"Altars/Altar 1", AltarNames::DryFountain,
     "Gain 15 max health.\n\nNo more red health potions ... ever!"},
    {"Altars/Altar 2", AltarNames::HellishGrave,
     "Burning cards do twice as much damage.\n\nYour deck gains 2 useless burn cards."},
    {"Altars/Altar 3", AltarNames::TwistedGrave,
     "Unused energy carries over to the next turn.\n\nLose one energy on the first turn of each "
     "encounter."},
    {"Altars/Altar 4", AltarNames::HideousDemon,
     "Add a powerful demon to your deck.\n\nAdd two cursed imps to your deck."},
    {"Altars/Altar 5", AltarNames::RingOfDeath,
     "Health costs on cards are increased, but they deal damage to all enemies for the same "
     "amount."},
    {"Altars/Altar 6", AltarNames::Cemetery, "Weak is more effective. Gain a Contagion card."},
    {"Altars/Altar 7", AltarNames::DoubleDaggers,
     "Magic attacks deal more damage.\n\nBlock is slightly less effective."},
    {"Altars/Altar 8", AltarNames::VastLibrary,
     "Gain 2 maximum energy.\n\nYou can no longer stun, burn, poison, or weaken enemies."},
    {"Altars/Altar 9", AltarNames::RoyalThrone,
     "Poison is more effective.\n\nYour deck gains 2 useless acid cards."},
    {"Altars/Altar 10", AltarNames::PiercingDagger,
     "Physical attacks deal more damage.\n\nBlock is slightly less effective."},
    {"Altars/Altar 11", AltarNames::WellWellWell,
     "Start battles with 10 block.\n\nLose 10 max health."},
};

std::uint64_t StartSeed() {
    return World::Current().GetEngine().SeedFor("altars");
}

}  // namespace

// The pile must be full and the generator seeded before the shuffle. Only remaining_ is shuffled,
// so byName_ stays in table order.
Altars::Altars() {
    for (const AltarRow& row : kAltarTable) {
        auto altar = std::make_shared<Altar>();
        altar->filename = row.filename;
        altar->altarName = row.name;
        altar->altarDescription = row.description;
        AddAltar(std::move(altar));
    }
    rnd_.Seed(StartSeed());
    remaining_ = Shuffled(remaining_);
}

// Neither the table nor the seed is used here, and nothing is shuffled: the saved order and
// generator state carry on where they stopped. An altar in both lists should be one shared object,
// as AddAltar makes it.
Altars::Altars(std::vector<std::shared_ptr<Altar>> remaining,
               std::vector<std::shared_ptr<Altar>> byName, const engine::Random::State& rndState)
    : remaining_(std::move(remaining)), byName_(std::move(byName)) {
    rnd_.SetState(rndState);
}

Altars& Altars::Instance() {
    return World::Current().Instance<Altars>();
}

void Altars::ResetInstance() {
    World::Current().Reset<Altars>();
}

// The first list takes a copy of the pointer and the second takes the pointer itself; the other
// way round, byName_ would receive null.
void Altars::AddAltar(std::shared_ptr<Altar> altar) {
    byName_.push_back(altar);
    remaining_.push_back(std::move(altar));
}

std::shared_ptr<Altar> Altars::Find(const std::string& altarName) const {
    for (const auto& altar : byName_) {
        if (altar->altarName == altarName) {
            return altar;
        }
    }
    return nullptr;
}

// Works on its own copy of the list, so a refill leaves byName_ in order. Place i swaps with one
// picked from i onward, itself included. Every place costs one roll, the last too, so twelve
// altars advance the generator by twelve.
std::vector<std::shared_ptr<Altar>> Altars::Shuffled(std::vector<std::shared_ptr<Altar>> list) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) {
        std::swap(list[i], list[rnd_.Range(i, n)]);
    }
    return list;
}

std::shared_ptr<Altar> Altars::NextAltar() {
    if (remaining_.empty()) {
        World::Current().GetEngine().GetLog().Error("Out of altars. Shuffling list again.");
        remaining_ = Shuffled(byName_);
    }
    auto altar = remaining_.back();
    remaining_.pop_back();
    // After a refill the same object can be dealt again, still marked from its earlier worship.
    altar->hasBeenWorshipped = false;
    return altar;
}

}  // namespace vf
