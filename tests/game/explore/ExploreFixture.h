#pragma once
#include <memory>
#include <string>
#include <vector>

#include "dungeon/FloorGrid.h"
#include "explore/LightingManager.h"
#include "game/dungeon/FloorFixture.h"

namespace testing_support {

// A floor scene with its level state and lighting, and ways to draw a small floor by hand.
class ExploreFixture : public FloorFixture {
  public:
    ExploreFixture() : lighting(level) {}

    vf::FloorGrid& grid() { return level.Grid(); }

    // Walls over the whole square, then the rows from the top one (y = top.y) downwards, x from
    // top.x:
    // '#' wall, '.' floor, 'D' closed door, 'O' open door, 'L' locked door, 'T' chest, 'A' altar,
    // 'E' entrance, 'X' exit, 'S' shopkeeper, 'B' breakable, 'W' ware, 'P' signpost, 'i' torch,
    // 'M' floor with a monster on it. Every cell starts explored and lit.
    void Draw(const std::vector<std::string>& rows, vf::GridPos top = {0, 0}) {
        grid().ClearAll();
        for (int x = -vf::FloorGrid::Extent; x <= vf::FloorGrid::Extent; ++x) {
            for (int y = -vf::FloorGrid::Extent; y <= vf::FloorGrid::Extent; ++y) {
                grid().SetType({x, y}, vf::FunctionalType::Wall);
            }
        }
        for (std::size_t row = 0; row < rows.size(); ++row) {
            for (std::size_t col = 0; col < rows[row].size(); ++col) {
                Put({top.x + static_cast<int>(col), top.y - static_cast<int>(row)}, rows[row][col]);
            }
        }
    }

    // The generated floor's grid, fogged and dimmed all over as the scene starts.
    void TakeGeneratedFloor() { lighting.Clear(); }

    // Fogs every cell of a box, both corners included.
    void Fog(vf::GridPos from, vf::GridPos to) {
        for (int x = from.x; x <= to.x; ++x) {
            for (int y = from.y; y <= to.y; ++y) {
                grid().SetFog({x, y}, true);
            }
        }
    }

    vf::LightingManager lighting;

  private:
    void Put(vf::GridPos cell, char c) {
        using vf::FunctionalType;
        FunctionalType type = FunctionalType::None;
        switch (c) {
            case '#':
                type = FunctionalType::Wall;
                break;
            case 'D':
            case 'O':
            case 'L':
                type = FunctionalType::Door;
                level.Doors().Set(cell, vf::Door{c == 'O', c == 'L'});
                break;
            case 'T':
                type = FunctionalType::Treasure;
                break;
            case 'A':
                type = FunctionalType::Altar;
                break;
            case 'E':
                type = FunctionalType::Entrance;
                break;
            case 'X':
                type = FunctionalType::Exit;
                break;
            case 'S':
                type = FunctionalType::Shopkeeper;
                break;
            case 'B':
                type = FunctionalType::Breakable;
                break;
            case 'W':
                type = FunctionalType::BuyableItem;
                break;
            case 'P':
                type = FunctionalType::Signpost;
                break;
            case 'i':
                type = FunctionalType::Torch;
                break;
            case 'M':
                level.Encounters().Set(cell, std::make_shared<vf::Encounter>("Rat", cell));
                break;
            default:
                break;
        }
        grid().SetType(cell, type);
    }
};

}  // namespace testing_support
