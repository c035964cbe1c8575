// vellumfall: the game in a window.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>

#include "app/ExitOnError.h"
#include "platform/headless/BattleCommands.h"
#include "platform/headless/Driver.h"
#include "platform/sdl/SdlGame.h"

namespace {

int Run(int argc, char** argv) {
    CLI::App app{"Vellumfall, a dungeon crawl where every fight is a card battle"};
    std::int64_t seed = 0;
    std::string dataDir;
    std::string assetDir;
    std::string screenshot;
    int frames = 0;
    auto* seedOption = app.add_option("--seed", seed, "fix every clock-based seed");
    auto* dataOption = app.add_option("--data-dir", dataDir, "folder for preferences and saves");
    auto* assetOption = app.add_option("--assets", assetDir, "folder of the composed assets");
    auto* shotOption =
        app.add_option("--screenshot", screenshot, "write the last frame to this PNG and stop");
    auto* framesOption = app.add_option("--frames", frames,
                                        "run this many fixed-step frames and stop (30 with "
                                        "--screenshot)")
                             ->check(CLI::PositiveNumber);
    std::string commands;
    auto* commandsOption =
        app.add_option("--commands", commands,
                       "driver commands (one JSON line each) to run before the first frame")
            ->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    vf::SdlGameOptions options;
    if (*seedOption) {
        options.session.seed = seed;
    }
    if (*dataOption) {
        options.session.dataDirectory = dataDir;
    }
    if (*assetOption) {
        options.session.assetDirectory = assetDir;
    }
    if (*shotOption) {
        options.screenshot = screenshot;
    }
    if (*framesOption) {
        options.frames = frames;
    }
    if (*commandsOption) {
        options.prepare = [commands](vf::GameSession& session) {
            vf::Driver driver(session);
            vf::AddBattleCommands(driver);
            std::ifstream in(commands);
            for (std::string line; std::getline(in, line);) {
                if (!line.empty()) {
                    std::cout << driver.Handle(line) << '\n';
                }
            }
        };
    }
    return vf::SdlGame(std::move(options)).Run();
}

}  // namespace

int main(int argc, char** argv) {
    return vf::ExitOnError("vellumfall", [&] { return Run(argc, argv); });
}
