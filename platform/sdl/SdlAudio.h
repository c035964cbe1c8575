#pragma once
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetCatalogue.h"
#include "engine/audio/Audio.h"

typedef struct Mix_Chunk Mix_Chunk;
typedef union SDL_Event SDL_Event;
typedef struct _Mix_Music Mix_Music;

namespace vf {

// The game's audio through SDL_mixer: one looping music channel ("Music/<song>") and
// overlapping one-shot sounds with volume and pitch. It is made before the engine and plays
// nothing until Attach hands it the engine's asset catalogue. While the window is minimised or
// in the background every sound and the music hold still, and they go on when it returns.
class SdlAudio final : public engine::Audio {
  public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the audio device; false (and silence from then on) when there is none.
    bool Open();
    bool IsOpen() const { return open_; }
    // Where names are looked up; missing names are reported by the catalogue, once each.
    void Attach(const engine::AssetCatalogue& assets) { assets_ = &assets; }

    void PlayMusic(const std::string& song) override;
    void StopMusic() override;
    void PlaySound(const std::string& sound, float volume = 1, float pitch = 1) override;

    // Follows a window event (SDL_WINDOWEVENT_*): minimising or losing focus pauses, restoring
    // and regaining focus resume. The device's own events arrive here by themselves.
    void OnWindowEvent(std::uint8_t windowEvent);
    // The app sent to or back from the background (SDL_APP_* events of phones).
    void OnBackground(bool inBackground);
    bool Paused() const { return minimised_ || unfocused_; }

    // The song last started, empty when stopped.
    const std::string& CurrentSong() const { return currentSong_; }
    // Interleaved 16-bit samples played `pitch` times faster (higher and shorter).
    static std::vector<std::int16_t> Resample(std::span<const std::int16_t> samples, int channels,
                                              float pitch);

  private:
    static int WatchEvents(void* self, SDL_Event* event);
    // Pauses or resumes the channels and the music when Paused() changed.
    void Follow(bool wasPaused);
    Mix_Chunk* Chunk(const std::string& name, float pitch);
    Mix_Chunk* Load(const std::string& name);

    bool open_ = false;
    int channels_ = 2;
    const engine::AssetCatalogue* assets_ = nullptr;
    std::map<std::string, Mix_Music*> songs_;
    // Chunks by name and pitch in hundredths; pitch 100 is the file as it is.
    std::map<std::pair<std::string, int>, Mix_Chunk*> chunks_;
    // Sample memory of the pitched copies, owned here because SDL_mixer does not free it.
    std::vector<std::vector<std::int16_t>> pitchedSamples_;
    std::string currentSong_;
    bool minimised_ = false;
    bool unfocused_ = false;
};

}  // namespace vf
