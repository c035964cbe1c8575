/*
 * Builds one floor from a request and returns it as a record. Begin() clears the draft and seeds
 * the engine's global generator; a layout then carves rooms into solid wall, DoorsAndFloors
 * finishes the surfaces, and the rooms are filled. Shop, altar and monster groups all draw on
 * remainingRooms_, which shrinks with each use, so whoever comes first has first claim. Nearly
 * every step takes numbers from the same generator, so changing the order of steps or adding a
 * draw changes the floor a seed gives.
 */
#include "dungeon/FloorGeneration.h"

#include <algorithm>
#include <numeric>

#include "content/Altars.h"
#include "core/Analytics.h"
#include "core/World.h"
#include "dungeon/BossLayout.h"
#include "dungeon/DeckCardSource.h"
#include "dungeon/DoorsAndFloors.h"
#include "dungeon/FloorTables.h"
#include "dungeon/FurnitureTileTypes.h"
#include "dungeon/NoCell.h"
#include "dungeon/OrderlyLayout.h"
#include "dungeon/RandomLayout.h"
#include "dungeon/TutorialLayout.h"
#include "dungeon/WanderingMonsters.h"
#include "dungeon/WheelLayout.h"

namespace vf {

const std::array<std::string, 10> FloorGeneration::tips = {
    "To view your deck, gold, and experience, tap your player icon in the upper left corner.",
    "\u201cIf you know the enemy and know yourself, you need not fear the result of a hundred "
    "battles.\u201d \u2014 Sun Tzu\n\nTap a monster to view its attacks and current status "
    "effects.",
    "The Shopkeepers has many wares for sale. He can also remove cards from your deck, but it'll "
    "get more expensive each time!",
    "Some enemies replicate, but they each only do it once. To beat them, kill the most recently "
    "summoned one before it has a chance to replicate!",
    "Sometimes the best strategy is not to add a card to your deck.",
    "You can destroy treasure crates like pots after looting them.",
    "Monsters usually go through their entire list of attacks before repeating attacks. Try to "
    "keep track of what they'll do next.",
    "Struggling to defeat a certain monster? Try skipping them and coming back when you're more "
    "prepared.",
    "If you find yourself tapping too many times to get through a hallway, try zooming out by "
    "pinching the screen.",
    "\"Consumable\" cards will disappear from your deck after one use.\n\"Exhaust\" cards can "
    "only be used once per battle.",
};

FloorGeneration::FloorGeneration()
    : encounterSource_(std::make_unique<WanderingMonsters>()),
      cardSource_(std::make_unique<DeckCardSource>()) {}

// There is one generator per World, made with the default sources on first use and dropped with
// that World.
FloorGeneration& FloorGeneration::Instance() {
    return World::Current().Instance<FloorGeneration>();
}

void FloorGeneration::SetEncounterSource(std::unique_ptr<EncounterSource> source) {
    // A null source is allowed: groupIndices() then gives an empty list and addEncounters() logs
    // an error instead of placing groups from the list.
    encounterSource_ = std::move(source);
}

void FloorGeneration::SetCardSource(std::unique_ptr<CardSource> source) {
    cardSource_ = std::move(source);
}

bool FloorGeneration::isBossLevel() const {
    return FloorTables::isBossLevel(request_.floorIndex);
}
bool FloorGeneration::isFinalLevel() const {
    return FloorTables::isFinalLevel(request_.floorIndex);
}
bool FloorGeneration::shouldMakeAltar() const {
    return FloorTables::levelHasAltar(request_.floorIndex);
}
int FloorGeneration::encountersThisFloor() const {
    return FloorTables::encountersPerFloor(request_.floorIndex);
}

const std::string& FloorGeneration::DoorTile() const {
    return FurnitureTileTypes::DoorClosedTile(request_.floorIndex);
}

void FloorGeneration::Log(const std::string& message, bool error) const {
    auto& log = World::Current().GetEngine().GetLog();
    error ? log.Error(message) : log.Info(message);
}

// Must run before any other step, since the helpers read request_, rng_ and the draft that are set
// here.
void FloorGeneration::Begin(const FloorRequest& request) {
    // The record handed out for the previous floor still shares the draft's old maps, so the draft
    // needs new ones before anything is written.
    draft_.Reset();
    request_ = request;
    auto& engine = World::Current().GetEngine();
    rng_ = &engine.GlobalRandom();
    // Under a run seed each floor's seed depends on its index alone, so a replay gets the same
    // floors whatever was played in between.
    const auto seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(
        engine.SeedFor("floor", static_cast<std::uint64_t>(request.floorIndex))));
    // Set after the draft's reset, which puts the seed back to 0.
    draft_.seed = seed;
    Log("seed: " + std::to_string(seed), false);
    // Going through 32 unsigned bits avoids sign extension: a seed of -1 is passed as 4294967295,
    // not as the largest 64-bit value.
    rng_->Seed(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)));
    // isBossLevel() looks at request_, so the request has to be stored before this.
    alreadyPutHealthPotion_ =
        request.tutorial || isBossLevel() || FloorTables::levelHasShopkeeper(request.floorIndex);
    rooms_.clear();
    remainingRooms_.clear();
    shopkeeperRoom_.reset();
}

void FloorGeneration::LoadTilesetForCurrentFloor() {
    // Needed before the surfaces are painted and the stairs placed, as both use tileSet_ without
    // checking it.
    tileSet_ = &TileSet::ForFloor(request_.floorIndex);
}

Floor FloorGeneration::GenerateNewFloor(const FloorRequest& request) {
    Begin(request);
    Analytics::Instance().CustomEvent("LevelStart", {{"level", request.floorIndex}});
    LoadTilesetForCurrentFloor();
    for (int x = -MaxBound; x <= MaxBound; ++x) {
        for (int y = -MaxBound; y <= MaxBound; ++y) {
            // Layouts only cut into rock, so the whole square starts as wall.
            Functional().SetType({x, y}, FunctionalType::Wall);
        }
    }
    ChooseAndRunLayout();
    rooms_ = floorLayout_->Rooms();
    // A working copy of the rooms that are neither entrance nor exit; rooms_ keeps the full list.
    remainingRooms_ = floorLayout_->GenericRooms();
    // Comes before any room is filled, so that stairs and other contents go onto a grid whose
    // walls and doors are settled.
    DoorsAndFloors::Run(draft_.Grid(), draft_.Layers(), draft_.Doors(), *tileSet_,
                        request.floorIndex, MaxBound, *rng_);
    makeSpecialRooms();
    if (request.tutorial) {
        addTutorialContent();
    } else {
        addEncounters();
        placeDecorations();
    }
    // The record's range leaves out its upper bound, hence the + 1: if MaxBound is 20, passing 21
    // stores cells -21 to 20 and keeps the last row and column.
    return draft_.ToFloor(MaxBound + 1, World::Current().GetEngine().GetLog());
}

void FloorGeneration::ChooseAndRunLayout() {
    LayoutContext ctx{draft_.Grid(), *rng_, request_.floorIndex, request_.tutorial};
    const char* failure = nullptr;
    // The tutorial is tested first, so it gets its own layout whatever its floor index, and a boss
    // floor wins over the wheel and orderly indices. Only the tutorial and boss layouts set a
    // failure message; a false result from the others goes unreported.
    if (request_.tutorial) {
        floorLayout_ = std::make_unique<TutorialLayout>(ctx);
        failure = "Can't generate tutorial rooms!";
    } else if (isBossLevel()) {
        floorLayout_ = std::make_unique<BossLayout>(ctx);
        failure = "Can't generate boss rooms!";
    } else if (request_.floorIndex == WheelLayout::LevelIndex) {
        floorLayout_ = std::make_unique<WheelLayout>(ctx);
    } else if (request_.floorIndex == OrderlyLayout::LevelIndex) {
        floorLayout_ = std::make_unique<OrderlyLayout>(ctx);
    } else {
        floorLayout_ = std::make_unique<RandomLayout>(ctx);
    }
    // A fixed room that did not fit is reported; the floor is finished with the rooms there are.
    if (!floorLayout_->GenerateLayout() && failure != nullptr) {
        Log(failure, true);
    }
}

std::optional<Room> FloorGeneration::TakeFirstRemainingRoom() {
    if (remainingRooms_.empty()) {
        return std::nullopt;
    }
    // Copied before the erase, which would leave a reference to the front element pointing at
    // another room or at nothing.
    Room room = remainingRooms_.front();
    remainingRooms_.erase(remainingRooms_.begin());
    return room;
}

void FloorGeneration::makeSpecialRooms() {
    // The entrance goes first because it sets heroCell, which generateExitRoom() compares with the
    // centre of its room.
    if (const auto& entrance = floorLayout_->EntranceRoom()) {
        generateEntranceRoom(*entrance);
    }
    // The shop is served before the altar. If both are due and one room is left, the shop gets it
    // and the altar is logged as missing.
    if (FloorTables::levelHasShopkeeper(request_.floorIndex)) {
        if (auto room = TakeFirstRemainingRoom()) {
            generateShop(*room);
        } else {
            Log("No room left for the shop on this floor.", true);
        }
    }
    if (shouldMakeAltar()) {
        if (auto room = TakeFirstRemainingRoom()) {
            generateAltar(*room, Altars::Instance().NextAltar());
        } else {
            Log("No room left for the altar on this floor.", true);
        }
    }
    // A tutorial floor gets neither stairs down nor a final figure here.
    if (request_.tutorial) {
        return;
    }
    // With a single room the way down shares it rather than vanish.
    const auto& exit =
        floorLayout_->ExitRoom() ? floorLayout_->ExitRoom() : floorLayout_->EntranceRoom();
    if (!exit) {
        return;
    }
    // The final floor has its last opponent where other floors have the stairs.
    if (isFinalLevel()) {
        generateEndRoom(*exit);
    } else {
        generateExitRoom(*exit);
    }
}

void FloorGeneration::generateEntranceRoom(const Room& room) {
    const GridPos c = room.getCenterCoords();
    // Floor 0 gets no entrance stairs, but the hero still starts at the room's centre.
    if (request_.floorIndex != 0) {
        Functional().SetType(c, FunctionalType::Entrance);
        draft_.Layers().walls->Set(c.ToCell(), tileSet_->EntranceTile());
    }
    draft_.heroCell = c;
    if (request_.floorIndex < FloorTables::numFloorsWithTips && !request_.tutorial) {
        const GridPos p =
            room.RandomEmptyPointWithin(*rng_, [this](GridPos q) { return IsEmpty(q); });
        // With no empty cell left the tip is dropped quietly, and no number is drawn to choose
        // one.
        if (p != NoCell) {
            placeSignpost(p, tips[rng_->Range(0, static_cast<int>(tips.size()))]);
        }
    }
}

void FloorGeneration::generateExitRoom(const Room& room) {
    GridPos c = room.getCenterCoords();
    if (c == draft_.heroCell) {
        // Only when the floor has a single room: the stairs move off the hero's cell.
        c = room.RandomEmptyPointWithin(*rng_, [this](GridPos q) { return IsEmpty(q); });
        if (c == NoCell) {
            return;
        }
    }
    // The type on the grid serves the rules and the tile on the walls layer is what is seen, so
    // both must name the same cell.
    Functional().SetType(c, FunctionalType::Exit);
    draft_.Layers().walls->Set(c.ToCell(), tileSet_->ExitTile());
}

void FloorGeneration::generateEndRoom(const Room& room) {
    // The final figure is not picked from the floor's list, so the group number has no meaning
    // here and 0 fills the place.
    SpawnGroupInRoom(GroupKind::Ender, 0, room);
}

std::vector<int> FloorGeneration::groupIndices() const {
    const int groups = encounterSource_ ? encounterSource_->GroupCount(request_.floorIndex) : 0;
    // A negative count is raised to 0 first, since converting it to an unsigned size would ask for
    // a huge vector.
    std::vector<int> indices(static_cast<std::size_t>(std::max(groups, 0)));
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

void FloorGeneration::addEncounters() {
    // At this glory level the extra group replaces the floor's normal groups. The final figure is
    // already in place, put there by makeSpecialRooms().
    if (isFinalLevel() && request_.finalGlory) {
        addEncounter(GroupKind::FinalFinalBoss, 0);
        return;
    }
    if (!encounterSource_) {
        Log("No monster groups to place on this floor.", true);
        return;
    }
    std::vector<int> list = groupIndices();
    // Draws without repeats until the floor's quota is met or the list runs out. From groups 0 to
    // 4, a pick of 2 takes group 2 and leaves 0, 1, 3, 4, so another pick of 2 takes group 3.
    for (int n = 0; n < encountersThisFloor() && !list.empty(); ++n) {
        const int pick = rng_->Range(0, static_cast<int>(list.size()));
        const int group = list[pick];
        list.erase(list.begin() + pick);
        addEncounter(GroupKind::Table, group);
    }
}

void FloorGeneration::addEncounter(GroupKind kind, int group) {
    // Running out of rooms is logged as information, not as an error. The group is simply left
    // out, and the caller goes on to its next one.
    if (remainingRooms_.empty()) {
        Log("No room left for a monster group on this floor.", false);
        return;
    }
    // Monsters get a random room, unlike the shop and altar, which take the first. Removing it
    // keeps two groups from being given the same room.
    const int pick = rng_->Range(0, static_cast<int>(remainingRooms_.size()));
    const Room room = remainingRooms_[pick];
    remainingRooms_.erase(remainingRooms_.begin() + pick);
    SpawnGroupInRoom(kind, group, room);
}

// Places a group from the floor's list in a room the caller chooses. The room is not taken out of
// remainingRooms_, so addEncounter() could still pick it later.
void FloorGeneration::spawnEncounterInRoom(int group, const Room& room) {
    SpawnGroupInRoom(GroupKind::Table, group, room);
}

}  // namespace vf
