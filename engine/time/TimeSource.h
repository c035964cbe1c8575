#pragma once
#include <cstdint>

namespace engine {

// Where every "seeded from the clock" seed comes from; the game reads the wall clock nowhere else.
class TimeSource {
  public:
    virtual ~TimeSource() = default;
    // Milliseconds since 1970-01-01 UTC.
    virtual std::int64_t NowMillis() = 0;
};

// The real wall clock.
class SystemTimeSource final : public TimeSource {
  public:
    std::int64_t NowMillis() override;
};

// A fixed start that moves on by one millisecond per reading, so two readings in a row still
// differ. Seeded runs take their generator seeds from the run seed (Engine::SeedFor), not from
// here, so an extra reading shifts no seed.
class FixedTimeSource final : public TimeSource {
  public:
    explicit FixedTimeSource(std::int64_t startMillis) : next_(startMillis) {}
    // Counts on past the largest reading by wrapping round, never by overflowing.
    std::int64_t NowMillis() override {
        const auto now = next_;
        next_ = static_cast<std::int64_t>(static_cast<std::uint64_t>(next_) + 1);
        return now;
    }
    void Set(std::int64_t millis) { next_ = millis; }

  private:
    std::int64_t next_;
};

}  // namespace engine
