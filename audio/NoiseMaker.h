#pragma once
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/time/Clock.h"

namespace vf {

// Plays the short sound effects by name on the one effects channel, and the families picked at
// random: footsteps, hurt cries, breaking objects, magic. The player can mute it, and the choice
// is kept in the preference store.
class NoiseMaker {
  public:
    // Reads the stored mute choice and finds every clip; the breaking clips are grouped by base
    // name here.
    NoiseMaker();

    // The instance of the current world, made on first use.
    static NoiseMaker& Instance();

    // Every effect name the game plays or a card or creature action names.
    static const std::vector<std::string>& SoundNames();
    // The part of a name before its first "_", after any folder: "Breaking/pot_1" gives "pot".
    static std::string BaseName(std::string_view name);

    static constexpr engine::Micros minTimeBetweenWalks = 150;  // milliseconds
    static constexpr float lowPitchRange = 0.55f;
    static constexpr float highPitchRange = 1.45f;

    // Plays a named effect once at full volume, over whatever else plays.
    void Play(const std::string& soundName);
    // A footstep of the hero (quiet) or of a monster, at a random pitch, at most one per
    // minTimeBetweenWalks of game time each.
    void PlayWalkingSound();
    void PlayMonsterWalkingSound();
    // A random clip of the breaking group named by the base name of soundName; nothing for an
    // unknown group.
    void PlayBreakingSound(const std::string& soundName);
    void PlayRandomMagicSound();
    // A hurt cry in the voice of the hero's portrait.
    void PlayRandomPlayerReactionSound();
    void PlayRandomMonsterReactionSound();
    // Flips the mute choice and stores it.
    void ToggleMute();
    bool IsMuted() const { return isMuted; }

    // The channel's pitch: a footstep sets it, and it stays for the sounds that follow.
    float Pitch() const { return pitch; }

  private:
    // Plays a clip on the channel at this volume, which stays the channel's volume.
    void PlayClip(const std::string& clip, float channelVolume);
    // A random clip of a family; nothing when the family is empty.
    void PlayOneOf(const std::vector<std::string>& clips, float channelVolume);
    // Whether a footstep may play now; if so the time is recorded.
    bool FootstepDue(engine::Micros& lastTime);
    // The clips of a family that exist, with a log line for each that does not.
    std::vector<std::string> Family(const std::string& prefix, int count);

    engine::Audio& efxSource;
    float volume = 1;
    float pitch = 1;
    // Effect name -> its clip, empty when the clip is missing.
    std::map<std::string, std::string> sounds;
    bool isMuted = false;
    std::map<std::string, std::vector<std::string>> breakingSounds;
    std::vector<std::string> walkingSounds;
    std::vector<std::string> monsterWalkingSounds;
    std::vector<std::string> playerReactionSounds;
    std::vector<std::string> playerReactionSoundsFemale;
    std::vector<std::string> monsterReactionSounds;
    std::vector<std::string> magicSounds;
    // Game time of the last footstep; the first footstep always plays.
    static constexpr engine::Micros NeverWalked = std::numeric_limits<engine::Micros>::min();
    engine::Micros lastTimeWalked = NeverWalked;
    engine::Micros lastTimeMonsterWalked = NeverWalked;
};

}  // namespace vf
