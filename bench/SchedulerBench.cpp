// How many routines a frame can carry: a battle has dozens, a floor with fading texts a few
// hundred; the frame budget is a few milliseconds on a phone.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

namespace {

engine::Routine Blink(int& counter) {
    for (;;) {
        ++counter;
        co_await engine::Wait{0.05};
    }
}

void FrameWithManyRoutines(benchmark::State& state) {
    engine::Engine engine{engine::EngineServices{}};
    engine::RoutineHost host;
    int counter = 0;
    for (int i = 0; i < state.range(0); ++i) {
        engine.Routines().Start(host, Blink(counter));
    }
    for (auto _ : state) {
        engine.Step(engine::FixedStep);
    }
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithManyRoutines)->Arg(64)->Arg(1024);

}  // namespace
