#pragma once
#include <string>

namespace vf {

// Plays one looping song at a time on the music channel.
class MusicMaker {
  public:
    // The music player of the current world.
    static MusicMaker& Instance();

    // Starts the song unless it is already the one playing; nothing for an empty name.
    void Play(const std::string& songName);
    // The song last started; empty at first.
    const std::string& currentSong() const { return currentSong_; }

  private:
    std::string currentSong_;
};

}  // namespace vf
