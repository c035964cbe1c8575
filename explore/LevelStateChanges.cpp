/*
 * Applies single changes to the live floor during play: cells, doors, chests, monsters and
 * markers. Type changes go through the grid and are then painted, while open doors, opened chests
 * and the crosshair are set straight on their tile layers. Monsters are held both in the floor's
 * map and in their group's, keyed by cell, so moving or removing one has to update both. Figures
 * and awoken markers are entities reached through handles, which may have gone empty.
 */
#include "audio/NoiseMaker.h"
#include "dungeon/FurnitureTileTypes.h"
#include "dungeon/TileCatalogue.h"
#include "engine/Engine.h"
#include "explore/FloorUtils.h"
#include "explore/LevelStateManager.h"

namespace vf {

namespace {

// Where the awoken marker floats over a monster's standing place.
constexpr engine::Vec2 kAwokenOffset{0.2f, 0.3f};
// Markers stand in front of the figures.
constexpr int kMarkerDrawOrder = 25;

}  // namespace

void LevelStateManager::SetType(GridPos cell, FunctionalType type) {
    grid_.SetType(cell, type);
    PaintChanges();
}

void LevelStateManager::RemoveEncounter(GridPos cell) {
    if (const auto* monster = encounters_->Find(cell)) {
        if (engine::Entity* figure = FigureOf(**monster)) {
            figure->Destroy();
        }
        // The group forgets it too: a group lists only the members still on the floor.
        EncounterSet* group = (*monster)->encounterSet.get();
        // The group's entry is removed only if it still refers to this very monster; another
        // member may be listed under the same cell.
        if (const auto* inGroup = group ? group->Find(cell) : nullptr;
            inGroup && inGroup->lock() == *monster) {
            group->Remove(cell);
        }
    }
    // This comes last because monster points into this map and is read by the steps above.
    encounters_->Remove(cell);
    // A monster may have been beaten standing in a doorway: the door stays.
    if (grid_.Type(cell) != FunctionalType::Door) {
        SetType(cell, FunctionalType::None);
    }
}

void LevelStateManager::OpenDoor(GridPos cell) {
    if (Door* door = doors_->Find(cell)) {
        door->open = true;
        layers_.doors->Set(cell.ToCell(), FurnitureTileTypes::DoorOpenTile(floorIndex_));
    }
}

void LevelStateManager::BreakFurniture(GridPos cell) {
    // A cell without furniture makes no sound. A name without a slash is passed on whole, because
    // npos + 1 wraps round to 0.
    if (const std::string* tile = layers_.furniture->Get(cell.ToCell())) {
        // "Tiles/Breakable/pot_0" breaks with a sound of the "pot" family.
        NoiseMaker::Instance().PlayBreakingSound(tile->substr(tile->rfind('/') + 1));
    }
}

void LevelStateManager::ShowOpenedChest(GridPos cell) {
    layers_.furniture->Set(cell.ToCell(), FurnitureTileTypes::TreasureChestOpenTile());
}

void LevelStateManager::TakeMonsterTurn() {
    // Each turn gets a new MonsterTurn, which works on this state through the hooks set at that
    // time.
    MonsterTurn(*this, monsterHooks).Take(heroCell);
}

void LevelStateManager::MoveEncounter(const Encounter& monster, GridPos from, GridPos to) {
    const std::shared_ptr<Encounter>* owned = encounters_->Find(from);
    // Does nothing if the caller's cell is out of date and another monster, or none, stands there.
    if (owned == nullptr || owned->get() != &monster) {
        return;
    }
    // A copy, since owned points into the map and the monster must survive its removal from there.
    const std::shared_ptr<Encounter> keep = *owned;
    encounters_->Remove(from);
    encounters_->Set(to, keep);
    // Goes back into the group under the new cell only if the group listed it under the old one.
    if (keep->encounterSet && keep->encounterSet->Remove(from)) {
        keep->encounterSet->Set(to, keep);
    }
    // Sight depends on the cell, so a monster may appear or vanish by moving.
    ShowFiguresInSight();
}

void LevelStateManager::SlideFigure(engine::Entity& figure, GridPos cell) {
    const engine::Vec2 destination = scene_.Tiles().CellCentre(cell.ToCell()) + ArtOffset;
    // The slide is hosted by the figure itself, so it is bound to the figure's life and not to the
    // floor's.
    scene_.GetEngine().Routines().Start(
        figure.Routines(), FloorUtils::Instance().MoveFloorObject(figure, destination, 1));
}

void LevelStateManager::SetCrosshair(GridPos cell) {
    // Only one crosshair is remembered, so the old tile must be cleared before its cell is
    // overwritten.
    RemoveCurrentCrosshair();
    crosshair_ = cell;
    layers_.uiIndicators->Set(cell.ToCell(), TileCatalogue::CrosshairTile());
}

void LevelStateManager::RemoveCurrentCrosshair() {
    if (crosshair_) {
        layers_.uiIndicators->Clear(crosshair_->ToCell());
        crosshair_.reset();
    }
}

void LevelStateManager::ShowAwokenSymbol(GridPos cell) {
    engine::Entity& marker = scene_.WorldRoot().AddChild("Awoken");
    marker.picture = "AwokenMarker";
    marker.size = {0.45f, 0.45f};
    marker.position = scene_.Tiles().CellCentre(cell.ToCell()) + kAwokenOffset + ArtOffset;
    marker.drawOrder = kMarkerDrawOrder;
    // Keeps the marker from being picked up by hit tests in place of what lies under it.
    marker.hitTestable = false;
    awoken_.emplace_back(cell, marker.Handle());
}

void LevelStateManager::ClearAwokenSymbols() {
    for (auto& [cell, marker] : awoken_) {
        // A marker destroyed by other means leaves an empty handle, which is skipped.
        if (engine::Entity* shown = marker.Get()) {
            shown->Destroy();
        }
    }
    awoken_.clear();
}

std::vector<GridPos> LevelStateManager::AwokenCells() const {
    std::vector<GridPos> cells;
    for (const auto& [cell, marker] : awoken_) {
        cells.push_back(cell);
    }
    return cells;
}

}  // namespace vf
