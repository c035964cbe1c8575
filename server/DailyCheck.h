#pragma once
#include "server/Records.h"

namespace vf::server {

// How far a daily score's date may lie from the server's UTC date: a day ahead (UTC+14 is
// already in tomorrow), a week behind (a run played offline is posted when the network
// returns).
inline constexpr int kDailyDaysAhead = 1;
inline constexpr int kDailyDaysBehind = 7;

// Refuses (RequestRefused, 400) a daily score whose date is too far from `now` (seconds since
// 1970 UTC), or whose replay is not that date's run: its header's date, seed, class and glory
// level, and the posted class and glory, must be the date's. Other scores pass untouched.
void CheckDailyRun(const ScoreSubmission& submission, double now);

}  // namespace vf::server
