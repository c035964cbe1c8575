// vellumfall: the game in a window.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <string>

#include "app/CommandLine.h"
#include "app/ExitOnError.h"
#include "platform/headless/AudioCommands.h"
#include "platform/headless/BattleCommands.h"
#include "platform/headless/CardCommands.h"
#include "platform/headless/Driver.h"
#include "platform/headless/FloorCommands.h"
#include "platform/headless/OnlineCommands.h"
#include "platform/sdl/SdlGame.h"

namespace {

// The most frames a scripted run may ask for: an hour at the fixed 60 Hz step.
constexpr int MostFrames = 60 * 60 * 60;

// Collects the options, then hands everything to SdlGame, whose result becomes the exit code. The
// bound variables are declared before CLI11_PARSE because the parse writes into them.
int Run(int argc, char** argv) {
    CLI::App app{"Vellumfall, a dungeon crawl where every fight is a card battle"};
    const vf::SessionArguments sessionArguments(app);
    std::string screenshot;
    int frames = 0;
    auto* shotOption =
        app.add_option("--screenshot", screenshot, "write the last frame to this PNG and stop");
    auto* framesOption = app.add_option("--frames", frames,
                                        "run this many fixed-step frames and stop (30 with "
                                        "--screenshot)")
                             ->check(vf::WholeNumberFrom(1, MostFrames));
    std::string commands;
    auto* commandsOption =
        app.add_option("--commands", commands,
                       "driver commands (one JSON line each) to run before the first frame")
            ->check(CLI::ExistingFile);
    // On --help or a bad argument this macro returns from Run with CLI11's exit code, so no game
    // is created.
    CLI11_PARSE(app, argc, argv);

    vf::SdlGameOptions options;
    options.session = sessionArguments.Options();
    // Only options that were given are passed on; the others leave SdlGameOptions as it was built.
    if (*shotOption) {
        options.screenshot = screenshot;
    }
    if (*framesOption) {
        options.frames = frames;
    }
    if (*commandsOption) {
        // Takes its own copy of the path, so it does not depend on Run's locals. The driver lives
        // for this one call and answers the whole script on standard output. The command groups
        // match those of the windowless driver; a group added to only one of them would make
        // scripts work in one program and not the other.
        options.prepare = [commands](vf::GameSession& session) {
            vf::Driver driver(session);
            vf::AddBattleCommands(driver);
            vf::AddCardCommands(driver);
            vf::AddFloorCommands(driver);
            vf::AddOnlineCommands(driver);
            vf::AddAudioCommands(driver);
            std::ifstream in(commands);
            driver.AnswerAll(in, std::cout);
        };
    }
    return vf::SdlGame(std::move(options)).Run();
}

}  // namespace

int main(int argc, char** argv) {
    return vf::ExitOnError("vellumfall", [&] { return Run(argc, argv); });
}
