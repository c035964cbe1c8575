/*
 * Holds a floor's state and exchanges it with a Floor record. The maps are passed as shared
 * pointers, so after an exchange a change made on one side shows on the other, until ResetState
 * gives this object fresh maps.
 */
#include "dungeon/FloorState.h"

namespace vf {

// The accessors dereference the map pointers without a test, so the maps must exist from the
// start.
FloorState::FloorState() {
    ResetState();
}

void FloorState::ResetState() {
    grid_.ClearAll();
    encounters_ = std::make_shared<EncounterMap>();
    doors_ = std::make_shared<DoorMap>();
    treasures_ = std::make_shared<TreasureMap>();
    buyables_ = std::make_shared<TextMap>();
    signs_ = std::make_shared<TextMap>();
    altar_.reset();
}

void FloorState::TakeState(const Floor& floor) {
    encounters_ = floor.Encounters;
    doors_ = floor.Doors;
    treasures_ = floor.Treasures;
    buyables_ = floor.Buyables;
    signs_ = floor.Signs;
    seed = floor.seed;
    heroCell = floor.PlayerCurrentCoords;
    // Until the hero looks around, all is out of sight and only what the record explored is
    // free of fog.
    grid_.ClearAll();
    // This must precede the loop, which then lifts the fog cell by cell. The dimming stays on.
    grid_.FogAndDimAll();
    for (int x = -floor.MaxBound; x < floor.MaxBound; ++x) {
        for (int y = -floor.MaxBound; y < floor.MaxBound; ++y) {
            const GridEntry& entry = floor.At(x, y);
            grid_.SetType({x, y}, entry.Type);
            grid_.SetFog({x, y}, !entry.Explored);
        }
    }
}

// Cell types and fog are not written to the record here.
void FloorState::GiveState(Floor& floor) const {
    floor.PlayerCurrentCoords = heroCell;
    floor.Encounters = encounters_;
    floor.Doors = doors_;
    floor.Treasures = treasures_;
    floor.Buyables = buyables_;
    floor.Signs = signs_;
    floor.seed = seed;
    floor.altar = altar_;
}

}  // namespace vf
