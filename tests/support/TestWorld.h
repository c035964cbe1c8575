#pragma once
#include "core/World.h"
#include "support/TestEngine.h"

namespace testing_support {

// A fresh engine and game world for one test; nothing leaks into the next test.
class TestWorld : public TestEngine {
  public:
    explicit TestWorld(std::int64_t startMillis = 1'700'000'000'000,
                       std::optional<std::uint64_t> runSeed = std::nullopt)
        : TestEngine(startMillis, runSeed), world(*engine) {}
    // Scenes hold controllers bound into the world, so they go first.
    ~TestWorld() { engine->Scenes().Unload(); }

    vf::World world;
};

}  // namespace testing_support
