#pragma once

namespace vf::protocol {

// The score server's paths under its base address.
inline constexpr const char* kHighScoresPath = "/vellumfall/v4/highscores";
inline constexpr const char* kLogsPath = "/vellumfall/v4/logs";
inline constexpr const char* kRunStatsPath = "/vellumfall/v4/runstats";

}  // namespace vf::protocol
