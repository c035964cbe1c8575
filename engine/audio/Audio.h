#pragma once
#include <string>
#include <vector>

namespace engine {

// One looping music channel and one channel of overlapping one-shot sounds.
class Audio {
  public:
    virtual ~Audio() = default;
    virtual void PlayMusic(const std::string& song) = 0;
    virtual void StopMusic() = 0;
    virtual void PlaySound(const std::string& sound, float volume = 1, float pitch = 1) = 0;
};

// Plays nothing and remembers what was asked: for tests and the headless driver.
class RecordingAudio final : public Audio {
  public:
    struct Played {
        std::string name;
        float volume;
        float pitch;
    };
    void PlayMusic(const std::string& song) override { music = song; }
    void StopMusic() override { music.clear(); }
    void PlaySound(const std::string& sound, float volume = 1, float pitch = 1) override {
        sounds.push_back({sound, volume, pitch});
    }

    std::string music;
    std::vector<Played> sounds;
};

}  // namespace engine
