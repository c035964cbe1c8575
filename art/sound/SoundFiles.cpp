/*
 * Renders the tables' effects and then the songs, writing each through one shared helper that also
 * records its name, file and length.
 */
#include "art/sound/SoundFiles.h"

#include <cctype>

#include "art/sound/SongComposer.h"
#include "art/sound/Synth.h"
#include "art/sound/WavFile.h"
#include "art/table/AssetTable.h"

namespace art {
namespace {

// A file name for a sound: its name with every character but letters and digits as "_".
std::string SoundFileName(const std::string& name) {
    std::string out = "sounds/";
    for (char c : name) {
        // The cast matters because isalnum is undefined for negative values. "Music/Theme 1"
        // becomes "sounds/Music_Theme_1.wav", so names must differ in more than punctuation to get
        // separate files.
        out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return out + ".wav";
}

}  // namespace

// The error pointer must not be null, as a failed write stores its message there.
std::vector<WrittenSound> WriteSoundFiles(const std::filesystem::path& root, std::string* error) {
    std::error_code failed;
    std::filesystem::create_directories(root / "sounds", failed);
    std::vector<WrittenSound> written;
    const auto write = [&](const std::string& name, const std::vector<float>& samples) {
        WrittenSound sound{name, SoundFileName(name),
                           static_cast<double>(samples.size()) / SampleRate};
        if (!WriteWav(root / sound.file, samples, SampleRate)) {
            *error = "cannot write " + (root / sound.file).string();
            return false;
        }
        written.push_back(std::move(sound));
        return true;
    };
    for (const auto& sound : SoundTable()) {
        // The first failure ends the work with an empty list; files written earlier stay on disk.
        if (!write(sound.name, RenderSound(sound.preset))) {
            return {};
        }
    }
    for (const auto& song : SongTable()) {
        if (!write("Music/" + song.name, RenderSong(song))) {
            return {};
        }
    }
    return written;
}

}  // namespace art
