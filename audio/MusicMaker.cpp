#include "audio/MusicMaker.h"

#include "core/World.h"

namespace vf {

MusicMaker& MusicMaker::Instance() {
    return World::Current().Instance<MusicMaker>();
}

void MusicMaker::Play(const std::string& songName) {
    if (songName.empty() || songName == currentSong_) {
        return;
    }
    currentSong_ = songName;
    World::Current().GetEngine().GetAudio().PlayMusic(songName);
}

}  // namespace vf
