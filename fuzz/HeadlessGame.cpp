/*
 * Sets up a game session and its command driver on a temporary folder, and takes them down again
 * in reverse.
 */
#include "fuzz/HeadlessGame.h"

#include <unistd.h>

#include "platform/headless/AudioCommands.h"
#include "platform/headless/BattleCommands.h"
#include "platform/headless/CardCommands.h"
#include "platform/headless/FloorCommands.h"
#include "platform/headless/OnlineCommands.h"

namespace vf::fuzz {

namespace {

// A fresh folder of this process's own under the temporary folder.
std::filesystem::path MakeDataFolder() {
    // The process id keeps parallel processes apart. Two games alive in one process would share
    // the folder, and the second would empty it under the first.
    const auto path =
        std::filesystem::temp_directory_path() / ("vellumfall-fuzz-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

}  // namespace

HeadlessGame::HeadlessGame(std::unique_ptr<engine::HttpClient> http) : data_(MakeDataFolder()) {
    SessionOptions options;
    options.seed = 1;
    options.dataDirectory = data_;
    options.printFrom = engine::LogLevel::Exception;
    options.http = http ? std::move(http) : std::make_unique<engine::OfflineHttpClient>();
    session_ = std::make_unique<GameSession>(std::move(options));
    // The driver is built on the session, so the session has to exist first.
    driver_ = std::make_unique<Driver>(*session_);
    AddBattleCommands(*driver_);
    AddCardCommands(*driver_);
    AddFloorCommands(*driver_);
    AddOnlineCommands(*driver_);
    AddAudioCommands(*driver_);
}

// The driver goes before the session it was built on, and the folder last. The error code keeps a
// failed removal from throwing out of the destructor.
HeadlessGame::~HeadlessGame() {
    driver_.reset();
    session_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(data_, ignored);
}

}  // namespace vf::fuzz
