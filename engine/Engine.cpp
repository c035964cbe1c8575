/*
 * Ties the clock, routines, scenes and services together and moves them forward one frame at a
 * time. Advance cuts a span of game time into frames, and Step runs the parts of each in a fixed
 * order. Both random generators are seeded through SeedFor, from the run seed if there is one and
 * from the time source otherwise.
 */
#include "engine/Engine.h"

#include <exception>

#include "engine/random/SeedMixing.h"
#include "engine/store/core/MemoryPreferenceStore.h"

namespace engine {

// A service left null gets a fallback that needs no front end. Seeding waits for the body because
// it reads both time_ and runSeed_.
Engine::Engine(EngineServices services)
    : http_(services.http ? std::move(services.http) : std::make_unique<OfflineHttpClient>()),
      scheduler_(clock_),
      time_(services.time ? std::move(services.time) : std::make_unique<SystemTimeSource>()),
      preferences_(services.preferences ? std::move(services.preferences)
                                        : std::make_unique<MemoryPreferenceStore>()),
      audio_(services.audio ? std::move(services.audio) : std::make_unique<RecordingAudio>()),
      assets_(log_),
      files_(services.dataDirectory),
      scenes_(*this, log_),
      runSeed_(services.runSeed) {
    SeedGenerators();
    if (auto* recording = dynamic_cast<RecordingAudio*>(audio_.get())) {
        recording->Attach(clock_);
    }
    // An exception that escapes a routine is logged here by rethrowing it to learn its type.
    scheduler_.SetErrorHandler([this](const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            log_.Exception(e.what());
        } catch (...) {
            log_.Exception("unknown exception in a routine");
        }
    });
}

void Engine::SetRunSeed(std::uint64_t seed) {
    runSeed_ = seed;
    SeedGenerators();
}

void Engine::SeedGenerators() {
    // One reading serves both generators, so the cosmetic one costs the clock nothing.
    const std::uint64_t start = SeedFor("global");
    random_.Seed(start);
    cosmetic_.Seed(MixSeed(start, "cosmetic"));
}

std::uint64_t Engine::SeedFor(std::string_view stream, std::uint64_t index) {
    if (runSeed_) {
        return MixSeed(*runSeed_, stream, index);
    }
    return static_cast<std::uint64_t>(time_->NowMillis());
}

Engine::~Engine() {
    // Scenes go first: their routines and entities may still refer to the services.
    scenes_.Unload();
    // Members are destroyed after this body, so these routines end while the services still exist.
    processHost_.Kill();
}

void Engine::Step(Micros dt) {
    if (onStep_) {
        onStep_(dt);
    }
    // Step does not write the clock's time itself; it hands the scheduler both ends of the frame.
    const Micros frameStart = clock_.now_;
    const Micros frameEnd = frameStart + dt;
    ++clock_.frame_;
    clock_.delta_ = dt;
    http_->Pump();
    scheduler_.RunFrame(frameStart, frameEnd);
    if (Scene* scene = scenes_.Current()) {
        scene->Input().Update(clock_.Now());
        scene->Update();
    }
    // Asked for again because the update may have changed the current scene, which would leave the
    // earlier pointer stale.
    if (Scene* scene = scenes_.Current()) {
        scene->SweepDestroyed();
    }
    scenes_.FinishPendingLoad();
    preferences_->RetryWaitingChanges();
}

void Engine::SetClock(Micros now) {
    // Must come before the assignment, since the shift is measured from the old time.
    scheduler_.Shift(now - clock_.now_);
    clock_.now_ = now;
}

void Engine::Advance(double seconds) {
    Micros remaining = ToMicros(seconds);
    while (remaining > 0) {
        // The last frame is shortened to fit: two and a half steps of time run as two full frames
        // and a half one. Zero or less runs none.
        const Micros dt = remaining < FixedStep ? remaining : FixedStep;
        Step(dt);
        remaining -= dt;
    }
}

}  // namespace engine
