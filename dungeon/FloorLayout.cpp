/*
 * Holds the steps that layouts combine: placing rooms, choosing entrance and exit, and joining
 * rooms with corridors. Rooms come first, because ChooseStandardExits copies the list as it stands
 * and CarveSpokesFromEntrance works from that choice. CarveChain and CarveCorridorsRandomly need
 * only the rooms. All steps share the context's layer and random source, so changing the order of
 * draws changes the floor.
 */
#include "dungeon/FloorLayout.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "dungeon/Corridors.h"
#include "dungeon/FloorTables.h"

namespace vf {
namespace {

constexpr std::array<GridPos, 8> kDirections = {
    GridPos{0, 12},  GridPos{10, 10},   GridPos{12, 0},  GridPos{10, -10},
    GridPos{0, -12}, GridPos{-10, -10}, GridPos{-12, 0}, GridPos{-10, 10},
};

// Rounds of joining before meanders give way to straight corridors.
constexpr int kMaxJoinRounds = 100;

bool Passable(FunctionalType type) {
    return type == FunctionalType::None || type == FunctionalType::Door;
}

}  // namespace

// Range leaves out its upper bound, so the jitter is -1, 0 or 1 on each axis: direction 1 lands
// between 9 and 11 on both. A direction outside 0 to 7 falls back to the origin, still jittered.
GridPos FloorLayout::parseDirectionInt(int d) {
    const GridPos base = d >= 0 && d < 8 ? kDirections[d] : GridPos{0, 0};
    const int jx = ctx_.rng.Range(-1, 2);
    const int jy = ctx_.rng.Range(-1, 2);
    return base + GridPos{jx, jy};
}

int FloorLayout::roomsThisFloor() const {
    return FloorTables::roomsThisFloor(ctx_.floorIndex);
}

GridPos FloorLayout::randomRoomSize() {
    const int w = ctx_.rng.Range(MinRoomSize, MaxRoomSize);
    const int h = ctx_.rng.Range(MinRoomSize, MaxRoomSize);
    return {w, h};
}

bool FloorLayout::attemptGenerateRoom(GridPos loc, GridPos size) {
    const GridPos bottomLeft{loc.x - size.x / 2, loc.y - size.y / 2};
    const Room candidate(bottomLeft, size.x, size.y);
    // The candidate is tested with a one-cell margin, before any carving, so a refused room leaves
    // the layer untouched. A 5 by 5 room at the origin starts at -2, its padded form at -3 with
    // side 7.
    const Room padded(bottomLeft - GridPos{1, 1}, size.x + 2, size.y + 2);
    for (const Room& room : rooms_) {
        if (room.Overlaps(padded)) {
            return false;
        }
    }
    for (GridPos cell : candidate.Cells()) {
        ctx_.layer.Carve(cell);
    }
    // The corners are filled in after the carving, which would otherwise open them again.
    if (ctx_.floorIndex == NaturalCaveLevelIdx && !ctx_.tutorial) {
        for (GridPos corner : candidate.getCorners()) {
            for (GridPos offset :
                 {GridPos{0, 0}, GridPos{0, 1}, GridPos{0, -1}, GridPos{-1, 0}, GridPos{1, 0}}) {
                ctx_.layer.SetType(corner + offset, FunctionalType::Wall);
            }
        }
    }
    rooms_.push_back(candidate);
    return true;
}

void FloorLayout::ClearVisited() {
    visited_.assign(static_cast<std::size_t>((2 * kVisitBound + 1) * (2 * kVisitBound + 1)), false);
}

void FloorLayout::ChooseStandardExits() {
    genericRooms_ = rooms_;
    entranceRoom_.reset();
    exitRoom_.reset();
    if (genericRooms_.empty()) {
        return;
    }
    entranceRoom_ = genericRooms_.front();
    genericRooms_.erase(genericRooms_.begin());
    std::vector<const Room*> candidates;
    for (const Room& room : genericRooms_) {
        candidates.push_back(&room);
    }
    if (const Room* furthest = entranceRoom_->FindFurthest(candidates)) {
        // The pointer leads into genericRooms_, so the position and the copy are both taken before
        // the erase, which shifts the later rooms.
        const auto at = genericRooms_.begin() + (furthest - genericRooms_.data());
        exitRoom_ = *furthest;
        genericRooms_.erase(at);
    }
}

void FloorLayout::carveCorridorBetween(const Room& a, const Room& b, bool vertical) {
    if (vertical) {
        // The two points are drawn in separate statements because the order of evaluating call
        // arguments is unspecified, and the same random sequence could then give another corridor.
        const GridPos from = b.RandomPointWithin(ctx_.rng);
        const GridPos to = a.RandomPointWithin(ctx_.rng);
        Corridors::Carve(ctx_, from, to, true);
    } else {
        Corridors::Carve(ctx_, b.getCenterCoords(), a.getCenterCoords(), false);
    }
}

void FloorLayout::CarveSpokesFromEntrance() {
    if (!entranceRoom_) {
        return;
    }
    for (const Room& room : genericRooms_) {
        carveCorridorBetween(*entranceRoom_, room, ctx_.rng.Range(0, 2) == 1);
    }
    if (exitRoom_) {
        carveCorridorBetween(*entranceRoom_, *exitRoom_, ctx_.rng.Range(0, 2) == 1);
    }
}

void FloorLayout::CarveChain() {
    for (std::size_t i = 1; i < rooms_.size(); ++i) {
        carveCorridorBetween(rooms_[i - 1], rooms_[i], false);
    }
}

// Maps the 43 by 43 square to slots 0 to 1848, with the origin at 21 * 43 + 21 = 924; -1 marks a
// cell outside.
int FloorLayout::VisitedSlot(GridPos cell) {
    constexpr int reach = kVisitBound;
    if (std::abs(cell.x) > reach || std::abs(cell.y) > reach) {
        return -1;
    }
    return (cell.x + reach) * (2 * reach + 1) + (cell.y + reach);
}

bool FloorLayout::Visited(GridPos cell) const {
    const int slot = VisitedSlot(cell);
    return slot >= 0 && visited_[static_cast<std::size_t>(slot)];
}

// Flood fill with its own stack instead of recursion. A cell may be pushed more than once, so the
// visited test comes when it is popped. It steps along the axes only, so areas touching at a
// corner stay separate. ClearVisited must have sized the marks first.
void FloorLayout::visitFromPoint(GridPos start) {
    std::vector<GridPos> pending{start};
    while (!pending.empty()) {
        const GridPos cell = pending.back();
        pending.pop_back();
        // The fill never leaves the floor, whatever lies beyond it.
        const int slot = VisitedSlot(cell);
        if (slot < 0 || visited_[static_cast<std::size_t>(slot)] ||
            !Passable(ctx_.layer.Type(cell))) {
            continue;
        }
        visited_[static_cast<std::size_t>(slot)] = true;
        for (GridPos step : {GridPos{-1, 0}, GridPos{1, 0}, GridPos{0, -1}, GridPos{0, 1}}) {
            pending.push_back(cell + step);
        }
    }
}

std::vector<const Room*> FloorLayout::getVisitedRooms(bool visited) const {
    std::vector<const Room*> out;
    for (const Room& room : rooms_) {
        if (Visited(room.getCenterCoords()) == visited) {
            out.push_back(&room);
        }
    }
    return out;
}

// Each round fills from one room, then joins a random unreached room to the closest reached one,
// until the fill enters every room's centre.
void FloorLayout::CarveCorridorsRandomly() {
    if (rooms_.empty()) {
        return;
    }
    ClearVisited();
    const Room* r = &rooms_[ctx_.rng.Range(0, static_cast<int>(rooms_.size()))];
    for (int round = 0;; ++round) {
        visitFromPoint(r->getCenterCoords());
        const auto unvisited = getVisitedRooms(false);
        if (unvisited.empty()) {
            return;
        }
        r = unvisited[ctx_.rng.Range(0, static_cast<int>(unvisited.size()))];
        const Room* closest = r->FindClosest(getVisitedRooms(true));
        if (closest == nullptr) {
            return;
        }
        const bool vertical = ctx_.rng.Range(0, 2) == 1;
        // Rounds 0 to 99 may use a meander, which can miss its target; later rounds carve a right
        // angle.
        if (round < kMaxJoinRounds) {
            carveCorridorBetween(*r, *closest, vertical);
        } else {
            // A meander that keeps missing its target is replaced by a corridor that cannot.
            Corridors::RightAngle(ctx_.layer, closest->getCenterCoords(), r->getCenterCoords(),
                                  vertical);
        }
        // Old marks would count rooms as reached even if the corridor missed them. The next fill
        // starts from the room just joined and shows what it really connects to.
        ClearVisited();
    }
}

}  // namespace vf
