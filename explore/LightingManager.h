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
    // Whether the floor was lit from the hero since it was last fogged whole.
    bool Lit() const { return floorLit_; }

    // The cells lit since the last update began, in the order they were lit, repeats included;
    // written out when first asked after a change.
    const std::vector<GridPos>& currentVisibleTiles() const;

  private:
    // Cells with room after them, so that an entry can be written and dropped.
    struct CellList {
        std::vector<GridPos> room;
        std::size_t count = 0;

        std::span<const GridPos> Cells() const { return {room.data(), count}; }
    };
    // Where a batch of visits writes (the visits themselves only when recorded one by one): copies
    // of the members rather than the members, which the grid's byte stores could alias and so force
    // to be read again after every visit.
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
    Visits BeginVisits(std::size_t most, bool recorded);
    void EndVisits(const Visits& visits, bool recorded);
    template <bool Recorded>
    bool VisitCell(FloorGrid& grid, Visits& visits, GridPos cell);
    template <bool Recorded>
    bool VisitInside(FloorGrid& grid, Visits& visits, GridPos cell, std::size_t index);
    bool Blocks(FunctionalType type, GridPos cell) const {
        return type == FunctionalType::Wall || (type == FunctionalType::Door && DoorShut(cell));
    }
    bool DoorShut(GridPos cell) const;
    void DimWhatLeftSight(FloorGrid& grid);
    void RemoveExtraFog(FloorGrid& grid);
    // Treats a fogged cell inside the square not yet handled in this update.
    void TreatFoggedCell(FloorGrid& grid, std::size_t index);
    void Paint();

    LevelStateManager& level_;
    // The last update's sight lines, as how many cells each visited, cast from castFrom_ (when
    // cast_), and the cells visited by lines of sight since.
    std::vector<std::uint8_t> cuts_;
    GridPos castFrom_;
    bool cast_ = false;
    std::vector<GridPos> laterVisits_;
    // All of them in order, written out when asked.
    mutable std::vector<GridPos> visible_;
    mutable bool visibleStale_ = false;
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
    bool floorLit_ = false;
};

}  // namespace vf
