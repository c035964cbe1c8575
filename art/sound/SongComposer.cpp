/*
 * Composes a looping song from a recipe of tempo, root note, chord progression and melody seed.
 * RenderSong sizes a mixer to the exact length of the bars, AddBar lays chord, bass, ticks and
 * melody into it, and Take levels the result. One random source runs through all bars in order, so
 * the same recipe gives the same melody.
 */
#include "art/sound/SongComposer.h"

#include <algorithm>
#include <cmath>

#include "art/sound/Synth.h"

namespace art {
namespace {

constexpr int kBeatsPerBar = 4;
constexpr int kMinorScale[7] = {0, 2, 3, 5, 7, 8, 10};

// Equal temperament around note 69 at 440 Hz: twelve notes up doubles the frequency, so 81 gives
// 880.
float NoteHz(int midi) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

// The MIDI note of a scale degree (any integer, wrapping into higher or lower octaves).
int DegreeNote(int root, int degree) {
    // Rounds down for negative degrees too, keeping the scale index within 0 to 6: degree -1 gives
    // octave -1 and index 6, which is root - 12 + 10.
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    return root + 12 * octave + kMinorScale[degree - 7 * octave];
}

// Adds one note, folding whatever passes the end of the loop back onto its start.
class LoopMixer {
  public:
    explicit LoopMixer(std::size_t length) : samples_(length) {}

    // Shapes the note with a 10 ms attack, an exponential decay and a 30 ms release, so it neither
    // starts nor stops with a click.
    void AddNote(Wave wave, float hz, double startSeconds, float seconds, float decay,
                 float volume) {
        const auto start = static_cast<std::size_t>(startSeconds * SampleRate);
        const auto count = static_cast<std::size_t>(seconds * SampleRate);
        const auto release = static_cast<std::size_t>(0.03f * SampleRate);
        double phase = 0;
        std::size_t at = start % samples_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / SampleRate;
            const float attack = std::min(1.0f, t / 0.01f);
            const float tail = std::min(1.0f, static_cast<float>(count - i) / release);
            phase += hz / SampleRate;
            const float value =
                WaveSample(wave, phase, noise_) * attack * tail * std::exp(-t / decay) * volume;
            samples_[at] += value;
            at = at + 1 == samples_.size() ? 0 : at + 1;
        }
    }

    std::vector<float> Take() {
        // The tiny starting peak avoids dividing by zero in a silent song. Scaling brings the
        // loudest sample to 0.8: a peak of 1.6 halves everything.
        float peak = 1e-6f;
        for (float s : samples_) {
            peak = std::max(peak, std::abs(s));
        }
        for (float& s : samples_) {
            s *= 0.8f / peak;
        }
        return std::move(samples_);
    }

  private:
    std::vector<float> samples_;
    NoiseSource noise_{12345};
};

void AddBar(LoopMixer& mix, const SongRecipe& song, int bar, float beat, NoiseSource& choice) {
    const int chord = song.progression[static_cast<std::size_t>(bar)];
    const double barStart = bar * kBeatsPerBar * beat;
    // Every other scale degree makes a triad; on degree 0 these are 0, 3 and 7 semitones.
    for (int tone : {0, 2, 4}) {
        mix.AddNote(Wave::Sine, NoteHz(DegreeNote(song.rootNote, chord + tone)), barStart,
                    kBeatsPerBar * beat, 2.5f, 0.10f);
    }
    for (int b = 0; b < kBeatsPerBar; ++b) {
        const double at = barStart + b * beat;
        // An octave below the chord, alternating between its root and the fifth (four degrees up).
        mix.AddNote(Wave::Triangle, NoteHz(DegreeNote(song.rootNote - 12, chord + (b % 2) * 4)), at,
                    beat * 0.9f, 0.4f, 0.28f);
        mix.AddNote(Wave::Noise, 1, at + beat / 2, 0.05f, 0.015f, 0.06f);
    }
    // The melody: eighth notes moving by small steps around the chord, with rests.
    int degree = chord + 7;
    for (int e = 0; e < kBeatsPerBar * 2; ++e) {
        // A rest uses one draw and a note two, so adding or removing a draw changes the whole
        // melody after it.
        const float roll = choice.Next();
        if (roll < -0.5f) {
            continue;
        }
        degree += static_cast<int>(std::lround(choice.Next() * 2.0f));
        degree = std::clamp(degree, chord + 4, chord + 11);
        // Notes start half a beat apart but last 0.8 beat, so neighbours overlap.
        mix.AddNote(song.lead, NoteHz(DegreeNote(song.rootNote, degree)), barStart + e * beat / 2,
                    beat * 0.8f, 0.25f, 0.16f);
    }
}

}  // namespace

std::vector<float> RenderSong(const SongRecipe& song) {
    const float beat = 60.0f / static_cast<float>(song.beatsPerMinute);
    const auto bars = static_cast<int>(song.progression.size());
    // Four bars at 120 beats per minute last 4 * 4 * 0.5 = 8 seconds. An empty progression adds no
    // notes and returns no samples.
    LoopMixer mix(static_cast<std::size_t>(bars * kBeatsPerBar * beat * SampleRate));
    NoiseSource choice(song.melodySeed);
    for (int bar = 0; bar < bars; ++bar) {
        AddBar(mix, song, bar, beat, choice);
    }
    return mix.Take();
}

}  // namespace art
