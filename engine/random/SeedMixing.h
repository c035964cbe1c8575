#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

// The increment of the SplitMix64 sequence (2^64 over the golden ratio).
constexpr std::uint64_t GoldenGamma = 0x9e3779b97f4a7c15ULL;

// The SplitMix64 finaliser: every input bit reaches every output bit.
constexpr std::uint64_t MixBits(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// 64-bit FNV-1a of the label's bytes.
constexpr std::uint64_t HashLabel(std::string_view label) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : label) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    }
    return hash;
}

// The seed of one stream of a run: a pure function of the run's seed, the stream's label and an
// index within the stream (a floor, say), so a replay gets the same seeds however often the clock
// was read on the way. It is
//   MixBits(MixBits(runSeed ^ HashLabel(stream)) + (index + 1) * GoldenGamma)
// and must never change: recorded runs are replayed from their run seed.
constexpr std::uint64_t MixSeed(std::uint64_t runSeed, std::string_view stream,
                                std::uint64_t index = 0) {
    return MixBits(MixBits(runSeed ^ HashLabel(stream)) + (index + 1) * GoldenGamma);
}

}  // namespace engine
