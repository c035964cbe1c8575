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
    void NextStamp();
    template <bool WholeCircleInside>
    void CastSightLines(FloorGrid& grid, GridPos hero);
    bool VisitCell(FloorGrid& grid, GridPos cell);
    bool VisitInside(FloorGrid& grid, GridPos cell, std::size_t index);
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
    // A list that drops an entry without a branch: repeats among the lit cells come in no
    // pattern a processor could predict.
    struct CellList {
        std::vector<GridPos> room;
        std::size_t count = 0;

        // Writes the cell after the others and keeps it when asked.
        void Add(GridPos cell, bool keep) {
            if (count == room.size()) [[unlikely]] {
                Grow();
            }
            room[count] = cell;
            count += keep ? 1 : 0;
        }
        void Grow();
        std::span<const GridPos> Cells() const { return {room.data(), count}; }
    };

    // The cells of visible_ without repeats, in the order they were first lit; cells beyond
    // the square, which keep no mark, are listed at each visit.
    CellList firstLit_;
    // The same for the cells lit before the present update began, to dim those it misses.
    CellList previousFirstLit_;
    // Per-cell marks of the present update, valid where they equal stamp_: lit by it, and
    // handled by the fog pass.
    // Bytes, so that an update's working set stays in the nearest cache; the marks are wiped
    // when the stamp wraps.
    std::vector<std::uint8_t> lit_;
    std::vector<std::uint8_t> handled_;
    std::uint8_t stamp_ = 0;
};

}  // namespace vf
