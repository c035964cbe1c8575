// The balancing report of the spawn tables: one row of estimated hit points, damage and
// challenge rating per group of every floor, as comma-separated text on standard output.
#include <iostream>

#include "app/tools/ToolCommands.h"
#include "core/World.h"
#include "dungeon/WanderingMonsters.h"

namespace vf::tools {

std::function<int()> SetUpMonsters(CLI::App& /*command*/) {
    return [] {
        engine::Engine engine(engine::EngineServices{});
        engine.GetLog().AddListener(engine::StderrLogListener(engine::LogLevel::Warning));
        World world(engine);
        std::cout << WanderingMonsters::GenerateMonsterInfo();
        return 0;
    };
}

}  // namespace vf::tools
