/*
 * Construction gives the shared floor generator its encounter and card sources, and Generate then
 * builds a floor from them and loads it into the level. Generate can be called repeatedly, since
 * it empties the level first.
 */
#pragma once
// A floor scene whose tile layers and figures come from the floor generator with small tables.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dungeon/FloorGeneration.h"
#include "dungeon/PoolCardSource.h"
#include "dungeon/TableEncounterSource.h"
#include "engine/Engine.h"
#include "explore/LevelStateManager.h"

namespace bench_support {

struct GeneratedFloor {
    // Needs a live world for the level state to join.
    explicit GeneratedFloor(engine::Engine& engine) : scene(engine, "Floor"), level(scene) {
        std::map<int, std::vector<vf::SpawnGroupRows>> floors;
        // Floors 0 to 9 get the same three spawn groups, so an index outside that range has no row
        // in this table.
        for (int floor = 0; floor < 10; ++floor) {
            floors[floor] = {{{"Rat", 3, 4, 0}},
                             {{"Chief", 1, 1, 2}, {"Guard", 2, 3, -1}},
                             {{"Swarm", 5, 6, 0}}};
        }
        auto& generator = vf::FloorGeneration::Instance();
        generator.SetEncounterSource(std::make_unique<vf::TableEncounterSource>(
            floors, vf::SpawnGroupRows{{"Vellumfaller", 1, 1, 0}},
            vf::SpawnGroupRows{{"Yellow Knight", 1, 1, 25}}));
        std::vector<std::pair<std::string, std::string>> pool;
        for (int i = 0; i < 40; ++i) {
            pool.emplace_back("Card" + std::to_string(i), "_Card" + std::to_string(i));
        }
        generator.SetCardSource(std::make_unique<vf::PoolCardSource>(pool, 1));
    }
    void Generate(int floorIndex) {
        level.Clear();
        // Clear comes before the sweep so that the old floor's destroyed objects are gone before
        // new ones are loaded.
        scene.SweepDestroyed();
        level.LoadNewFloor(vf::FloorGeneration::Instance().GenerateNewFloor({floorIndex}),
                           floorIndex);
    }

    // Must stay above level, which is constructed from it and has to be destroyed before it.
    engine::Scene scene;
    vf::LevelStateManager level;
};

}  // namespace bench_support
