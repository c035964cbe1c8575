// The floor command: generates one floor for a seed, floor index, glory level or the tutorial
// and prints it as text with a legend, so a layout can be looked at without the game.
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/tools/ToolCommands.h"
#include "core/GloryLevel.h"
#include "core/World.h"
#include "dungeon/FloorGeneration.h"
#include "dungeon/FloorText.h"
#include "engine/Engine.h"
#include "engine/store/core/MemoryPreferenceStore.h"
#include "explore/LevelStateManager.h"

namespace vf::tools {
namespace {

struct FloorOptions {
    std::int64_t seed = 0;
    int floor = 0;
    int glory = 0;
    bool tutorial = false;
};

int PrintFloor(const FloorOptions& options) {
    engine::EngineServices services;
    auto time = std::make_unique<engine::FixedTimeSource>(options.seed);
    engine::FixedTimeSource* clock = time.get();
    services.time = std::move(time);
    services.preferences = std::make_unique<engine::MemoryPreferenceStore>();
    engine::Engine engine(std::move(services));
    engine.GetLog().AddListener(engine::StderrLogListener(engine::LogLevel::Warning));
    World world(engine);
    engine::Scene scene(engine, "Floor");
    LevelStateManager level(scene);
    auto& generator = FloorGeneration::Instance();
    // The floor's seed is the clock's reading when generation starts.
    clock->Set(options.seed);
    const FloorRequest request{options.floor, options.tutorial,
                               options.glory >= static_cast<int>(GloryLevel::Final), true};
    level.LoadNewFloor(generator.GenerateNewFloor(request), options.floor);
    std::cout << FloorText::Render(level, FloorGeneration::MaxBound);
    return 0;
}

}  // namespace

std::function<int()> SetUpFloor(CLI::App& command) {
    auto options = std::make_shared<FloorOptions>();
    command.add_option("--seed", options->seed, "the floor's seed (the clock in milliseconds)")
        ->required()
        ->check(WholeNumberFrom(0, LargestSeed));
    command.add_option("--floor", options->floor, "0-based floor index")
        ->check(WholeNumberFrom(0, 9));
    command.add_option("--glory", options->glory, "glory level, 0 (Normal) to 3 (Final)")
        ->check(WholeNumberFrom(0, 3));
    command.add_flag("--tutorial", options->tutorial, "the tutorial's floor");
    return [options] { return PrintFloor(*options); };
}

}  // namespace vf::tools
