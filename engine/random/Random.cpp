/*
 * Draws random numbers from a seeded four-word state, or from a queue of scripted results that
 * takes precedence. The public draws ask TakeScripted first and turn to StreamU64 or StreamBelow
 * when the queue is empty, so a scripted draw leaves the state alone. A replay depends on how many
 * stream steps each draw takes.
 */
#include "engine/random/Random.h"

#include "engine/random/SeedMixing.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    return MixBits(x += GoldenGamma);
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    for (auto& word : state_) {
        // SplitMix moves the local seed on, so the four words differ even for seed 0.
        word = SplitMix(seed);
    }
}

void Random::SetState(const State& state) {
    state_ = state;
    if (state_ == State{}) {
        Seed(0);  // the all-zero state would only ever yield zeros
    }
}

void Random::Script(std::initializer_list<double> results) {
    script_.insert(script_.end(), results.begin(), results.end());
}

bool Random::TakeScripted(double low, double high, bool closed, double& result) {
    if (script_.empty()) {
        return false;
    }
    result = script_.front();
    // Popped before the check, so a result that throws is used up too.
    script_.pop_front();
    if (result < low || result > high || (!closed && result == high)) {
        throw std::out_of_range("scripted result " + std::to_string(result) + " is outside [" +
                                std::to_string(low) + ", " + std::to_string(high) +
                                (closed ? "]" : ")"));
    }
    return true;
}

std::uint64_t Random::StreamU64() {
    return Step(state_);
}

std::uint64_t Random::StreamBelow(std::uint64_t bound) {
    // The bound must not be 0, as RejectFrom divides by it. For 10 the limit is 2^64 - 6: the six
    // highest draws are drawn again.
    const std::uint64_t limit = RejectFrom(bound);
    std::uint64_t draw = StreamU64();
    while (draw >= limit) {
        draw = StreamU64();
    }
    return draw % bound;
}

std::uint64_t Random::NextU64() {
    double scripted = 0;
    if (TakeScripted(0, 0x1.0p64, false, scripted)) {
        return static_cast<std::uint64_t>(scripted);
    }
    return StreamU64();
}

std::uint64_t Random::Below(std::uint64_t bound) {
    if (bound == 0) {
        return 0;
    }
    double scripted = 0;
    if (TakeScripted(0, static_cast<double>(bound), false, scripted)) {
        return static_cast<std::uint64_t>(scripted);
    }
    return StreamBelow(bound);
}

int Random::Range(int min, int max) {
    // An empty range uses up neither a scripted result nor a stream step.
    if (max <= min) {
        return min;
    }
    double scripted = 0;
    if (TakeScripted(min, max, false, scripted)) {
        return static_cast<int>(scripted);
    }
    // Widened first because the span can exceed int: from -2^31 to 2^31 - 1 it is 2^32 - 1.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(StreamBelow(span)));
}

float Random::Range(float min, float max) {
    double scripted = 0;
    // The ends may come in either order, but the check needs the lower one first.
    if (TakeScripted(std::min(min, max), std::max(min, max), true, scripted)) {
        return static_cast<float>(scripted);
    }
    // 24 random bits over 2^24 - 1 reaches both ends exactly.
    const auto bits = static_cast<std::uint32_t>(StreamU64() >> 40);
    const double unit = static_cast<double>(bits) / static_cast<double>((1u << 24) - 1);
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

double Random::NextDouble() {
    double scripted = 0;
    if (TakeScripted(0, 1, false, scripted)) {
        return scripted;
    }
    // The top 53 bits fit a double exactly; the largest result is 1 - 2^-53.
    return static_cast<double>(StreamU64() >> 11) * 0x1.0p-53;
}

int Random::NextNonNegative() {
    constexpr auto bound = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    double scripted = 0;
    if (TakeScripted(0, static_cast<double>(bound), false, scripted)) {
        return static_cast<int>(scripted);
    }
    return static_cast<int>(StreamBelow(bound));
}

}  // namespace engine
