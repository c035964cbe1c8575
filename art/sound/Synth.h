#pragma once
#include <cstdint>
#include <vector>

#include "art/table/Recipe.h"

namespace art {

// Sample rate of every generated clip.
inline constexpr int SampleRate = 22050;

// A small repeatable noise source, so every build renders the same samples.
class NoiseSource {
  public:
    explicit NoiseSource(std::uint32_t seed) : state_(seed ? seed : 1) {}
    // The next value, uniform in [-1, 1].
    float Next();

  private:
    std::uint32_t state_;
};

// One cycle of a wave shape at the given phase (in cycles).
float WaveSample(Wave wave, double phase, NoiseSource& noise);

// Renders a sound effect preset to mono samples in [-1, 1]; it starts and ends at silence.
std::vector<float> RenderSound(const SoundPreset& preset);

}  // namespace art
