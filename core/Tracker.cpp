/*
 * Both counters go through GetInstance(), so a count lands on whichever tracker SharedRecord holds
 * at that moment, and setting or resetting the tracker between two counts splits them over
 * different objects.
 */
#include "core/Tracker.h"

#include "core/SharedRecord.h"

namespace vf {

std::shared_ptr<Tracker> Tracker::Shared() {
    return SharedRecord<Tracker>::Get();
}

Tracker& Tracker::GetInstance() {
    return *Shared();
}

void Tracker::SetInstance(std::shared_ptr<Tracker> tracker) {
    SharedRecord<Tracker>::Set(std::move(tracker));
}

void Tracker::ResetInstance() {
    SharedRecord<Tracker>::Set(nullptr);
}

void Tracker::IncrementTilesWalked() {
    GetInstance().TilesWalked += 1;
}

void Tracker::IncrementEncountersDefeated() {
    GetInstance().Encounters += 1;
}

}  // namespace vf
