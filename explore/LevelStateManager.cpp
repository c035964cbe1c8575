/*
 * Keeps the live floor's rule state and its picture in step: tiles go to the scene's layers, while
 * monsters, shopkeeper and altar are entities held through handles. Loading first takes over a
 * record's state, then draws its cells, then its monsters. From there on the rules and the
 * lighting change only the grid, and PaintChanges carries those changes to the layers and updates
 * which figures show. Saving runs the other way, building the record from the painted layers and
 * then handing it the shared state.
 */
#include "explore/LevelStateManager.h"

#include "content/Creatures.h"
#include "core/World.h"
#include "dungeon/FloorGridPainter.h"
#include "dungeon/FurnitureTileTypes.h"
#include "dungeon/TileCodeLookup.h"
#include "dungeon/TileSet.h"
#include "engine/Engine.h"

namespace vf {
namespace {

// Creatures stand in front of every tile layer.
constexpr int kFigureDrawOrder = 20;

// The creature's picture from the bestiary; an unknown name (logged there) shows as itself.
std::string BestiaryArt(const std::string& enemyName) {
    const CreatureBlueprint* blueprint = Creatures::Instance().GetByName(enemyName);
    return CreatureCard::PictureOf(blueprint != nullptr ? blueprint->artName : enemyName);
}

// The handle is emptied even when its entity is already gone, so calling this twice or on a figure
// never drawn does no harm.
void DestroyFigure(engine::EntityHandle& figure) {
    if (engine::Entity* entity = figure.Get()) {
        entity->Destroy();
    }
    figure = {};
}

}  // namespace

LevelStateManager::LevelStateManager(engine::Scene& scene) : scene_(scene), artFor_(BestiaryArt) {
    layers_ = FloorLayers::AddTo(scene.Tiles());
    // The floor's square is what there is to see; the fog beyond it is only fog.
    scene.Tiles().drawnArea = {{-MaxBound, -MaxBound}, {MaxBound, MaxBound}};
    // The layers start as they are; only what the rules change from here on is painted.
    grid_.TakeChanges();
    World::Current().Bind(this);
}

LevelStateManager::~LevelStateManager() {
    // The world may already be gone when this object ends, and asking for the current one would
    // then be wrong.
    if (World::Exists()) {
        World::Current().Unbind(this);
    }
}

LevelStateManager* LevelStateManager::Instance() {
    return World::Current().Find<LevelStateManager>();
}

void LevelStateManager::SetCreatureArt(std::function<std::string(const std::string&)> artFor) {
    artFor_ = std::move(artFor);
}

void LevelStateManager::Clear() {
    for (const auto& layer : scene_.Tiles().Layers()) {
        layer->ClearAll();
    }
    // Figures are destroyed while the maps and the altar still lead to their handles; after
    // ResetState they could no longer be reached from here.
    encounters_->ForEach([](GridPos, const std::shared_ptr<Encounter>& encounter) {
        DestroyFigure(encounter->FloorObject);
    });
    DestroyFigure(shopkeeper_);
    DestroyFigure(stairsUpMarker_);
    if (altar_) {
        DestroyFigure(altar_->obj);
    }
    ResetState();
    // The layers are empty already, as the cleared grid would paint them.
    grid_.TakeChanges();
}

// The lighting ends its updates here too, so a change of fog or dimming reaches the figures
// together with the tiles.
void LevelStateManager::PaintChanges() {
    FloorGridPainter::Paint(grid_, layers_);
    ShowFiguresInSight();
}

void LevelStateManager::ShowFiguresInSight() {
    // The figures stand in front of the fog, so the fog cannot hide them: monsters show only
    // where the hero sees now, the shopkeeper and the altar once their cell is explored.
    encounters_->ForEach([this](GridPos cell, const std::shared_ptr<Encounter>& monster) {
        if (engine::Entity* figure = monster->FloorObject.Get()) {
            figure->visible = !grid_.IsDimmed(cell);
        }
    });
    if (engine::Entity* keeper = shopkeeper_.Get()) {
        keeper->visible = !grid_.HasFog(shopkeeperCell_);
    }
    if (altar_) {
        if (engine::Entity* figure = altar_->obj.Get()) {
            figure->visible = !grid_.HasFog({altar_->x, altar_->y});
        }
    }
}

// Painting comes first because the record is read from the tile layers: a grid change not yet
// painted would be missing from it.
std::optional<Floor> LevelStateManager::SaveToFloorObject() {
    PaintChanges();
    auto floor = Floor::FromGrid(scene_.Tiles(), MaxBound, scene_.GetEngine().GetLog());
    if (!floor) {
        return std::nullopt;
    }
    GiveState(*floor);
    return floor;
}

void LevelStateManager::LoadFromFloorObject(const Floor& floor, int floorIndex) {
    Load(floor, floorIndex, Facing::Random);
}

void LevelStateManager::LoadNewFloor(const Floor& floor, int floorIndex) {
    Load(floor, floorIndex, Facing::Recorded);
}

// State is taken before any cell is drawn, since a door's tile depends on the door map. RedrawCell
// only sets tiles and empties none, so Clear belongs before loading over another floor.
void LevelStateManager::Load(const Floor& floor, int floorIndex, Facing facing) {
    floorIndex_ = floorIndex;
    TakeState(floor);
    InstantiateAltar(floor.altar);
    // The upper bound is excluded: with a bound of 21 the cells run from -21 to 20, 42 each way.
    for (int x = -floor.MaxBound; x < floor.MaxBound; ++x) {
        for (int y = -floor.MaxBound; y < floor.MaxBound; ++y) {
            RedrawCell({x, y}, floor.At(x, y), floorIndex);
        }
    }
    PaintChanges();
    encounters_->ForEach([&](GridPos cell, const std::shared_ptr<Encounter>& encounter) {
        if (facing == Facing::Random) {
            SpawnEncounterSprite(cell, *encounter);
        } else {
            DrawFigure(cell, *encounter);
        }
    });
    // The pass inside PaintChanges ran before these monsters had figures, so their visibility must
    // be set now.
    ShowFiguresInSight();
}

void LevelStateManager::RedrawCell(GridPos cell, const GridEntry& entry, int floorIndex) {
    const engine::Int2 at = cell.ToCell();
    const TileSet& tileSet = TileSet::ForFloor(floorIndex);
    switch (entry.Type) {
        case FunctionalType::Door: {
            // A door cell missing from the map is drawn closed, just as the lighting treats it as
            // shut.
            const Door* door = doors_->Find(cell);
            const bool open = door != nullptr && door->open;
            layers_.doors->Set(at, open ? FurnitureTileTypes::DoorOpenTile(floorIndex)
                                        : FurnitureTileTypes::DoorClosedTile(floorIndex));
            break;
        }
        case FunctionalType::Entrance:
            layers_.walls->Set(at, tileSet.EntranceTile());
            // Removing the old marker first keeps at most one, and leaves none on floor index 0.
            DestroyFigure(stairsUpMarker_);
            if (floorIndex > 0) {
                PlaceStairsUpMarker(cell);
            }
            break;
        case FunctionalType::Exit:
            layers_.walls->Set(at, tileSet.ExitTile());
            break;
        case FunctionalType::Wall:
            layers_.walls->Set(at, tileSet.WallTile());
            break;
        case FunctionalType::Shopkeeper:
            PlaceShopkeeper(cell);
            break;
        default:
            break;
    }
    const auto& codes = TileCodeLookup::Instance();
    // Floor and furniture follow their own codes whatever the cell's type; a code without a tile
    // leaves the layer as it was.
    if (const std::string* tile = codes.GetTileByCode(entry.FloorTileCode)) {
        layers_.floors->Set(at, *tile);
    }
    if (const std::string* tile = codes.GetTileByCode(entry.FurnitureTileCode)) {
        layers_.furniture->Set(at, *tile);
    }
}

engine::Entity& LevelStateManager::MakeFigure(const std::string& name, const std::string& art,
                                              GridPos cell) {
    engine::Entity& figure = scene_.WorldRoot().AddChild(name);
    figure.picture = art;
    figure.position = scene_.Tiles().CellCentre(cell.ToCell()) + ArtOffset;
    figure.drawOrder = kFigureDrawOrder;
    return figure;
}

// The facing drawn here overwrites the one recorded in the encounter, and each call advances the
// shared generator, so the order of calls decides who faces which way.
void LevelStateManager::SpawnEncounterSprite(GridPos cell, Encounter& encounter) {
    // The engine's own generator: a floor's figures face as they always did for its seed.
    encounter.Mirrored = scene_.GetEngine().GlobalRandom().Range(0, 2) == 1;
    DrawFigure(cell, encounter);
}

void LevelStateManager::DrawFigure(GridPos cell, Encounter& encounter) {
    engine::Entity& figure = MakeFigure(encounter.EnemyName, artFor_(encounter.EnemyName), cell);
    if (encounter.Mirrored) {
        figure.scale.x = -1;
    }
    // An earlier handle is overwritten without destroying its figure, so the encounter should have
    // none when this is called.
    encounter.FloorObject = figure.Handle();
}

void LevelStateManager::PlaceStairsUpMarker(GridPos cell) {
    engine::Entity& marker = scene_.WorldRoot().AddChild("StairsUpMarker");
    marker.text = "\u25B2";
    marker.textStyle.size = 0.45f;
    marker.textStyle.color = {255, 226, 140, 255};
    marker.size = {0, 0};
    marker.position = scene_.Tiles().CellCentre(cell.ToCell());
    // Above kFigureDrawOrder, so a figure on the stairs does not cover the arrow.
    marker.drawOrder = 24;
    marker.hitTestable = false;
    stairsUpMarker_ = marker.Handle();
}

void LevelStateManager::PlaceShopkeeper(GridPos cell) {
    DestroyFigure(shopkeeper_);
    shopkeeper_ = MakeFigure("Shopkeeper", ShopkeeperArt, cell).Handle();
    // Kept because the fog test in ShowFiguresInSight needs the cell, not the figure's world
    // position.
    shopkeeperCell_ = cell;
}

void LevelStateManager::InstantiateAltar(std::shared_ptr<Altar> altar) {
    // A different altar's figure must go before the pointer is replaced, or its handle could be
    // lost. Passing null simply leaves the floor without an altar.
    if (altar_ && altar_ != altar) {
        DestroyFigure(altar_->obj);
    }
    altar_ = std::move(altar);
    if (altar_ && !altar_->filename.empty()) {
        // When the same altar is given again, this removes its earlier figure so that two never
        // stand on the cell.
        DestroyFigure(altar_->obj);
        altar_->obj =
            MakeFigure(altar_->altarName, altar_->filename, {altar_->x, altar_->y}).Handle();
    }
}

}  // namespace vf
