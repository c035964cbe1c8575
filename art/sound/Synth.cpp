/*
 * Turns a sound preset into a finished mono clip, one sample at a time. For each sample the
 * renderer advances a running phase by the swept, wobbled and stepped pitch, shapes it into a
 * wave, blends in noise, low-passes the mix and scales it by the envelope. The phase, the filter's
 * memory and the noise state carry over between samples, so samples must be made in order.
 */
#include "art/sound/Synth.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr double kTwoPi = 6.283185307179586;
// Every clip fades in and out over this long, so it never clicks.
constexpr float kEdgeSeconds = 0.004f;

float StepFactor(const SoundPreset& p, float t) {
    if (p.steps.empty()) {
        return 1.0f;
    }
    // Past the last step the index stays on the last note: with three steps of 0.08 s, t = 0.3
    // gives 3, held at 2.
    const auto index =
        std::min<std::size_t>(static_cast<std::size_t>(t / p.stepSeconds), p.steps.size() - 1);
    // Twelve semitones double the pitch, so a step of 12 gives 2 and one of -12 gives 0.5.
    return std::pow(2.0f, static_cast<float>(p.steps[index]) / 12.0f);
}

// The envelope restarts with each note of a stepped preset; the last note rings out.
float Envelope(const SoundPreset& p, float t, float untilEnd) {
    float local = t;
    if (!p.steps.empty()) {
        const auto last = static_cast<float>(p.steps.size() - 1);
        local = t - std::min(std::floor(t / p.stepSeconds), last) * p.stepSeconds;
    }
    const float attack = std::min(1.0f, local / std::max(p.attack, 1e-4f));
    const float fadeIn = std::min(1.0f, t / kEdgeSeconds);
    const float fadeOut = std::clamp(untilEnd / kEdgeSeconds, 0.0f, 1.0f);
    return attack * std::exp(-local / std::max(p.decay, 1e-3f)) * fadeIn * fadeOut;
}

}  // namespace

float NoiseSource::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The low 24 bits run from 0 to 16777215, so the division gives 0 to 2 and the shift -1 to 1.
    return static_cast<float>(state_ & 0xffffff) / 8388607.5f - 1.0f;
}

float WaveSample(Wave wave, double phase, NoiseSource& noise) {
    const double f = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(kTwoPi * f));
        case Wave::Square:
            return f < 0.5 ? 0.6f : -0.6f;
        case Wave::Saw:
            return static_cast<float>(2.0 * f - 1.0) * 0.7f;
        case Wave::Triangle:
            return static_cast<float>(f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f);
        case Wave::Noise:
            return noise.Next();
    }
    return 0;
}

std::vector<float> RenderSound(const SoundPreset& p) {
    const auto count = static_cast<std::size_t>(p.seconds * SampleRate);
    std::vector<float> out(count);
    NoiseSource noise(0x9e3779b9u ^ static_cast<std::uint32_t>(p.startHz * 7 + p.seconds * 1000));
    double phase = 0;
    float filtered = 0;
    const float alpha =
        p.lowpassHz > 0 ? 1.0f - std::exp(-static_cast<float>(kTwoPi) * p.lowpassHz / SampleRate)
                        : 1.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / SampleRate;
        const float sweep = p.startHz * std::pow(p.endHz / p.startHz, t / p.seconds);
        const float vibrato =
            1.0f + p.vibratoDepth * std::sin(static_cast<float>(kTwoPi) * p.vibratoHz * t);
        // Summing the pitch over time keeps the wave unbroken when the pitch changes; multiplying
        // the current pitch by t would make it jump.
        phase += sweep * vibrato * StepFactor(p, t) / SampleRate;
        const float tone = WaveSample(p.wave, phase, noise);
        const float mixed = tone * (1.0f - p.noise) + noise.Next() * p.noise;
        filtered += alpha * (mixed - filtered);
        const float untilEnd = static_cast<float>(count - 1 - i) / SampleRate;
        out[i] = filtered * Envelope(p, t, untilEnd) * p.volume;
    }
    return out;
}

}  // namespace art
