// Placing things on a generated floor: the empty-cell tests, monster groups, chests, signs,
// wares and decorations.
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/RunRules.h"
#include "dungeon/FloorGeneration.h"
#include "dungeon/FloorTables.h"
#include "dungeon/FurnitureTileTypes.h"
#include "dungeon/NoCell.h"
#include "dungeon/TileCatalogue.h"

namespace vf {

// The searches below return NoCell when they fail, and their callers compare against it. If the
// run rules' placeholder had another value, a failed search could pass for a real cell.
static_assert(NoCell == RunRules::NullPlaceholder, "one value means no cell everywhere");

namespace {

// Draws of a second chest card before giving up on finding one unlike the first.
constexpr int kMaxCardRedraws = 1000;

constexpr std::array<GridPos, 4> kOrthogonal = {GridPos{0, 1}, GridPos{0, -1}, GridPos{1, 0},
                                                GridPos{-1, 0}};
constexpr std::array<GridPos, 4> kDiagonal = {GridPos{1, 1}, GridPos{1, -1}, GridPos{-1, 1},
                                              GridPos{-1, -1}};
// Candidates are gathered in this order, so reordering the offsets changes which cell a given draw
// picks.
constexpr std::array<GridPos, 8> kAround = {GridPos{0, 1},  GridPos{0, -1}, GridPos{1, 0},
                                            GridPos{-1, 0}, GridPos{1, 1},  GridPos{1, -1},
                                            GridPos{-1, 1}, GridPos{-1, -1}};

}  // namespace

// A cell is free only if it has no functional type, no monster stands on it and isAdjacentToDoor
// does not rule it out. Whatever is placed must set its type or enter the encounter map before the
// next search, or that search can pick the same cell again.
bool FloorGeneration::IsEmpty(GridPos cell) const {
    return !Functional().Has(cell) && !draft_.Encounters().contains(cell) &&
           !isAdjacentToDoor(cell);
}

// Judges by the walls around the cell as well as by doors. With a straight wall along y = 0, the
// cell (5,1) has one orthogonal wall and two diagonal ones, at (4,0) and (6,0), so it counts as
// adjacent. With a door at (6,0) only one diagonal wall is left, and the cell passes.
bool FloorGeneration::isAdjacentToDoor(GridPos cell) const {
    int walls = 0;
    for (GridPos offset : kOrthogonal) {
        const FunctionalType type = Functional().Type(cell + offset);
        if (type == FunctionalType::Door) {
            return true;
        }
        walls += type == FunctionalType::Wall ? 1 : 0;
    }
    // Two orthogonal walls make a corner or a one-cell passage, where a placed object could block
    // the way.
    if (walls == 2) {
        return true;
    }
    const auto diagonalWalls = std::count_if(kDiagonal.begin(), kDiagonal.end(), [&](GridPos o) {
        return Functional().Is(cell + o, FunctionalType::Wall);
    });
    return diagonalWalls > 1;
}

// Tries the eight neighbours first. Only if none is free does it search around each of them with
// one attempt fewer, so attemptsRemaining bounds the depth of the recursion. A null room lifts the
// limit on where to look. Callers must be ready for NoCell.
GridPos FloorGeneration::getRandomEmptyPointNextTo(GridPos cell, int attemptsRemaining,
                                                   const Room* within) {
    if (attemptsRemaining <= 0) {
        return NoCell;
    }
    const auto allowed = [&](GridPos p) { return within == nullptr || within->Covers(p); };
    std::vector<GridPos> candidates;
    for (GridPos offset : kAround) {
        const GridPos p = cell + offset;
        if (allowed(p) && IsEmpty(p)) {
            candidates.push_back(p);
        }
    }
    if (candidates.empty()) {
        for (GridPos offset : kAround) {
            const GridPos p = cell + offset;
            if (allowed(p)) {
                // A branch that fails adds NoCell to the list, so the draw below can return NoCell
                // even when another branch found a cell. PlaceMembers answers that by searching
                // the whole inner room.
                candidates.push_back(getRandomEmptyPointNextTo(p, attemptsRemaining - 1, within));
            }
        }
    }
    if (candidates.empty()) {
        return NoCell;
    }
    return candidates[rng_->Range(0, static_cast<int>(candidates.size()))];
}

// The group number matters only for GroupKind::Table. With no encounter source the list is empty,
// and PlaceMembers then places nobody.
std::vector<std::shared_ptr<Encounter>> FloorGeneration::Spawn(GroupKind kind, int group) {
    if (!encounterSource_) {
        Log("No monster groups to place on this floor.", true);
        return {};
    }
    switch (kind) {
        case GroupKind::Ender:
            return encounterSource_->SpawnEnder(request_.floorIndex);
        case GroupKind::FinalFinalBoss:
            return encounterSource_->SpawnFinalFinalBoss(request_.floorIndex);
        case GroupKind::Table:
            break;
    }
    return encounterSource_->SpawnGroup(request_.floorIndex, group);
}

void FloorGeneration::SpawnGroupInRoom(GroupKind kind, int group, const Room& room) {
    // The chest goes first: its Treasure type makes its cell fail IsEmpty, which keeps the
    // monsters off it. The tutorial places its own chests in addTutorialContent.
    if (!isFinalLevel() && !request_.tutorial) {
        placeTreasureChest(room);
    }
    PlaceMembers(Spawn(kind, group), room);
}

void FloorGeneration::PlaceMembers(const std::vector<std::shared_ptr<Encounter>>& members,
                                   const Room& room) {
    const auto isEmpty = [this](GridPos q) { return IsEmpty(q); };
    // The emptiness test lets a ring cell pass when a door stands diagonally beside it; groups
    // keep to the room's inner cells, as they do everywhere else.
    const Room inner(room.bottomLeft + GridPos{1, 1}, room.width - 2, room.height - 2);
    GridPos p = inner.RandomEmptyPointWithin(*rng_, isEmpty);
    auto set = std::make_shared<EncounterSet>();
    for (const auto& member : members) {
        if (p == NoCell) {
            // The neighbour search came up empty: any free cell of the room will do.
            p = inner.RandomEmptyPointWithin(*rng_, isEmpty);
        }
        if (p == NoCell) {
            Log(fmt::format("No free cell left for {} in {}", member->EnemyName, room.ToString()),
                true);
            // The members after this one are left out too, since no free cell remains for them.
            break;
        }
        member->OrigLocation = p;
        // The figure's facing is drawn here, in its place among the generator's draws.
        member->Mirrored = rng_->Range(0, 2) == 1;
        // The member must be in the draft's map before the neighbour search below, because IsEmpty
        // reads that map to keep the next member off this cell. The shared set is what later ties
        // the members together as one group.
        draft_.Encounters().Set(p, member);
        set->Set(p, member);
        member->encounterSet = set;
        p = getRandomEmptyPointNextTo(p, 5, &inner);
    }
}

// An empty name when there is no card to give.
std::string FloorGeneration::RandomCard() {
    return cardSource_ ? cardSource_->GetRandomUnlockableCard() : std::string();
}

void FloorGeneration::placeTreasureChest(const Room& room) {
    const GridPos p = room.RandomEmptyPointWithin(*rng_, [this](GridPos q) { return IsEmpty(q); });
    // Leaving before the flag is touched keeps the potion available for the next chest that does
    // find a cell.
    if (p == NoCell) {
        return;
    }
    std::string card1;
    if (!alreadyPutHealthPotion_) {
        alreadyPutHealthPotion_ = true;
        card1 = "Health Potion";
    } else {
        card1 = RandomCard();
    }
    placeTreasureChestOnPoint(p, card1, RandomCard());
}

void FloorGeneration::placeTreasureChestOnPoint(GridPos cell, const std::string& card1,
                                                std::string card2) {
    draft_.Layers().furniture->Set(cell.ToCell(), FurnitureTileTypes::TreasureChestClosedTile());
    Functional().SetType(cell, FunctionalType::Treasure);
    // The upper bound of Range is left out, as the index draws in this file rely on, so the base
    // is 2 to 7. On boss floor 3 that gives 15 to 20 gold: the base, plus 3, plus 10.
    const int gold = rng_->Range(2, 8) + request_.floorIndex + (isBossLevel() ? 10 : 0);
    // An empty name ends the redraws at once, since a missing card source would only give empty
    // names again. The cap stops the loop when the source keeps giving the first card.
    for (int draw = 0; card2 == card1 && !card2.empty() && draw < kMaxCardRedraws; ++draw) {
        card2 = RandomCard();
    }
    if (card2 == card1) {
        Log(fmt::format("A chest offers the same card twice: {}", card1), true);
    }
    draft_.Treasures().Set(cell, Treasure(gold, {card1, card2}));
}

void FloorGeneration::placeSignpost(GridPos cell, const std::string& content) {
    if (Functional().Has(cell)) {
        Log("Can't place sign on top of something else!", true);
    }
    draft_.Signs().Set(cell, content);
    draft_.Layers().furniture->Set(cell.ToCell(), FurnitureTileTypes::SignpostTile());
    Functional().SetType(cell, FunctionalType::Signpost);
}

void FloorGeneration::placeBuyableItem(const std::string& item, GridPos cell) {
    if (Functional().Has(cell)) {
        Log("Can't place item on top of something else!", true);
    }
    const std::string tile = cardSource_ ? cardSource_->BuyableTileName(item) : std::string();
    draft_.Layers().furniture->Set(cell.ToCell(), fmt::format("Tiles/BuyableItems/{}", tile));
    draft_.Buyables().Set(cell, item);
    Functional().SetType(cell, FunctionalType::BuyableItem);
}

void FloorGeneration::placeDecorations() {
    const auto breakables = TileCatalogue::BreakableTiles();
    for (const Room& room : rooms_) {
        // The shop is known only once generateShop has run, so decorations must come after it to
        // stay out of that room.
        if (shopkeeperRoom_ && room == *shopkeeperRoom_) {
            continue;
        }
        int n = rng_->Range(2, 6);
        if (std::find(remainingRooms_.begin(), remainingRooms_.end(), room) !=
            remainingRooms_.end()) {
            // Rooms still listed in remainingRooms_ get 5 or 6 breakables instead of 2 to 5.
            n = rng_->Range(5, 7);
        }
        for (int i = 0; i < n; ++i) {
            const GridPos p =
                room.RandomEmptyPointWithin(*rng_, [this](GridPos q) { return IsEmpty(q); });
            if (p == NoCell) {
                continue;
            }
            const int pick = rng_->Range(0, static_cast<int>(breakables.size()));
            draft_.Layers().furniture->Set(p.ToCell(), breakables[pick]);
            // Setting the type at once takes the cell out of the next search in this loop.
            Functional().SetType(p, FunctionalType::Breakable);
        }
    }
}

}  // namespace vf
