#pragma once
#include "core/RunSettings.h"

namespace engine {
class Engine;
}

namespace vf {

// Starts a new run with these settings: the floor scene loads with its controllers and the run's
// records made afresh.
void StartNewRun(engine::Engine& engine, RunSettings settings);

}  // namespace vf
