#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/World.h"
#include "engine/Engine.h"

namespace vf {

struct SessionOptions {
    // A fixed run seed: every generator that would be seeded from the clock (floors, deck,
    // altars, shuffle bags) gets a seed derived from it instead, and the clock starts from it.
    std::optional<std::int64_t> seed;
    std::optional<std::filesystem::path> dataDirectory;
    std::optional<std::filesystem::path> assetDirectory;
    // Null: sounds are only recorded (headless).
    std::unique_ptr<engine::Audio> audio;
    // The score server's base address, the certificate file to trust for it and the text
    // requests are signed with; each unset one takes the build's default (the signing text
    // first from the environment).
    std::optional<std::string> serverUrl;
    std::optional<std::filesystem::path> serverCa;
    std::optional<std::string> signingText;
    // Null: libcurl with the certificate above.
    std::unique_ptr<engine::HttpClient> http;
    // Where log lines at or above this level are printed.
    engine::LogLevel printFrom = engine::LogLevel::Warning;
    // The logical screen the scenes lay themselves out on: its height follows the shape of
    // the window or phone it is shown on.
    engine::Screen screen;
    // False where the game cannot end itself (a page): the menus offer no Quit.
    bool canQuit = true;
};

// One running game: the engine with its services, the world of the game's records, every scene
// registered and the first one shown. The window and the headless driver both start from here.
class GameSession {
  public:
    explicit GameSession(SessionOptions options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::Engine& GetEngine() { return *engine_; }
    World& GetWorld() { return *world_; }

    // What was said about the preferences file when it could not be used as it was, or empty.
    const std::string& PreferencesNotice() const { return preferencesNotice_; }

    // The assets folder beside the executables, unless one was given.
    static std::filesystem::path DefaultAssetDirectory();
    // The environment variable that holds the signing text.
    static constexpr const char* SigningTextVariable = "VELLUMFALL_SIGNING_TEXT";

  private:
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<World> world_;
    std::string preferencesNotice_;
};

}  // namespace vf
