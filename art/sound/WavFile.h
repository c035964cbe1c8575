#pragma once
#include <filesystem>
#include <vector>

namespace art {

// Writes mono samples in [-1, 1] as a 16-bit PCM WAV file; false when it cannot.
bool WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate);

}  // namespace art
