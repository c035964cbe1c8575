// The replay command: plays a recorded run headless and prints the record it ends with and the
// hash of its final state; exit status 1 when it cannot be played to its end or disagrees.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>

#include "app/tools/ToolCommands.h"
#include "platform/replay/ReplayPlayer.h"

namespace vf::tools {
namespace {

int PlayFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "Cannot read " << file << "\n";
        return 1;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    const auto verdict = replay::PlayReplayBytes(bytes);
    if (!verdict.played) {
        std::cerr << "The replay does not hold: " << verdict.error << "\n";
        return 1;
    }
    const auto& result = verdict.result;
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(verdict.hash));
    std::cout << "score " << result.score << "\nfloor " << result.floor << "\ngold " << result.gold
              << "\nencounters " << result.encounters << "\nwon " << (result.didWin ? "yes" : "no")
              << "\nhash " << hash << "\n";
    return 0;
}

}  // namespace

std::function<int()> SetUpReplay(CLI::App& command) {
    auto file = std::make_shared<std::string>();
    command.add_option("FILE", *file, "a replay file (run.replay, or a history's replay-*.vfr)")
        ->required();
    return [file] { return PlayFile(*file); };
}

}  // namespace vf::tools
