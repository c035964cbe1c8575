#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <initializer_list>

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

    // The next draws return these results, in order, whatever they ask for; the seeded stream
    // (untouched meanwhile) takes over once they are used up. Lets a test choose a rule's
    // outcome. A result outside the range a draw asks for throws std::out_of_range.
    void Script(std::initializer_list<double> results);
    // Results still waiting to be drawn.
    std::size_t ScriptedLeft() const { return script_.size(); }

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

    // One step of the seeded stream on a copy of the state, for loops that draw many times
    // and put the state back once; only while nothing is scripted.
    static std::uint64_t Step(State& s) {
        const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
    // The least draw Below(bound) turns down: rejection keeps every value equally likely.
    static constexpr std::uint64_t RejectFrom(std::uint64_t bound) {
        constexpr std::uint64_t most = ~std::uint64_t{0};
        return most - most % bound;
    }

  private:
    static constexpr std::uint64_t Rotl(std::uint64_t x, int k) {
        return (x << k) | (x >> (64 - k));
    }
    // Takes the next scripted result, checked against [low, high] (high included when closed).
    bool TakeScripted(double low, double high, bool closed, double& result);
    std::uint64_t StreamU64();
    std::uint64_t StreamBelow(std::uint64_t bound);

    State state_{};
    std::deque<double> script_;
};

}  // namespace engine
