// vellumfall-driver: the game without a window, driven by JSON lines on standard input.
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "app/ExitOnError.h"
#include "platform/headless/BattleCommands.h"
#include "platform/headless/CardCommands.h"
#include "platform/headless/Driver.h"
#include "platform/session/GameSession.h"

namespace {

int Run(int argc, char** argv) {
    CLI::App app{"Vellumfall without a window: one JSON command per line in, one answer out"};
    std::int64_t seed = 0;
    std::string dataDir;
    std::string assetDir;
    auto* seedOption = app.add_option("--seed", seed, "fix every clock-based seed");
    auto* dataOption = app.add_option("--data-dir", dataDir, "folder for preferences and saves");
    auto* assetOption = app.add_option("--assets", assetDir, "folder of the composed assets");
    CLI11_PARSE(app, argc, argv);

    vf::SessionOptions options;
    if (*seedOption) {
        options.seed = seed;
    }
    if (*dataOption) {
        options.dataDirectory = dataDir;
    }
    if (*assetOption) {
        options.assetDirectory = assetDir;
    }
    // Missing pictures are expected without a window; only real trouble reaches stderr.
    options.printFrom = engine::LogLevel::Error;
    vf::GameSession session(std::move(options));
    vf::Driver driver(session);
    vf::AddBattleCommands(driver);
    vf::AddCardCommands(driver);

    std::ios::sync_with_stdio(false);
    for (std::string line; std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        std::cout << driver.Handle(line) << '\n' << std::flush;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return vf::ExitOnError("vellumfall-driver", [&] { return Run(argc, argv); });
}
