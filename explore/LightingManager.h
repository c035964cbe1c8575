#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "core/GridPos.h"
#include "dungeon/FloorGrid.h"

namespace vf {

class LevelStateManager;

// What the hero sees: the fog over cells never explored and the dimming of cells outside the
// present sight, both kept in the live floor's grid and painted onto its layers after each
// change. Sight lines stop at walls and closed doors.
class LightingManager {
  public:
    // How far the hero sees, in cells (Euclidean).
    static constexpr int visionRadius = 12;

    // Lights the level's floor; becomes the world's lighting controller while it lives.
    explicit LightingManager(LevelStateManager& level);
    ~LightingManager();
    LightingManager(const LightingManager&) = delete;
    LightingManager& operator=(const LightingManager&) = delete;

    // The lighting controller of the floor scene, or nullptr.
    static LightingManager* Instance();

    // Fogs and dims the whole 63 x 63 square and forgets what was lit.
    void Clear();
    // Dims what was lit, casts a line to every cell within the radius, then thins the fog's
    // edge so that no fogged cell stands alone beside the explored area.
    void UpdateLighting(GridPos playerPosition);
    // Whether the cell, or one of its eight neighbours, is free of fog.
    bool PlayerCanSee(GridPos cell) const;
    static bool PlayerCanSee(const FloorGrid& grid, GridPos cell);
    // Whether the line from one cell reaches the other; its cells are lit and explored as a
    // lighting update would.
    bool LineOfSight(GridPos from, GridPos to);
    // Whether the cell lies under fog.
    bool hasFogOfWar(GridPos cell) const;

    // The cells lit since the last update began, in the order they were lit, repeats included.
    const std::vector<GridPos>& currentVisibleTiles() const { return visible_; }

  private:
    // Cells with room after them, so that an entry can be written and dropped.
    struct CellList {
        std::vector<GridPos> room;
        std::size_t count = 0;

        std::span<const GridPos> Cells() const { return {room.data(), count}; }
    };
    // Where a batch of visits writes: copies of the members rather than the members, which the
    // grid's byte stores could alias and so force to be read again after every visit.
    struct Visits {
        GridPos* visited;
        GridPos* first;
        std::uint8_t* lit;
        std::uint8_t stamp;
    };

    void NextStamp();
    template <bool WholeCircleInside>
    void CastSightLines(FloorGrid& grid, GridPos hero);
    // Makes room for at most that many visits.
    Visits BeginVisits(std::size_t most);
    void EndVisits(const Visits& visits);
    bool VisitCell(FloorGrid& grid, Visits& visits, GridPos cell);
    bool VisitInside(FloorGrid& grid, Visits& visits, GridPos cell, std::size_t index);
    bool Blocks(FunctionalType type, GridPos cell) const {
        return type == FunctionalType::Wall || (type == FunctionalType::Door && DoorShut(cell));
    }
    bool DoorShut(GridPos cell) const;
    void DimWhatLeftSight(FloorGrid& grid);
    void RemoveExtraFog(FloorGrid& grid);
    // Treats a fogged cell inside the square once per update.
    void TreatFoggedCell(FloorGrid& grid, GridPos cell);
    void Paint();

    LevelStateManager& level_;
    std::vector<GridPos> visible_;
    // The cells of visible_ without repeats, in the order they were first lit; cells beyond
    // the square, which keep no mark, are listed at each visit.
    CellList firstLit_;
    // The same for the cells lit before the present update began, to dim those it misses.
    CellList previousFirstLit_;
    // Per-cell marks of the present update, valid where they equal stamp_: lit by it, and
    // handled by the fog pass. Bytes, so that an update's working set stays in the nearest
    // cache; the marks are wiped when the stamp wraps.
    std::vector<std::uint8_t> lit_;
    std::vector<std::uint8_t> handled_;
    std::uint8_t stamp_ = 0;
};

}  // namespace vf
