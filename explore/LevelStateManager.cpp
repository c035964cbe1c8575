#include "explore/LevelStateManager.h"

#include "content/Creatures.h"
#include "core/World.h"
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

void DestroyFigure(engine::Entity*& figure) {
    if (figure != nullptr) {
        figure->Destroy();
        figure = nullptr;
    }
}

}  // namespace

LevelStateManager::LevelStateManager(engine::Scene& scene) : scene_(scene), artFor_(BestiaryArt) {
    layers_ = FloorLayers::AddTo(scene.Tiles());
    encounters_ = std::make_shared<EncounterMap>();
    doors_ = std::make_shared<DoorMap>();
    treasures_ = std::make_shared<TreasureMap>();
    buyables_ = std::make_shared<TextMap>();
    signs_ = std::make_shared<TextMap>();
    World::Current().Bind(this);
}

LevelStateManager::~LevelStateManager() {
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
    encounters_->ForEach([](GridPos, const std::shared_ptr<Encounter>& encounter) {
        DestroyFigure(encounter->FloorObject);
    });
    DestroyFigure(shopkeeper_);
    if (altar_) {
        DestroyFigure(altar_->obj);
    }
    altar_.reset();
    // A stored record that shared the old maps keeps them.
    encounters_ = std::make_shared<EncounterMap>();
    doors_ = std::make_shared<DoorMap>();
    treasures_ = std::make_shared<TreasureMap>();
    buyables_ = std::make_shared<TextMap>();
    signs_ = std::make_shared<TextMap>();
}

std::optional<Floor> LevelStateManager::SaveToFloorObject() {
    auto floor = Floor::FromGrid(scene_.Tiles(), MaxBound, scene_.GetEngine().GetLog());
    if (!floor) {
        return std::nullopt;
    }
    floor->PlayerCurrentCoords = heroCell;
    floor->Encounters = encounters_;
    floor->Doors = doors_;
    floor->Treasures = treasures_;
    floor->Buyables = buyables_;
    floor->Signs = signs_;
    floor->seed = seed;
    floor->altar = altar_;
    return floor;
}

void LevelStateManager::LoadFromFloorObject(const Floor& floor, int floorIndex) {
    encounters_ = floor.Encounters;
    doors_ = floor.Doors;
    treasures_ = floor.Treasures;
    buyables_ = floor.Buyables;
    signs_ = floor.Signs;
    seed = floor.seed;
    InstantiateAltar(floor.altar);
    heroCell = floor.PlayerCurrentCoords;
    for (int x = -floor.MaxBound; x < floor.MaxBound; ++x) {
        for (int y = -floor.MaxBound; y < floor.MaxBound; ++y) {
            RedrawCell({x, y}, floor.At(x, y), floorIndex);
        }
    }
    encounters_->ForEach([this](GridPos cell, const std::shared_ptr<Encounter>& encounter) {
        SpawnEncounterSprite(cell, *encounter);
    });
}

void LevelStateManager::RedrawCell(GridPos cell, const GridEntry& entry, int floorIndex) {
    const engine::Int2 at = cell.ToCell();
    const TileSet& tileSet = TileSet::ForFloor(floorIndex);
    if (const std::string* marker = FunctionalTileTypes::FunctionalTileFromType(entry.Type)) {
        layers_.functional->Set(at, *marker);
    }
    switch (entry.Type) {
        case FunctionalType::Door: {
            const Door* door = doors_->Find(cell);
            const bool open = door != nullptr && door->open;
            layers_.doors->Set(at, open ? FurnitureTileTypes::DoorOpenTile(floorIndex)
                                        : FurnitureTileTypes::DoorClosedTile(floorIndex));
            break;
        }
        case FunctionalType::Entrance:
            layers_.walls->Set(at, tileSet.EntranceTile());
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
    if (const std::string* tile = codes.GetTileByCode(entry.FloorTileCode)) {
        layers_.floors->Set(at, *tile);
    }
    if (const std::string* tile = codes.GetTileByCode(entry.FurnitureTileCode)) {
        layers_.furniture->Set(at, *tile);
    }
    if (entry.Explored) {
        layers_.fogOfWar->Clear(at);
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

void LevelStateManager::SpawnEncounterSprite(GridPos cell, Encounter& encounter) {
    engine::Entity& figure = MakeFigure(encounter.EnemyName, artFor_(encounter.EnemyName), cell);
    // The engine's own generator: a floor's figures face as they always did for its seed.
    if (scene_.GetEngine().GlobalRandom().Range(0, 2) == 1) {
        figure.scale.x = -1;
    }
    encounter.FloorObject = &figure;
}

void LevelStateManager::PlaceShopkeeper(GridPos cell) {
    DestroyFigure(shopkeeper_);
    shopkeeper_ = &MakeFigure("Shopkeeper", ShopkeeperArt, cell);
}

void LevelStateManager::InstantiateAltar(std::shared_ptr<Altar> altar) {
    if (altar_ && altar_ != altar) {
        DestroyFigure(altar_->obj);
    }
    altar_ = std::move(altar);
    if (altar_ && !altar_->filename.empty()) {
        DestroyFigure(altar_->obj);
        altar_->obj = &MakeFigure(altar_->altarName, altar_->filename, {altar_->x, altar_->y});
    }
}

}  // namespace vf
