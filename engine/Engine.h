#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/assets/AssetCatalogue.h"
#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/random/Random.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/core/FileStore.h"
#include "engine/store/core/PreferenceStore.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "engine/time/TimeSource.h"

namespace engine {

// What a front end hands the engine: the platform's clock, preference store, audio and folder.
struct EngineServices {
    std::unique_ptr<TimeSource> time;
    std::unique_ptr<PreferenceStore> preferences;
    std::unique_ptr<Audio> audio;
    // Null: a game with no network, whose every request fails.
    std::unique_ptr<HttpClient> http;
    std::filesystem::path dataDirectory;
    // A replayable run: every stream seed is derived from this instead of read from the clock.
    std::optional<std::uint64_t> runSeed;
};

// Our stand-in for a 2D game engine: the clock and its routines, the scenes, the global random
// generator, the log, the stores and the assets. It knows nothing about the game.
class Engine {
  public:
    explicit Engine(EngineServices services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const Clock& GetClock() const { return clock_; }
    double Now() const { return clock_.Now(); }
    Scheduler& Routines() { return scheduler_; }
    // Routines started here outlive every scene.
    RoutineHost& ProcessHost() { return processHost_; }
    Log& GetLog() { return log_; }
    Random& GlobalRandom() { return random_; }
    // For draws that only pick a sound, a saying or an animation, so retiming or adding one
    // never shifts the draws of the rules.
    Random& CosmeticRandom() { return cosmetic_; }
    // The seed of a named generator stream (index: which one of the stream, a floor for
    // instance): MixSeed of the run seed when there is one, else the clock's reading.
    std::uint64_t SeedFor(std::string_view stream, std::uint64_t index = 0);
    const std::optional<std::uint64_t>& RunSeed() const { return runSeed_; }
    // Fixes every later seed to follow from this run seed, and reseeds both generators from it.
    void SetRunSeed(std::uint64_t seed);
    TimeSource& Time() { return *time_; }
    PreferenceStore& Preferences() { return *preferences_; }
    void SetPreferences(std::unique_ptr<PreferenceStore> store) { preferences_ = std::move(store); }
    Audio& GetAudio() { return *audio_; }
    // Pumped at the start of every frame, so routines see the exchanges that finished in it.
    HttpClient& Http() { return *http_; }
    void SetHttp(std::unique_ptr<HttpClient> client) { http_ = std::move(client); }
    AssetCatalogue& Assets() { return assets_; }
    FileStore& Files() { return files_; }
    SceneManager& Scenes() { return scenes_; }
    Scene* CurrentScene() const { return scenes_.Current(); }
    const Screen& GetScreen() const { return screen_; }
    void SetScreen(Screen screen) { screen_ = screen; }
    // How much larger than designed every text is drawn (the player's text size).
    float TextScale() const { return textScale_; }
    void SetTextScale(float scale) { textScale_ = scale; }

    // One frame of dt game time: the network's progress, due routines, then the scene's update and
    // gestures, then destroyed entities are removed and a background scene load is carried out.
    void Step(Micros dt);
    // Runs fixed frames until exactly this much game time has passed.
    void Advance(double seconds);
    // Told of every frame's length as it begins (null: nobody listens).
    void SetStepObserver(std::function<void(Micros)> observer) { onStep_ = std::move(observer); }
    // Sets the clock between frames; waiting routines keep what is left of their waits. A replay
    // starts its run at the recorded instant, so times compare as they did.
    void SetClock(Micros now);

    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // Whether the platform lets the game end itself: a page cannot, it is only closed.
    bool CanQuit() const { return canQuit_; }
    void SetCanQuit(bool can) { canQuit_ = can; }

  private:
    void SeedGenerators();
    Log log_;
    // Before the scheduler, so routines that end with it can still give up their exchanges.
    std::unique_ptr<HttpClient> http_;
    Clock clock_;
    Scheduler scheduler_;
    RoutineHost processHost_;
    Random random_;
    Random cosmetic_;
    std::unique_ptr<TimeSource> time_;
    std::unique_ptr<PreferenceStore> preferences_;
    std::unique_ptr<Audio> audio_;
    AssetCatalogue assets_;
    FileStore files_;
    Screen screen_;
    float textScale_ = 1;
    SceneManager scenes_;
    std::optional<std::uint64_t> runSeed_;
    bool quitRequested_ = false;
    bool canQuit_ = true;
    std::function<void(Micros)> onStep_;
};

}  // namespace engine
