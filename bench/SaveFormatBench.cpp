/*
 * Times the save format on its own: a sample graph is serialised by NrbfWriter and enciphered, or
 * deciphered and parsed back by NrbfReader. The three benchmarks share one constant cipher, so
 * what one direction seals the other can open. Input is prepared before the timed loops, and
 * results go to DoNotOptimize so the compiler can't drop the work.
 */
#include <benchmark/benchmark.h>

#include "format/DesCbcCipher.h"
#include "format/NrbfReader.h"
#include "format/NrbfWriter.h"
#include "tests/format/SampleGraph.h"

namespace {

const format::DesCbcCipher kCipher({0x56, 0x65, 0x11, 0x6c, 0x6c, 0x66, 0x61, 0x31},
                                   {0x0f, 0x1e, 0x2d, 0x3c, 0x4b, 0x5a, 0x69, 0x78});

// Writing a ten-floor run through the cipher; "bytes" is the size of the file.
void BM_SaveTenFloorRun(benchmark::State& state) {
    const format::Graph run = format::testing::RunLikeGraph(10);
    // Kept outside the loop because sealed is gone when an iteration ends; the last iteration's
    // size is reported.
    std::size_t size = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> sealed = kCipher.Encrypt(format::NrbfWriter::Write(run));
        size = sealed.size();
        benchmark::DoNotOptimize(sealed.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SaveTenFloorRun)->Unit(benchmark::kMillisecond);

void BM_LoadTenFloorRun(benchmark::State& state) {
    const std::vector<std::uint8_t> sealed =
        kCipher.Encrypt(format::NrbfWriter::Write(format::testing::RunLikeGraph(10)));
    for (auto _ : state) {
        const format::Graph graph = format::NrbfReader::Read(kCipher.Decrypt(sealed));
        benchmark::DoNotOptimize(graph.Size());
    }
    state.counters["bytes"] = static_cast<double>(sealed.size());
}
BENCHMARK(BM_LoadTenFloorRun)->Unit(benchmark::kMillisecond);

// The cipher's share of a load: deciphering alone.
void BM_DecipherTenFloorRun(benchmark::State& state) {
    const std::vector<std::uint8_t> sealed =
        kCipher.Encrypt(format::NrbfWriter::Write(format::testing::RunLikeGraph(10)));
    for (auto _ : state) {
        // The plain bytes are freed inside the loop, so that cost is timed too.
        const std::vector<std::uint8_t> plain = kCipher.Decrypt(sealed);
        benchmark::DoNotOptimize(plain.data());
    }
}
BENCHMARK(BM_DecipherTenFloorRun)->Unit(benchmark::kMillisecond);

}  // namespace
