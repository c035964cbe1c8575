#pragma once
#include <optional>
#include <vector>

#include "core/GridPos.h"
#include "dungeon/LayoutContext.h"
#include "dungeon/Room.h"

namespace vf {

// A strategy that carves a floor's rooms and corridors into solid rock and names the entrance,
// the exit and the generic rooms.
class FloorLayout {
  public:
    // The floor whose rooms get rough, cave-like corners.
    static constexpr int NaturalCaveLevelIdx = 7;
    // Smallest room side drawn by the random layouts.
    static constexpr int MinRoomSize = 5;
    // Exclusive.
    static constexpr int MaxRoomSize = 8;
    // Random rooms start within this many cells of the origin on each axis (exclusive).
    static constexpr int MaxRoomLocation = 13;
    // Tries at a random room before a layout gives up on more.
    static constexpr int MaxRoomAttempts = 100;
    // The size of the fixed layouts' rooms.
    static constexpr GridPos MinRoomSizeVec{5, 5};

    // A layout that carves into the context's layer with its random source.
    explicit FloorLayout(LayoutContext ctx) : ctx_(ctx) {}
    virtual ~FloorLayout() = default;
    FloorLayout(const FloorLayout&) = delete;
    FloorLayout& operator=(const FloorLayout&) = delete;

    // Carves the layout; false (already logged) when a fixed room could not be placed.
    virtual bool GenerateLayout() = 0;

    // Every room in creation order.
    const std::vector<Room>& Rooms() const { return rooms_; }
    // The rooms other than entrance and exit, in order.
    const std::vector<Room>& GenericRooms() const { return genericRooms_; }
    // Empty only when the layout made no room at all.
    const std::optional<Room>& EntranceRoom() const { return entranceRoom_; }
    // Empty when the layout made fewer than two rooms.
    const std::optional<Room>& ExitRoom() const { return exitRoom_; }

    // The compass spot of direction d (0 = north, clockwise) with a one-cell jitter.
    GridPos parseDirectionInt(int d);

  protected:
    int roomsThisFloor() const;
    GridPos randomRoomSize();
    bool attemptGenerateRoom(GridPos loc, GridPos size);
    void ChooseStandardExits();
    void CarveCorridorsRandomly();
    void carveCorridorBetween(const Room& a, const Room& b, bool vertical);
    // Joins the entrance to every generic room, then to the exit.
    void CarveSpokesFromEntrance();
    // Joins each room to the next in creation order.
    void CarveChain();
    // Rooms whose centre the last fill did (true) or did not (false) enter.
    std::vector<const Room*> getVisitedRooms(bool visited) const;
    void visitFromPoint(GridPos cell);

    LayoutContext ctx_;
    std::vector<Room> rooms_;

  private:
    std::vector<Room> genericRooms_;
    std::optional<Room> entranceRoom_;
    std::optional<Room> exitRoom_;
    // The floor's extent, which the connectivity fill never leaves.
    static constexpr int kVisitBound = 21;
    static int VisitedSlot(GridPos cell);
    bool Visited(GridPos cell) const;
    void ClearVisited();

    std::vector<bool> visited_;
};

}  // namespace vf
