/*
 * Builds a complete WAV file in memory, a 44-byte header followed by 16-bit samples, and writes it
 * in one go.
 */
#include "art/sound/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace art {
namespace {

// Appends the lowest byte first, as WAV needs on any machine: 0x1234 in two bytes becomes 34 then
// 12.
void PutLittle(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xff);
    }
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, const std::vector<float>& samples,
              int sampleRate) {
    // Put together whole and written at once: the page writes these into its in-memory files.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // This size leaves out the first 8 bytes, the tag and the size itself: 44 - 8 = 36.
    PutLittle(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittle(out, 16, 4);
    PutLittle(out, 1, 2);  // PCM
    PutLittle(out, 1, 2);  // mono
    PutLittle(out, static_cast<std::uint32_t>(sampleRate), 4);
    PutLittle(out, static_cast<std::uint32_t>(sampleRate * 2), 4);
    PutLittle(out, 2, 2);
    PutLittle(out, 16, 2);
    out += "data";
    PutLittle(out, dataBytes, 4);
    for (float s : samples) {
        // Clamping comes before the scaling, so a sample of 1.5 becomes 32767 and does not wrap.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
        PutLittle(out, static_cast<std::uint16_t>(v), 2);
    }
    std::ofstream written(file, std::ios::binary);
    written.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(written);
}

}  // namespace art
