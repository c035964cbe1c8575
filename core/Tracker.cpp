#include "core/Tracker.h"

#include "core/World.h"

namespace vf {

namespace {

// The world's slot for the current tracker, shared with the save record.
struct CurrentTracker {
    std::shared_ptr<Tracker> tracker;
};

}  // namespace

std::shared_ptr<Tracker> Tracker::Shared() {
    auto& slot = World::Current().Instance<CurrentTracker>();
    if (!slot.tracker) {
        slot.tracker = std::make_shared<Tracker>();
    }
    return slot.tracker;
}

Tracker& Tracker::GetInstance() {
    return *Shared();
}

void Tracker::SetInstance(std::shared_ptr<Tracker> tracker) {
    World::Current().Instance<CurrentTracker>().tracker = std::move(tracker);
}

void Tracker::ResetInstance() {
    World::Current().Instance<CurrentTracker>().tracker.reset();
}

void Tracker::IncrementTilesWalked() {
    GetInstance().TilesWalked += 1;
}

void Tracker::IncrementEncountersDefeated() {
    GetInstance().Encounters += 1;
}

}  // namespace vf
