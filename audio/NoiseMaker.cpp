#include "audio/NoiseMaker.h"

#include "core/World.h"

namespace vf {

namespace {

constexpr int kFootstepClips = 2;
constexpr int kMagicClips = 3;

engine::Engine& TheEngine() {
    return World::Current().GetEngine();
}

}  // namespace

NoiseMaker& NoiseMaker::Instance() {
    return World::Current().Instance<NoiseMaker>();
}

void NoiseMaker::Play(const std::string& soundName) {
    if (!soundName.empty()) {
        TheEngine().GetAudio().PlaySound(soundName);
    }
}

void NoiseMaker::PlayFootstep(double& lastTime, const std::string& family, float volume) {
    // The game clock, so a replay hears the same steps whatever the machine's speed.
    const double now = TheEngine().Now() * 1000;
    if (now - lastTime < minTimeBetweenWalks) {
        return;
    }
    lastTime = now;
    auto& random = TheEngine().CosmeticRandom();
    const float pitch = random.Range(lowPitchRange, highPitchRange);
    const int clip = random.Range(0, kFootstepClips);
    TheEngine().GetAudio().PlaySound("Footsteps/" + family + std::to_string(clip), volume, pitch);
}

void NoiseMaker::PlayWalkingSound() {
    PlayFootstep(lastTimeWalked_, "Player", 0.3f);
}

void NoiseMaker::PlayMonsterWalkingSound() {
    PlayFootstep(lastTimeMonsterWalked_, "Monster", 0.7f);
}

void NoiseMaker::PlayBreakingSound(const std::string& soundName) {
    const std::string base = soundName.substr(0, soundName.find('_'));
    const auto& assets = TheEngine().Assets();
    int count = 0;
    while (assets.HasSound("Breaking/" + base + "_" + std::to_string(count))) {
        ++count;
    }
    if (count > 0) {
        const int clip = TheEngine().CosmeticRandom().Range(0, count);
        Play("Breaking/" + base + "_" + std::to_string(clip));
    }
}

void NoiseMaker::PlayRandomMagicSound() {
    Play("Magic/" + std::to_string(TheEngine().CosmeticRandom().Range(0, kMagicClips)));
}

}  // namespace vf
