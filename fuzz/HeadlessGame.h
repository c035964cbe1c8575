#pragma once
#include <filesystem>
#include <memory>

#include "engine/net/HttpClient.h"
#include "platform/headless/Driver.h"
#include "platform/session/GameSession.h"

namespace vf::fuzz {

// A whole game without a window on a private data folder, with every driver command, a fixed
// seed and quiet logs. Requests go to the client given, or fail as with no network.
class HeadlessGame {
  public:
    explicit HeadlessGame(std::unique_ptr<engine::HttpClient> http = nullptr);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    const std::filesystem::path& DataFolder() const { return data_; }
    GameSession& Session() { return *session_; }
    Driver& GetDriver() { return *driver_; }

  private:
    std::filesystem::path data_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<Driver> driver_;
};

}  // namespace vf::fuzz
