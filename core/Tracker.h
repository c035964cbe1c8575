#pragma once
#include <cstdint>
#include <memory>

namespace vf {

// Run statistics for the end-of-run record: battles won and cells walked.
class Tracker {
  public:
    // Battles won this run.
    std::int32_t Encounters = 0;
    // Cells stepped onto this run.
    std::int32_t TilesWalked = 0;

    // The current tracker, made zeroed when there is none.
    static Tracker& GetInstance();
    // Makes a restored tracker current.
    static void SetInstance(std::shared_ptr<Tracker> tracker);
    // Drops the current tracker; the next GetInstance() makes a zeroed one.
    static void ResetInstance();
    // The current tracker as shared with the save record, made when there is none.
    static std::shared_ptr<Tracker> Shared();

    // Counts one more cell walked.
    static void IncrementTilesWalked();
    // Counts one more battle won.
    static void IncrementEncountersDefeated();
};

}  // namespace vf
