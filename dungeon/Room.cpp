/*
 * Answers geometry questions about a room's rectangle and picks cells in it. The side tests feed
 * Overlaps, the corner distance feeds the nearest and furthest searches, and Cells feeds the
 * random choice of an empty cell. Because width and height are spans between the first and last
 * covered cells, the far edge is bottomLeft plus the span, and that edge is still part of the
 * room.
 */
#include "dungeon/Room.h"

#include <cmath>

#include "dungeon/NoCell.h"

namespace vf {
namespace {

float CornerDistance(const Room& a, const Room& b) {
    const float dx = static_cast<float>(a.bottomLeft.x - b.bottomLeft.x);
    const float dy = static_cast<float>(a.bottomLeft.y - b.bottomLeft.y);
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// The other room's top row is its bottomLeft.y + height, so a room with top row 5 is cleared by
// one that starts at row 6 but not by one that starts at row 5.
bool Room::IsOver(const Room& that) const {
    return that.bottomLeft.y + that.height < bottomLeft.y;
}
bool Room::IsUnder(const Room& that) const {
    return bottomLeft.y + height < that.bottomLeft.y;
}
bool Room::IsRightOf(const Room& that) const {
    return that.bottomLeft.x + that.width < bottomLeft.x;
}
bool Room::IsLeftOf(const Room& that) const {
    return bottomLeft.x + width < that.bottomLeft.x;
}

// Two rectangles miss each other only if one lies wholly to one side, so sharing a single edge
// cell already counts as overlap.
bool Room::Overlaps(const Room& that) const {
    return !(IsOver(that) || IsUnder(that) || IsRightOf(that) || IsLeftOf(that) ||
             that.IsOver(*this) || that.IsUnder(*this) || that.IsRightOf(*this) ||
             that.IsLeftOf(*this));
}

bool Room::Covers(GridPos cell) const {
    return cell.x >= bottomLeft.x && cell.x <= bottomLeft.x + width && cell.y >= bottomLeft.y &&
           cell.y <= bottomLeft.y + height;
}

// A list that includes this room finds distance 0, so leave it out to get a neighbour.
const Room* Room::FindClosest(const std::vector<const Room*>& rooms) const {
    const Room* best = nullptr;
    float bestDistance = 0;
    for (const Room* room : rooms) {
        const float d = CornerDistance(*this, *room);
        if (best == nullptr || d < bestDistance) {
            best = room;
            bestDistance = d;
        }
    }
    return best;
}

const Room* Room::FindFurthest(const std::vector<const Room*>& rooms) const {
    const Room* best = nullptr;
    float bestDistance = 0;
    for (const Room* room : rooms) {
        const float d = CornerDistance(*this, *room);
        if (d > bestDistance) {
            best = room;
            bestDistance = d;
        }
    }
    return best;
}

// Range leaves out its upper end: x 2 and width 5 give 2 to 6, though column 7 is covered too.
GridPos Room::RandomPointWithin(engine::Random& rng) const {
    const int x = rng.Range(bottomLeft.x, bottomLeft.x + width);
    const int y = rng.Range(bottomLeft.y, bottomLeft.y + height);
    return {x, y};
}

GridPos Room::RandomEmptyPointWithin(engine::Random& rng,
                                     const std::function<bool(GridPos)>& isEmpty) const {
    // Gathering the candidates first means a single draw is enough, and no draw is made when no
    // cell qualifies.
    std::vector<GridPos> empty;
    for (GridPos cell : Cells()) {
        if (isEmpty(cell)) {
            empty.push_back(cell);
        }
    }
    if (empty.empty()) {
        return NoCell;
    }
    return empty[rng.Range(0, static_cast<int>(empty.size()))];
}

std::vector<GridPos> Room::Cells() const {
    std::vector<GridPos> cells;
    // A width of 2 and a height of 1 make 3 * 2 = 6 cells.
    cells.reserve(static_cast<std::size_t>((width + 1) * (height + 1)));
    for (int x = bottomLeft.x; x <= bottomLeft.x + width; ++x) {
        for (int y = bottomLeft.y; y <= bottomLeft.y + height; ++y) {
            cells.emplace_back(x, y);
        }
    }
    return cells;
}

GridPos Room::getCenterCoords() const {
    return {bottomLeft.x + width / 2, bottomLeft.y + height / 2};
}

std::array<GridPos, 4> Room::getCorners() const {
    const int x2 = bottomLeft.x + width;
    const int y2 = bottomLeft.y + height;
    return {GridPos{bottomLeft.x, bottomLeft.y}, GridPos{x2, bottomLeft.y},
            GridPos{bottomLeft.x, y2}, GridPos{x2, y2}};
}

std::string Room::ToString() const {
    return "Room at (" + std::to_string(bottomLeft.x) + "," + std::to_string(bottomLeft.y) +
           "), width=" + std::to_string(width) + ", height=" + std::to_string(height);
}

}  // namespace vf
