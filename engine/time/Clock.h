#pragma once
#include <cstdint>

namespace engine {

// Game time in whole microseconds, so chains of waits add up exactly.
using Micros = std::int64_t;

constexpr Micros ToMicros(double seconds) {
    return static_cast<Micros>(seconds * 1e6 + (seconds >= 0 ? 0.5 : -0.5));
}
constexpr double ToSeconds(Micros micros) {
    return static_cast<double>(micros) / 1e6;
}

// The game clock. It only moves forward, frame by frame; routines see the instant they were due.
class Clock {
  public:
    // Seconds of game time since the engine started.
    double Now() const { return ToSeconds(now_); }
    Micros NowMicros() const { return now_; }
    // Number of frames completed so far.
    std::int64_t Frame() const { return frame_; }
    // Seconds covered by the frame in progress (or the last one).
    double DeltaTime() const { return ToSeconds(delta_); }

  private:
    friend class Engine;
    friend class Scheduler;
    Micros now_ = 0;
    Micros delta_ = 0;
    std::int64_t frame_ = 0;
};

// The fixed step that tests, tools and the driver advance by: 60 frames a second.
constexpr Micros FixedStep = 16667;

}  // namespace engine
