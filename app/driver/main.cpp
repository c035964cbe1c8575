// vellumfall-driver: the game without a window, driven by JSON lines on standard input.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/CommandLine.h"
#include "app/ExitOnError.h"
#include "platform/headless/AudioCommands.h"
#include "platform/headless/BattleCommands.h"
#include "platform/headless/CardCommands.h"
#include "platform/headless/Driver.h"
#include "platform/headless/FloorCommands.h"
#include "platform/headless/OnlineCommands.h"
#include "platform/session/GameSession.h"

namespace {

int Run(int argc, char** argv) {
    CLI::App app{"Vellumfall without a window: one JSON command per line in, one answer out"};
    const vf::SessionArguments sessionArguments(app);
    CLI11_PARSE(app, argc, argv);

    auto options = sessionArguments.Options();
    // Missing pictures are expected without a window; only real trouble reaches stderr.
    options.printFrom = engine::LogLevel::Error;
    vf::GameSession session(std::move(options));
    // Preferences that could not be used as they were matter to whoever drives the game.
    if (!session.PreferencesNotice().empty()) {
        std::cerr << "vellumfall-driver: " << session.PreferencesNotice() << std::endl;
    }
    vf::Driver driver(session);
    vf::AddBattleCommands(driver);
    vf::AddCardCommands(driver);
    vf::AddFloorCommands(driver);
    vf::AddOnlineCommands(driver);
    vf::AddAudioCommands(driver);

    std::ios::sync_with_stdio(false);
    driver.AnswerAll(std::cin, std::cout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return vf::ExitOnError("vellumfall-driver", [&] { return Run(argc, argv); });
}
