#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/GridPos.h"
#include "dungeon/Floor.h"
#include "dungeon/FloorLayers.h"
#include "dungeon/FloorState.h"
#include "engine/scene/Scene.h"
#include "explore/MonsterTurn.h"

namespace vf {

// The live state of the floor the hero is on: the rules' state (grid, maps of monsters, doors,
// chests, wares and signs, the altar) and the tile layers and figures painted from it. It
// freezes into a Floor record and is rebuilt from one.
class LevelStateManager : public FloorState {
  public:
    // Where creatures, the shopkeeper and altars stand on a cell, from its centre.
    static constexpr engine::Vec2 ArtOffset{0, 0.1f};
    // The shopkeeper's figure.
    static constexpr const char* ShopkeeperArt = "Shopkeeper";
    // The extent a floor record stores.
    static constexpr int MaxBound = 21;

    // Works on the scene's tile layers (adding the eight when missing) and entities; becomes the
    // world's live level state while it lives.
    explicit LevelStateManager(engine::Scene& scene);
    ~LevelStateManager();
    LevelStateManager(const LevelStateManager&) = delete;
    LevelStateManager& operator=(const LevelStateManager&) = delete;

    // The live level state of the floor scene, or nullptr.
    static LevelStateManager* Instance();

    // Empties every layer, removes every sprite and starts new, empty maps.
    void Clear();
    // The live floor as a record sharing these maps; nothing (logged) when a layer is missing.
    std::optional<Floor> SaveToFloorObject();
    // Takes over a record's maps and cells and redraws them for the given floor index, each
    // monster mirrored at random.
    void LoadFromFloorObject(const Floor& floor, int floorIndex);
    // The same for a floor just generated: each monster faces as the generator chose.
    void LoadNewFloor(const Floor& floor, int floorIndex);
    // Draws a monster at a cell, mirrored at random.
    void SpawnEncounterSprite(GridPos cell, Encounter& encounter);
    // Repaints the layers from what the rules changed on the grid since the last paint.
    void PaintChanges();
    // Shows each figure only where the hero may see it.
    void ShowFiguresInSight();
    // Draws the shopkeeper at a cell.
    void PlaceShopkeeper(GridPos cell);
    // Makes this the floor's altar and draws it when it has art.
    void InstantiateAltar(std::shared_ptr<Altar> altar);

    // Replaces the bestiary as the source of each creature's art.
    void SetCreatureArt(std::function<std::string(const std::string&)> artFor);

    // The floor scene's tile layers.
    const FloorLayers& Layers() const { return layers_; }
    // The shopkeeper's sprite, or null on a floor without a shop.
    engine::Entity* Shopkeeper() const { return shopkeeper_.Get(); }
    // The mark over the stairs up, or null on the first floor, whose stairs lead nowhere.
    engine::Entity* StairsUpMarker() const { return stairsUpMarker_.Get(); }

    // One monsters' turn, measured from the hero's cell.
    void TakeMonsterTurn();
    // Moves a monster from one cell to another in the floor's map and in its group's.
    void MoveEncounter(const Encounter& monster, GridPos from, GridPos to);
    // The monster's figure while it is drawn, or null.
    engine::Entity* FigureOf(const Encounter& monster) const { return monster.FloorObject.Get(); }
    // Slides a figure to a cell's standing place over the next frames.
    void SlideFigure(engine::Entity& figure, GridPos cell);

    // Whether a floor record stores this cell: the part of the map a tap can reach.
    static bool Stores(GridPos cell) {
        return cell.x >= -MaxBound && cell.x < MaxBound && cell.y >= -MaxBound && cell.y < MaxBound;
    }
    // Changes the rules' type of a cell and its marker.
    void SetType(GridPos cell, FunctionalType type);
    // Takes a defeated monster off the floor: its figure, and its cell from the map.
    void RemoveEncounter(GridPos cell);
    // Opens the door on a cell and shows it open.
    void OpenDoor(GridPos cell);
    // Breaks what stands on a cell (its sound plays); the cell's marker stays until the bump ends.
    void BreakFurniture(GridPos cell);
    // Shows the chest on a cell open.
    void ShowOpenedChest(GridPos cell);

    // Marks the tapped destination.
    void SetCrosshair(GridPos cell);
    void RemoveCurrentCrosshair();
    // The marked destination, if any.
    const std::optional<GridPos>& Crosshair() const { return crosshair_; }
    // Shows that the monster on this cell has just woken, until the next turn.
    void ShowAwokenSymbol(GridPos cell);
    void ClearAwokenSymbols();
    // The cells showing an awoken marker.
    std::vector<GridPos> AwokenCells() const;

    // What the monsters' turn asks of the hero's side.
    MonsterTurnHooks monsterHooks;

  private:
    enum class Facing { Recorded, Random };

    void Load(const Floor& floor, int floorIndex, Facing facing);
    engine::Entity& MakeFigure(const std::string& name, const std::string& art, GridPos cell);
    void DrawFigure(GridPos cell, Encounter& encounter);
    void RedrawCell(GridPos cell, const GridEntry& entry, int floorIndex);
    // Marks the stairs up with an arrow: the sheets draw both stairs alike.
    void PlaceStairsUpMarker(GridPos cell);

    engine::Scene& scene_;
    FloorLayers layers_;
    engine::EntityHandle shopkeeper_;
    engine::EntityHandle stairsUpMarker_;
    GridPos shopkeeperCell_;
    // The floor index whose art is drawn (door styles, tile set).
    int floorIndex_ = 0;
    std::optional<GridPos> crosshair_;
    std::vector<std::pair<GridPos, engine::EntityHandle>> awoken_;
    std::function<std::string(const std::string&)> artFor_;
};

}  // namespace vf
