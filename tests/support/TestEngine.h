#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/store/core/MemoryPreferenceStore.h"

namespace testing_support {

// A folder under the system's temporary directory, removed again with the object.
class TempDir {
  public:
    TempDir() {
        std::random_device device;
        path_ = std::filesystem::temp_directory_path() /
                ("vellumfall-test-" + std::to_string(device()) + std::to_string(device()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// An engine on the simulated clock with in-memory preferences, recorded audio, a fixed time
// source and a private data folder; it also keeps every log entry for assertions.
class TestEngine {
  public:
    explicit TestEngine(std::int64_t startMillis = 1'700'000'000'000,
                        std::optional<std::uint64_t> runSeed = std::nullopt) {
        engine::EngineServices services;
        services.runSeed = runSeed;
        auto time = std::make_unique<engine::FixedTimeSource>(startMillis);
        timeSource = time.get();
        services.time = std::move(time);
        services.preferences = std::make_unique<engine::MemoryPreferenceStore>();
        auto recording = std::make_unique<engine::RecordingAudio>();
        audio = recording.get();
        services.audio = std::move(recording);
        services.dataDirectory = dataDir.Path();
        engine = std::make_unique<engine::Engine>(std::move(services));
        engine->GetLog().AddListener([this](const engine::LogEntry& e) { log.push_back(e); });
    }

    // True when some log entry of this level contains the text.
    bool Logged(engine::LogLevel level, const std::string& text) const {
        for (const auto& e : log) {
            if (e.level == level && e.message.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    TempDir dataDir;
    std::unique_ptr<engine::Engine> engine;
    engine::FixedTimeSource* timeSource = nullptr;
    engine::RecordingAudio* audio = nullptr;
    std::vector<engine::LogEntry> log;
};

}  // namespace testing_support
