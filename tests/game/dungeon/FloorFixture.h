#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dungeon/FloorGeneration.h"
#include "dungeon/FloorText.h"
#include "dungeon/PoolCardSource.h"
#include "dungeon/TableEncounterSource.h"
#include "engine/scene/Scene.h"
#include "explore/LevelStateManager.h"
#include "support/TestWorld.h"

namespace testing_support {

// Two groups a floor, three for the floors that need them, with a leader and followers.
inline std::map<int, std::vector<vf::SpawnGroupRows>> SmallSpawnTable() {
    std::map<int, std::vector<vf::SpawnGroupRows>> floors;
    for (int floor = 0; floor < 10; ++floor) {
        const std::string tag = std::to_string(floor);
        floors[floor] = {
            {{"Rat" + tag, 3, 4, 0}},
            {{"Chief" + tag, 1, 1, 2}, {"Guard" + tag, 2, 3, -1}},
            {{"Swarm" + tag, 5, 6, -5}},
            {{"Loner" + tag, 1, 1, 0}},
        };
    }
    return floors;
}

// Twenty cards with shop images, "Health Potion" among them.
inline std::vector<std::pair<std::string, std::string>> SmallCardPool() {
    std::vector<std::pair<std::string, std::string>> pool{{"Health Potion", "_HealthPotion"}};
    for (int i = 1; i < 20; ++i) {
        pool.emplace_back("Card" + std::to_string(i), "_Card" + std::to_string(i));
    }
    return pool;
}

// A world with a floor scene, its live level state and a generator fed from small tables.
class FloorFixture : public TestWorld {
  public:
    explicit FloorFixture(std::int64_t startMillis = 1'700'000'000'000,
                          std::optional<std::uint64_t> runSeed = std::nullopt)
        : TestWorld(startMillis, runSeed), scene(*engine, "Floor"), level(scene) {
        auto& generator = vf::FloorGeneration::Instance();
        generator.SetEncounterSource(std::make_unique<vf::TableEncounterSource>(
            SmallSpawnTable(), vf::SpawnGroupRows{{"Vellumfaller", 1, 1, 0}},
            vf::SpawnGroupRows{{"Yellow Knight", 1, 1, 25}, {"Blue Knight", 1, 1, 20}}));
        generator.SetCardSource(std::make_unique<vf::PoolCardSource>(SmallCardPool(), 7));
        // The small table's creatures are not in the bestiary: figures show their names.
        level.SetCreatureArt([](const std::string& name) { return name; });
    }

    // Clears the live floor and generates it as the game does, from the clock or the run seed.
    std::string Generate(vf::FloorRequest request) {
        level.Clear();
        level.LoadNewFloor(vf::FloorGeneration::Instance().GenerateNewFloor(request),
                           request.floorIndex);
        return vf::FloorText::Render(level, vf::FloorGeneration::MaxBound);
    }
    // Clears the live floor, generates one with the clock set to this seed and shows it.
    void Generate(std::int64_t seed, vf::FloorRequest request) {
        level.Clear();
        timeSource->Set(seed);
        level.LoadNewFloor(vf::FloorGeneration::Instance().GenerateNewFloor(request),
                           request.floorIndex);
    }
    void Generate(std::int64_t seed, int floorIndex) {
        Generate(seed, vf::FloorRequest{floorIndex, false, false, true});
    }

    vf::FunctionalType TypeAt(vf::GridPos cell) const {
        return vf::FunctionalTileTypes::FunctionalTypeFromTile(
            level.Layers().functional->Get(cell.ToCell()));
    }
    const vf::FloorGrid& Functional() const { return level.Grid(); }

    engine::Scene scene;
    vf::LevelStateManager level;
};

}  // namespace testing_support
