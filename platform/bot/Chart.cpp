/*
 * Turns a run summary into two plain data tables and a gnuplot script, then runs gnuplot on them
 * as a child process. DrawChart writes everything first and hands over to RunGnuplot, which waits
 * for the child and turns its exit status into a message. The data file names here are repeated
 * inside the script text, so both must change together.
 */
#include "platform/bot/Chart.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace vf::bot {

namespace {

constexpr const char* WinRates = "winrates.dat";
constexpr const char* Floors = "floors.dat";
constexpr const char* Script = "chart.gp";

void WriteData(const Summary& summary, const std::filesystem::path& folder) {
    std::ofstream rates(folder / WinRates);
    // The plot reads columns 2 to 5 by position, so these titles must keep the order of the inner
    // loop.
    rates << "class Normal One Two Final\n";
    for (int c = 0; c < CharacterClassCount; ++c) {
        rates << ClassName(static_cast<CharacterClass>(c));
        for (int g = 0; g <= static_cast<int>(GloryLevel::Final); ++g) {
            const auto [wins, runs] =
                summary.WinsOf(static_cast<CharacterClass>(c), static_cast<GloryLevel>(g));
            // A class with no runs at a level gets 0 instead of a division by zero; 3 wins in 8
            // runs give 37.5.
            rates << ' ' << (runs > 0 ? 100.0 * wins / runs : 0.0);
        }
        rates << '\n';
    }
    std::ofstream floors(folder / Floors);
    for (int floor = 1; floor <= 10; ++floor) {
        const auto it = summary.EndingFloors().find(floor);
        floors << floor << ' ' << (it == summary.EndingFloors().end() ? 0 : it->second) << '\n';
    }
}

}  // namespace

std::string ChartScript() {
    return R"(set terminal pngcairo size 1200,500
set output 'chart.png'
set multiplot layout 1,2
set style data histograms
set style histogram clustered gap 1
set style fill solid 0.8 border -1
set key top right
set yrange [0:100]
set ylabel 'win rate (%)'
set title 'Win rate by class and glory level'
set xtics rotate by -30
plot 'winrates.dat' using 2:xtic(1) title columnheader, '' using 3 title columnheader, \
     '' using 4 title columnheader, '' using 5 title columnheader
set title 'Floor the run ended on'
set yrange [0:*]
set ylabel 'runs'
set xlabel 'floor'
set xtics norotate
set boxwidth 0.8
unset key
plot 'floors.dat' using 1:2 with boxes
unset multiplot
)";
}

std::string DrawChart(const Summary& summary, const std::filesystem::path& folder) {
    WriteData(summary, folder);
    // The temporary stream closes at the end of this statement, so the script is written out
    // before gnuplot opens it.
    std::ofstream(folder / Script) << ChartScript();
    return RunGnuplot(folder, Script);
}

std::string RunGnuplot(const std::filesystem::path& folder, const std::string& script) {
    const std::string where = folder.string();
    const pid_t child = fork();
    if (child < 0) {
        return "could not start gnuplot";
    }
    if (child == 0) {
        // The script's names are relative: gnuplot runs in the folder.
        if (chdir(where.c_str()) == 0) {
            execlp("gnuplot", "gnuplot", script.c_str(), static_cast<char*>(nullptr));
        }
        // Reached only when chdir or execlp fails. _exit leaves without flushing stream buffers
        // copied from the parent, which could otherwise be written twice.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return WIFEXITED(status) && WEXITSTATUS(status) == 127
                   ? "gnuplot is not installed (Debian package gnuplot-nox)"
                   : "gnuplot failed on " + (folder / script).string();
    }
    return {};
}

}  // namespace vf::bot
