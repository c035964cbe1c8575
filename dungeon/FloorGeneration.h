#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/Altar.h"
#include "core/GridPos.h"
#include "dungeon/CardSource.h"
#include "dungeon/EncounterSource.h"
#include "dungeon/Floor.h"
#include "dungeon/FloorDraft.h"
#include "dungeon/FloorLayout.h"
#include "dungeon/FloorRequest.h"
#include "dungeon/Room.h"
#include "dungeon/TileSet.h"
#include "engine/random/Random.h"

namespace vf {

// Builds a new floor as a record for the level state to draw: layout, doors and floors, entrance
// and exit, shop, altar, signs, monster groups, chests and decorations.
class FloorGeneration {
  public:
    static constexpr int MaxBound = 21;
    // The ten tips of the entrance signs.
    static const std::array<std::string, 10> tips;

    // Fills floors from the spawn tables and the player's card pool.
    FloorGeneration();
    // The process's generator, made on first use.
    static FloorGeneration& Instance();
    static int GetMaxBound() { return MaxBound; }

    // Replace where the monster groups and cards come from.
    void SetEncounterSource(std::unique_ptr<EncounterSource> source);
    void SetCardSource(std::unique_ptr<CardSource> source);

    // A new floor. The record reaches one cell beyond MaxBound so that it keeps the rock shell
    // on the square's edge. The steps below work on the floor last generated.
    Floor GenerateNewFloor(const FloorRequest& request);

    // No functional tile, no monster and not beside a door.
    bool IsEmpty(GridPos cell) const;
    // Beside a door, or walled in the way a room's outer ring or a door opening is.
    bool isAdjacentToDoor(GridPos cell) const;
    // An empty cell near this one, searched outwards; NoCell when none turned up. A room, when
    // given, bounds the search so a group never strays out of its room.
    GridPos getRandomEmptyPointNextTo(GridPos cell, int attemptsRemaining = 5,
                                      const Room* within = nullptr);

    // Whether the current floor is a boss floor, the last floor, or has an altar.
    bool isBossLevel() const;
    bool isFinalLevel() const;
    bool shouldMakeAltar() const;
    // How many monster groups the current floor holds.
    int encountersThisFloor() const;

    // Every room of the floor last generated, in carving order.
    const std::vector<Room>& rooms() const { return rooms_; }
    // The rooms not yet given a use (entrance, exit, shop, altar, a monster group).
    const std::vector<Room>& remainingRooms() const { return remainingRooms_; }
    // The shop's room, when the floor has one.
    const std::optional<Room>& shopkeeperRoom() const { return shopkeeperRoom_; }
    // The current floor's tile theme.
    const TileSet& currTileSet() const { return *tileSet_; }
    // The closed-door tile of the current floor.
    const std::string& DoorTile() const;
    // The floor last generated, as the generator reads and writes it.
    FloorDraft& Draft() { return draft_; }
    // Its cells' functional types.
    FloorGrid& Functional() { return draft_.Grid(); }
    const FloorGrid& Functional() const { return draft_.Grid(); }
    bool alreadyPutHealthPotionInFloor() const { return alreadyPutHealthPotion_; }

    // Pipeline steps, public so each can be exercised on its own.
    void spawnEncounterInRoom(int group, const Room& room);
    void generateEntranceRoom(const Room& room);
    void generateExitRoom(const Room& room);
    void generateEndRoom(const Room& room);
    void generateShop(const Room& room);
    void generateAltar(const Room& room, std::shared_ptr<Altar> altar);
    void placeSignpost(GridPos cell, const std::string& content);
    void placeBuyableItem(const std::string& item, GridPos cell);
    void placeTreasureChest(const Room& room);
    void placeTreasureChestOnPoint(GridPos cell, const std::string& card1, std::string card2);

  private:
    enum class GroupKind { Table, Ender, FinalFinalBoss };

    void Begin(const FloorRequest& request);
    void LoadTilesetForCurrentFloor();
    void ChooseAndRunLayout();
    void makeSpecialRooms();
    void addEncounters();
    // The positions in this floor's spawn list, in order; none without monster groups.
    std::vector<int> groupIndices() const;
    void addEncounter(GroupKind kind, int group);
    void placeDecorations();
    void addTutorialContent();
    void PlaceTutorialSigns(const Room& room, GridPos offsetA, const char* textA, GridPos offsetB,
                            const char* textB);
    void SpawnGroupInRoom(GroupKind kind, int group, const Room& room);
    void PlaceMembers(const std::vector<std::shared_ptr<Encounter>>& members, const Room& room);
    std::vector<std::shared_ptr<Encounter>> Spawn(GroupKind kind, int group);
    std::optional<Room> TakeFirstRemainingRoom();
    std::string RandomCard();
    void Log(const std::string& message, bool error) const;

    std::unique_ptr<EncounterSource> encounterSource_;
    std::unique_ptr<CardSource> cardSource_;
    FloorDraft draft_;
    engine::Random* rng_ = nullptr;
    FloorRequest request_;
    const TileSet* tileSet_ = &TileSet::ForFloor(0);
    std::unique_ptr<FloorLayout> floorLayout_;
    std::vector<Room> rooms_;
    std::vector<Room> remainingRooms_;
    std::optional<Room> shopkeeperRoom_;
    bool alreadyPutHealthPotion_ = false;
};

}  // namespace vf
