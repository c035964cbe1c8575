#pragma once
#include <map>
#include <string>

#include "engine/audio/Audio.h"

namespace vf {

// Plays one looping song at a time on the music channel; the player can mute it, and the choice
// is kept in the preference store.
class MusicMaker {
  public:
    // Reads the stored mute choice and finds the clip of every song.
    MusicMaker();

    // The instance of the current world, made on first use.
    static MusicMaker& Instance();

    // The song of the credits; the floors' songs are listed by the run controller.
    inline static const std::string Theme = "Theme";

    // Starts a song from its beginning, looping; nothing while muted.
    void Play(const std::string& songName);
    // A floor's song: left alone when it is the one playing already, so stairs between floors
    // of one song do not restart it.
    void PlayFloorSong(const std::string& songName);
    void Stop();
    // Flips the mute choice and stores it; unmuting starts the last song again from its start.
    void ToggleMute();
    bool IsMuted() const { return isMuted; }
    // The song last started, empty before the first.
    const std::string& CurrentSong() const { return currentSong; }

  private:
    engine::Audio& musicSource;
    std::string currentSong;
    // Whether the channel plays currentSong now (not stopped, not muted).
    bool playing = false;
    // Every song name and whether its clip was found.
    std::map<std::string, bool> songs;
    bool isMuted = false;
};

}  // namespace vf
