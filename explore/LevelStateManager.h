#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/GridPos.h"
#include "dungeon/Floor.h"
#include "dungeon/FloorGrid.h"
#include "dungeon/FloorLayers.h"
#include "engine/scene/Scene.h"

namespace vf {

// The live state of the floor the hero is on: the tile layers and the maps of monsters, doors,
// chests, wares, signs and the altar. It freezes into a Floor record and is rebuilt from one.
class LevelStateManager {
  public:
    // Where creatures, the shopkeeper and altars stand on a cell, from its centre.
    static constexpr engine::Vec2 ArtOffset{0, 0.1f};
    // The shopkeeper's figure.
    static constexpr const char* ShopkeeperArt = "Characters/Shopkeeper";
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
    // Takes over a record's maps and redraws its cells for the given floor index.
    void LoadFromFloorObject(const Floor& floor, int floorIndex);
    // Draws a monster at a cell, mirrored at random.
    void SpawnEncounterSprite(GridPos cell, Encounter& encounter);
    // Draws the shopkeeper at a cell.
    void PlaceShopkeeper(GridPos cell);
    // Makes this the floor's altar and draws it when it has art.
    void InstantiateAltar(std::shared_ptr<Altar> altar);

    // Replaces the bestiary as the source of each creature's art.
    void SetCreatureArt(std::function<std::string(const std::string&)> artFor);

    // The floor scene's tile layers.
    const FloorLayers& Layers() const { return layers_; }
    // The rules' own cells of the floor: types, fog and dimming.
    FloorGrid& Grid() { return grid_; }
    const FloorGrid& Grid() const { return grid_; }
    // The live floor's maps by cell: monsters, doors, chests, wares for sale and signs.
    EncounterMap& Encounters() { return *encounters_; }
    DoorMap& Doors() { return *doors_; }
    TreasureMap& Treasures() { return *treasures_; }
    TextMap& Buyables() { return *buyables_; }
    TextMap& Signs() { return *signs_; }
    // The floor's altar, or null.
    const std::shared_ptr<Altar>& altar() const { return altar_; }
    // The shopkeeper's sprite, or null on a floor without a shop.
    engine::Entity* Shopkeeper() const { return shopkeeper_; }

    // The generation seed of the floor.
    int seed = 0;
    // The hero's cell.
    GridPos heroCell;

  private:
    engine::Entity& MakeFigure(const std::string& name, const std::string& art, GridPos cell);
    void RedrawCell(GridPos cell, const GridEntry& entry, int floorIndex);

    engine::Scene& scene_;
    FloorLayers layers_;
    FloorGrid grid_;
    std::shared_ptr<EncounterMap> encounters_;
    std::shared_ptr<DoorMap> doors_;
    std::shared_ptr<TreasureMap> treasures_;
    std::shared_ptr<TextMap> buyables_;
    std::shared_ptr<TextMap> signs_;
    std::shared_ptr<Altar> altar_;
    engine::Entity* shopkeeper_ = nullptr;
    std::function<std::string(const std::string&)> artFor_;
};

}  // namespace vf
