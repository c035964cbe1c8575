// How long a new floor takes to generate, and a floor's snapshot and rebuild: both happen
// behind a loading screen on every stair step, on a phone's single core.
#include <benchmark/benchmark.h>

#include "FloorBench.h"

namespace {

using bench_support::FloorBench;

void GenerateNewFloor(benchmark::State& state) {
    FloorBench bench;
    const int floorIndex = static_cast<int>(state.range(0));
    for (auto _ : state) {
        bench.Generate(floorIndex);
        benchmark::DoNotOptimize(bench.level.Encounters().size());
    }
}
BENCHMARK(GenerateNewFloor)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

void SnapshotAndRebuildFloor(benchmark::State& state) {
    FloorBench bench;
    bench.Generate(1);
    for (auto _ : state) {
        auto floor = bench.level.SaveToFloorObject();
        bench.level.Clear();
        bench.scene.SweepDestroyed();
        bench.level.LoadFromFloorObject(*floor, 1);
        benchmark::DoNotOptimize(floor->GridEntries.data());
    }
}
BENCHMARK(SnapshotAndRebuildFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
