#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "engine/time/Clock.h"

namespace engine {

// One looping music channel and one channel of overlapping one-shot sounds.
class Audio {
  public:
    virtual ~Audio() = default;
    virtual void PlayMusic(const std::string& song) = 0;
    virtual void StopMusic() = 0;
    virtual void PlaySound(const std::string& sound, float volume = 1, float pitch = 1) = 0;
};

// Plays nothing and remembers what was asked: for tests and the headless driver. Only the most
// recent sounds are kept, so a long headless run does not grow without end.
class RecordingAudio final : public Audio {
  public:
    static constexpr std::size_t KeptSounds = 256;

    struct Played {
        std::string name;
        float volume;
        float pitch;
        // Game time in seconds when it started; 0 before a clock is attached.
        double time = 0;
    };

    // The game clock the sounds are stamped with.
    void Attach(const Clock& clock) { clock_ = &clock; }

    void PlayMusic(const std::string& song) override {
        music = song;
        ++musicStarts;
    }
    void StopMusic() override { music.clear(); }
    void PlaySound(const std::string& sound, float volume = 1, float pitch = 1) override;

    // Every sound started so far, including those no longer kept.
    std::uint64_t Started() const { return started_; }

    std::string music;
    // How often a song was started from its beginning.
    int musicStarts = 0;
    // The last KeptSounds sounds, oldest first.
    std::deque<Played> sounds;

  private:
    const Clock* clock_ = nullptr;
    std::uint64_t started_ = 0;
};

}  // namespace engine
