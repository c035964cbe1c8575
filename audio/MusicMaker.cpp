/*
 * Keeps the current song's name, the playing flag and the mute choice in step with the music
 * channel. The constructor fills a fixed table of song names, and a request has to pass the mute
 * check and that table before it reaches the channel. The name outlives a stop or a mute, which
 * lets unmuting start the song again.
 */
#include "audio/MusicMaker.h"

#include "core/StoredPreferences.h"
#include "core/World.h"

namespace vf {

namespace {

// Songs live in the asset catalogue under this folder.
std::string ClipOf(const std::string& song) {
    return "Music/" + song;
}

}  // namespace

MusicMaker::MusicMaker()
    : musicSource(World::Current().GetEngine().GetAudio()),
      isMuted(StoredPreferences::Current().IsMusicMuted()) {
    const auto& assets = World::Current().GetEngine().Assets();
    // A missing clip is stored as false rather than left out, so Play can tell it from an unknown
    // name.
    for (const std::string& song :
         {Theme, std::string("Obsidian"), std::string("Advent"), std::string("Time")}) {
        songs[song] = assets.HasSound(ClipOf(song));
    }
}

MusicMaker& MusicMaker::Instance() {
    return World::Current().Instance<MusicMaker>();
}

void MusicMaker::Play(const std::string& songName) {
    if (isMuted || songName.empty()) {
        return;
    }
    auto& log = World::Current().GetEngine().GetLog();
    const auto song = songs.find(songName);
    if (song == songs.end()) {
        log.Warning("Song for " + songName + " not found");
        return;
    }
    if (!song->second) {
        log.Warning("No resource was initialized for " + songName);
        return;
    }
    currentSong = songName;
    musicSource.PlayMusic(songName);
    playing = true;
}

void MusicMaker::PlayFloorSong(const std::string& songName) {
    // The name still matches after Stop, so only the playing flag lets the same song start again.
    if (!playing || songName != currentSong) {
        Play(songName);
    }
}

void MusicMaker::Stop() {
    musicSource.StopMusic();
    playing = false;
}

void MusicMaker::ToggleMute() {
    isMuted = !isMuted;
    StoredPreferences::Current().SetMusicMuted(isMuted);
    if (isMuted) {
        musicSource.StopMusic();
        playing = false;
    } else if (!currentSong.empty()) {
        musicSource.PlayMusic(currentSong);
        playing = true;
    }
}

}  // namespace vf
