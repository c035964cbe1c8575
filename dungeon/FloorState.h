#pragma once
#include <memory>

#include "core/GridPos.h"
#include "dungeon/Floor.h"
#include "dungeon/FloorGrid.h"

namespace vf {

// The rules' state of one floor: the grid of cell types, fog and dimming, the maps by cell of
// monsters, doors, chests, wares and signs, the altar, the hero's cell and the seed. The
// generator builds one; the live level state is one with a scene painted from it.
class FloorState {
  public:
    FloorState();

    // The cells' functional types, fog and dimming.
    FloorGrid& Grid() { return grid_; }
    const FloorGrid& Grid() const { return grid_; }
    // The floor's maps by cell: monsters, doors, chests, wares for sale and signs.
    EncounterMap& Encounters() { return *encounters_; }
    const EncounterMap& Encounters() const { return *encounters_; }
    DoorMap& Doors() { return *doors_; }
    const DoorMap& Doors() const { return *doors_; }
    TreasureMap& Treasures() { return *treasures_; }
    const TreasureMap& Treasures() const { return *treasures_; }
    TextMap& Buyables() { return *buyables_; }
    const TextMap& Buyables() const { return *buyables_; }
    TextMap& Signs() { return *signs_; }
    const TextMap& Signs() const { return *signs_; }
    // The floor's altar, or null.
    const std::shared_ptr<Altar>& altar() const { return altar_; }

    // The generation seed of the floor.
    int seed = 0;
    // The hero's cell.
    GridPos heroCell;

  protected:
    // Empties the grid, starts new, empty maps and drops the altar; a record that shared the old
    // ones keeps them.
    void ResetState();
    // Takes over a record's maps, seed and hero cell, and its cells' types and fog.
    void TakeState(const Floor& floor);
    // Hands the maps, seed, hero cell and altar to a record, which then shares them.
    void GiveState(Floor& floor) const;

    FloorGrid grid_;
    std::shared_ptr<EncounterMap> encounters_;
    std::shared_ptr<DoorMap> doors_;
    std::shared_ptr<TreasureMap> treasures_;
    std::shared_ptr<TextMap> buyables_;
    std::shared_ptr<TextMap> signs_;
    std::shared_ptr<Altar> altar_;
};

}  // namespace vf
