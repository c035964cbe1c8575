#pragma once
#include <string>

namespace vf {

// Plays the game's short sounds by name on the effects channel, and the families picked at
// random: footsteps, breaking objects and magic.
class NoiseMaker {
  public:
    // Milliseconds that must pass between two footsteps of the same walker.
    static constexpr double minTimeBetweenWalks = 150;
    // The pitch range of footsteps.
    static constexpr float lowPitchRange = 0.55f;
    static constexpr float highPitchRange = 1.45f;

    // The sound player of the current world.
    static NoiseMaker& Instance();

    // Plays a named sound once at full volume; nothing for an empty name.
    void Play(const std::string& soundName);
    // A footstep of the hero, or of a monster, at most one per 150 ms each.
    void PlayWalkingSound();
    void PlayMonsterWalkingSound();
    // A random sound of the breaking family the name belongs to (the part before its first "_").
    void PlayBreakingSound(const std::string& soundName);
    // One of the magic sounds.
    void PlayRandomMagicSound();

  private:
    void PlayFootstep(double& lastTime, const std::string& family, float volume);

    double lastTimeWalked_ = -minTimeBetweenWalks;
    double lastTimeMonsterWalked_ = -minTimeBetweenWalks;
};

}  // namespace vf
