// vellumfall-replay: the replay command built by the page's toolchain from the page's own rules
// code and libraries, run by node on the machine's files, so that a replay's final hash in the
// browser build can be set beside the desktop's.
//   node vellumfall-replay.js ASSETS FILE
#include <iostream>

#include "app/ExitOnError.h"
#include "platform/replay/ReplayReport.h"

int main(int argc, char** argv) {
    return vf::ExitOnError("vellumfall-replay", [argc, argv] {
        if (argc != 3) {
            std::cerr << "usage: vellumfall-replay ASSETS FILE (the composed assets folder and a "
                         "replay file)\n";
            return 2;
        }
        return vf::replay::ReportReplayFile(argv[2], std::cout, std::cerr,
                                            std::filesystem::path(argv[1]));
    });
}
