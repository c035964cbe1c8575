/*
 * Builds the audio part of a state answer from the music and noise singletons and, when the
 * engine's audio is a RecordingAudio, from its list of sounds. A counter kept between answers
 * marks how far that list has been reported, so asking for the state uses up the new sounds.
 */
#include "platform/headless/AudioCommands.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "audio/MusicMaker.h"
#include "audio/NoiseMaker.h"

namespace vf {

namespace {

using Json = Driver::Json;

// The sounds the sink recorded after the first `reported` ones, as far as it still keeps them.
Json FreshSounds(const engine::RecordingAudio& sink, std::uint64_t& reported) {
    Json sounds = Json::array();
    const std::uint64_t kept = sink.sounds.size();
    // Started() can run ahead of the kept list, so the smaller number wins: with 12 started, 5
    // reported and 4 kept, 7 are new but only the last 4 can be listed.
    const std::uint64_t fresh = std::min(sink.Started() - reported, kept);
    for (std::uint64_t i = kept - fresh; i < kept; ++i) {
        const auto& played = sink.sounds[static_cast<std::size_t>(i)];
        sounds.push_back({{"name", played.name},
                          {"time", played.time},
                          {"volume", played.volume},
                          {"pitch", played.pitch}});
    }
    reported = sink.Started();
    return sounds;
}

Json AudioState(engine::Engine& engine, std::uint64_t& reported) {
    const auto& music = MusicMaker::Instance();
    Json state = {{"song", music.CurrentSong()},
                  {"musicMuted", music.IsMuted()},
                  {"soundMuted", NoiseMaker::Instance().IsMuted()}};
    // With another kind of audio the answer simply lacks "playing" and "sounds".
    if (const auto* sink = dynamic_cast<const engine::RecordingAudio*>(&engine.GetAudio())) {
        state["playing"] = sink->music;
        state["sounds"] = FreshSounds(*sink, reported);
    }
    return state;
}

}  // namespace

void AddAudioCommands(Driver& driver) {
    auto& engine = driver.Session().GetEngine();
    // Shared ownership lets the count outlive this call and pass from one state answer to the next
    // inside the section's lambda.
    auto reported = std::make_shared<std::uint64_t>(0);
    driver.AddStateSection("audio", [&engine, reported] { return AudioState(engine, *reported); });
}

}  // namespace vf
