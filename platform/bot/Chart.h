#pragma once
#include <filesystem>
#include <string>

#include "platform/bot/RunReport.h"

namespace vf::bot {

// Draws the summary's win rates per class and glory level and its histogram of the floors runs
// ended on into chart.png in a folder, with gnuplot run as a separate program on a script and
// data files written beside it. Returns what went wrong, or an empty text.
std::string DrawChart(const Summary& summary, const std::filesystem::path& folder);

// Runs gnuplot on a script in a folder (the script's names are relative to it). Returns what went
// wrong, or an empty text.
std::string RunGnuplot(const std::filesystem::path& folder, const std::string& script);

// The gnuplot script that draws the chart from the two data files, all named relative to the
// folder gnuplot runs in: no path given by the user ever enters the script.
std::string ChartScript();

}  // namespace vf::bot
