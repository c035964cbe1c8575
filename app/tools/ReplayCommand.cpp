// The replay command: plays a recorded run headless and prints the record it ends with and the
// hash of its final state; exit status 1 when it cannot be played to its end or disagrees.
#include <iostream>
#include <memory>

#include "app/tools/ToolCommands.h"
#include "platform/replay/ReplayReport.h"

namespace vf::tools {

std::function<int()> SetUpReplay(CLI::App& command) {
    auto file = std::make_shared<std::string>();
    command.add_option("FILE", *file, "a replay file (run.replay, or a history's replay-*.vfr)")
        ->required();
    return [file] { return replay::ReportReplayFile(*file, std::cout, std::cerr); };
}

}  // namespace vf::tools
