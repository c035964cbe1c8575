/*
 * Plays music and one-shot sounds through SDL_mixer and holds both while the window is away.
 * Nothing sounds until Open has succeeded and a catalogue is attached. Songs and chunks load on
 * first use and stay in maps until the destructor frees them; pitched sounds are resampled from
 * the loaded original. Window and app events set two flags, and Follow turns a change of Paused()
 * into a single pause or resume of the mixer.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/QuietStderr.h"

namespace vf {
namespace {

constexpr int kFrequency = 44100;
constexpr int kMixChannels = 16;

// Rounding to hundredths lets close pitches share one copy: 1.004 gives 100, the original, and
// 1.256 gives 126. The clamp keeps keys between 10 and 400.
int PitchKey(float pitch) {
    return static_cast<int>(std::lround(std::clamp(pitch, 0.1f, 4.0f) * 100));
}

}  // namespace

SdlAudio::SdlAudio() = default;

SdlAudio::~SdlAudio() {
    if (!open_) {
        return;
    }
    // The watch holds this object's address, so it is removed before anything it uses goes away.
    SDL_DelEventWatch(WatchEvents, this);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Playback has stopped by now, and chunks must be freed before the mixer closes. For a pitched
    // chunk this leaves the samples alone; they go with pitchedSamples_ after this body.
    for (auto& [key, chunk] : chunks_) {
        Mix_FreeChunk(chunk);
    }
    for (auto& [name, music] : songs_) {
        Mix_FreeMusic(music);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Open() {
    if (open_) {
        return true;
    }
    // Probed quietly: the caller reports a missing device in the game's own words.
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, 1024) != 0) {
        // Balances the init above, so the destructor has nothing to undo after a failed Open.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int frequency = 0;
    Uint16 format = 0;
    // The device may open with a channel count other than the two asked for, and Resample needs
    // the real one to step by whole frames.
    Mix_QuerySpec(&frequency, &format, &channels_);
    Mix_AllocateChannels(kMixChannels);
    SDL_AddEventWatch(WatchEvents, this);
    open_ = true;
    return true;
}

// SDL calls this as an event is posted, without waiting for the game loop to poll it. Phones need
// that, since the loop may stop running once the app is in the background. SDL ignores the result
// of a watch.
int SdlAudio::WatchEvents(void* self, SDL_Event* event) {
    auto& audio = *static_cast<SdlAudio*>(self);
    switch (event->type) {
        case SDL_WINDOWEVENT:
            audio.OnWindowEvent(event->window.event);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            audio.OnBackground(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            audio.OnBackground(false);
            break;
        default:
            break;
    }
    return 0;
}

void SdlAudio::OnWindowEvent(std::uint8_t windowEvent) {
    // Read before the flags change so that Follow can compare. Both flags must clear before sound
    // returns: a window restored without focus stays silent.
    const bool wasPaused = Paused();
    switch (windowEvent) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimised_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            unfocused_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            unfocused_ = false;
            break;
        default:
            break;
    }
    Follow(wasPaused);
}

void SdlAudio::OnBackground(bool inBackground) {
    const bool wasPaused = Paused();
    minimised_ = inBackground;
    Follow(wasPaused);
}

void SdlAudio::Follow(bool wasPaused) {
    // Losing focus and then being minimised is paused before and after the second event, so the
    // mixer is told once.
    if (!open_ || wasPaused == Paused()) {
        return;
    }
    if (Paused()) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void SdlAudio::PlayMusic(const std::string& song) {
    if (!open_ || !assets_) {
        return;
    }
    const std::string name = "Music/" + song;
    auto it = songs_.find(name);
    if (it == songs_.end()) {
        const auto* info = assets_->Sound(name);
        // A song that is unknown or fails to load is not stored, and whatever was playing goes on.
        Mix_Music* music = info ? Mix_LoadMUS((assets_->Root() / info->file).c_str()) : nullptr;
        if (!music) {
            return;
        }
        it = songs_.emplace(name, music).first;
    }
    if (Mix_PlayMusic(it->second, -1) == 0) {
        currentSong_ = song;
        // A song started while the game is away is held at once, ready for Follow to resume it.
        if (Paused()) {
            Mix_PauseMusic();
        }
    }
}

void SdlAudio::StopMusic() {
    if (open_) {
        Mix_HaltMusic();
    }
    currentSong_.clear();
}

void SdlAudio::PlaySound(const std::string& sound, float volume, float pitch) {
    // A sound due while the game is away is dropped rather than kept for later.
    if (!open_ || !assets_ || Paused()) {
        return;
    }
    Mix_Chunk* chunk = Chunk(sound, pitch);
    if (!chunk) {
        return;
    }
    // Channel -1 asks for a free one; with all sixteen busy the call returns -1 and the sound is
    // dropped.
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) {
        // Volume belongs to the channel and outlasts the sound, so every play sets it; 0.5 gives
        // 64 of 128.
        Mix_Volume(channel,
                   static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    }
}

Mix_Chunk* SdlAudio::Load(const std::string& name) {
    const auto key = std::make_pair(name, 100);
    if (auto it = chunks_.find(key); it != chunks_.end()) {
        return it->second;
    }
    const auto* info = assets_->Sound(name);
    Mix_Chunk* chunk = info ? Mix_LoadWAV((assets_->Root() / info->file).c_str()) : nullptr;
    if (chunk) {
        chunks_.emplace(key, chunk);
    }
    return chunk;
}

Mix_Chunk* SdlAudio::Chunk(const std::string& name, float pitch) {
    const int key = PitchKey(pitch);
    Mix_Chunk* original = Load(name);
    if (!original || key == 100) {
        return original;
    }
    if (auto it = chunks_.find({name, key}); it != chunks_.end()) {
        return it->second;
    }
    const std::span<const std::int16_t> samples(
        reinterpret_cast<const std::int16_t*>(original->abuf),
        original->alen / sizeof(std::int16_t));
    // When the outer vector grows, the inner ones move without their samples changing address, so
    // pointers held by earlier chunks stay good.
    auto& copy = pitchedSamples_.emplace_back(Resample(samples, channels_, key / 100.0f));
    Mix_Chunk* pitched = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(copy.data()),
                                           static_cast<Uint32>(copy.size() * sizeof(std::int16_t)));
    if (pitched) {
        chunks_.emplace(std::make_pair(name, key), pitched);
    }
    return pitched;
}

// Reads the input at steps of pitch frames and blends the two neighbouring frames. Four frames at
// pitch 2 give two, read at 0 and 2; at pitch 0.5 they give eight, the second halfway between
// frames 0 and 1.
std::vector<std::int16_t> SdlAudio::Resample(std::span<const std::int16_t> samples, int channels,
                                             float pitch) {
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    if (frames == 0 || pitch <= 0) {
        return {};
    }
    const auto outFrames = static_cast<std::size_t>(static_cast<double>(frames) / pitch);
    std::vector<std::int16_t> out(outFrames * static_cast<std::size_t>(channels));
    for (std::size_t f = 0; f < outFrames; ++f) {
        const double at = static_cast<double>(f) * pitch;
        const auto i = std::min(static_cast<std::size_t>(at), frames - 1);
        // Past the last frame both indices are equal, so it repeats: with four frames at pitch
        // 0.5, output frame 7 reads 3.5 and uses frame 3 twice.
        const auto j = std::min(i + 1, frames - 1);
        const double weight = at - static_cast<double>(i);
        for (int c = 0; c < channels; ++c) {
            const double a = samples[i * channels + c];
            const double b = samples[j * channels + c];
            out[f * channels + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * weight));
        }
    }
    return out;
}

}  // namespace vf
