/*
 * Stores each requested sound with its game time and drops the oldest beyond KeptSounds, while the
 * total keeps counting.
 */
#include "engine/audio/Audio.h"

namespace engine {

void RecordingAudio::PlaySound(const std::string& sound, float volume, float pitch) {
    sounds.push_back({sound, volume, pitch, clock_ ? clock_->Now() : 0.0});
    if (sounds.size() > KeptSounds) {
        sounds.pop_front();
    }
    ++started_;
}

}  // namespace engine
