#pragma once
#include <memory>
#include <string>

#include "GeneratedFloor.h"
#include "core/World.h"
#include "engine/Engine.h"
#include "engine/store/core/MemoryPreferenceStore.h"
#include "explore/LevelStateManager.h"

namespace bench_support {

// An engine on a fixed clock, a world and a generated floor scene.
struct FloorBench {
    FloorBench() : engine(Services()), world(engine), floor(engine) {
        // There is no bestiary here: a figure's art is its creature's name.
        level.SetCreatureArt([](const std::string& name) { return name; });
    }
    static engine::EngineServices Services() {
        engine::EngineServices services;
        // Each floor reads the clock once, so every iteration builds a different floor.
        services.time = std::make_unique<engine::FixedTimeSource>(1);
        services.preferences = std::make_unique<engine::MemoryPreferenceStore>();
        return services;
    }
    void Generate(int floorIndex) { floor.Generate(floorIndex); }

    engine::Engine engine;
    vf::World world;
    GeneratedFloor floor;
    engine::Scene& scene = floor.scene;
    vf::LevelStateManager& level = floor.level;
};

}  // namespace bench_support
