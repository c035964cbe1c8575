#pragma once
#include <array>
#include <cstdint>

namespace engine {

// A seedable generator (xoshiro256**) whose whole state can be captured and put back, so a
// continued run draws exactly what the uninterrupted run would have drawn.
class Random {
  public:
    using State = std::array<std::uint64_t, 4>;

    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);
    State GetState() const { return state_; }
    void SetState(const State& state);

    // Uniform integer in [min, max); min itself when max <= min.
    int Range(int min, int max);
    // Uniform float in [min, max], both ends included.
    float Range(float min, float max);
    // Uniform double in [0, 1).
    double NextDouble();
    // Uniform non-negative 32-bit integer in [0, 2^31 - 1).
    int NextNonNegative();
    // Uniform integer in [0, bound) without modulo bias; 0 when bound is 0.
    std::uint64_t Below(std::uint64_t bound);
    std::uint64_t NextU64();

  private:
    State state_{};
};

}  // namespace engine
