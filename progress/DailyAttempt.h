#pragma once
#include <cstdint>
#include <string>

#include "core/StoredPreferences.h"
#include "protocol/DailyRun.h"

namespace vf {

// Today's daily run on this device: everyone's seed and class for the UTC date, and the day's
// one scored attempt, spent the moment the run begins so quitting it does not buy another.
class DailyAttempt {
  public:
    // unixMillis: the wall clock now (the engine's time source).
    DailyAttempt(StoredPreferences stored, std::int64_t unixMillis);

    const protocol::DailyDate& Today() const { return today_; }
    protocol::DailyRun Run() const { return protocol::DailyRunFor(today_); }
    // Today's attempt was begun already.
    bool Spent() const;
    // Marks today's attempt as begun; false (nothing changes) when it was already.
    bool Spend();
    // Seconds until tomorrow's daily run opens.
    std::int64_t SecondsUntilNext() const { return protocol::SecondsUntilNextDay(unixSeconds_); }

    // The run with this identifier is a daily run: the date it was played for, as "YYYY-MM-DD";
    // empty for any other run.
    static std::string DailyDateOf(const StoredPreferences& stored, const std::string& runId);
    // Marks the run with this identifier as the daily run just begun.
    static void MarkRun(StoredPreferences stored, const std::string& runId);

    // A wait the way a player reads it: "5 h 12 min", "42 min", "less than a minute".
    static std::string WaitText(std::int64_t seconds);

  private:
    StoredPreferences stored_;
    std::int64_t unixSeconds_;
    protocol::DailyDate today_;
};

}  // namespace vf
