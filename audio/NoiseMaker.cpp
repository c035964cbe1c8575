/*
 * Turns requests for sound effects into clips on the single effects channel. The constructor
 * resolves effect names and clip families once, so later calls only look up or pick among what was
 * found then. Named and random requests both test the mute flag and end in PlayClip, which passes
 * on the shared pitch member. Footsteps first go through a time gate that also sets that pitch, so
 * a step's pitch must be set before its clip is played.
 */
#include "audio/NoiseMaker.h"

#include "content/Player.h"
#include "core/StoredPreferences.h"
#include "core/World.h"

namespace vf {

namespace {

constexpr float WalkingVolume = 0.3f;
constexpr float MonsterWalkingVolume = 0.7f;

// Looked up on each call, so a current world must exist before a NoiseMaker is built or used.
engine::Engine& Engine() {
    return World::Current().GetEngine();
}

}  // namespace

// These names become the keys of the sounds map. A name left out here makes Play log a warning and
// stay silent, even when a clip of that name exists.
const std::vector<std::string>& NoiseMaker::SoundNames() {
    static const std::vector<std::string> names = {
        // Played by the game itself.
        "Button", "Light Click", "End Turn", "No Energy", "Open Door", "Open Chest", "Small Coins",
        "Coins", "Perk Up", "Shopkeeper", "Level Up", "Unlock Class", "You Died", "You Won",
        // Named by cards and creature actions.
        "Prick", "Pick Up Card", "Potion", "Shield", "Sword", "Fireball", "Bow", "Axe", "Grunt",
        "Throw Potion", "Club", "Shuffle", "Wood", "Summon", "Transmute", "Block", "Dodge",
        "Charge Up", "Tiny Attack", "Medium Bite", "Medium Sword", "Medium Attack", "Medium Magic",
        "Medium Bash", "Big Attack", "Big Sword", "Big Magic", "Ice Magic", "Crossbow", "Vampiric",
        "Horcrux", "Magic Fire", "Electric Magic", "Thud", "Atonal Attack", "Bar Fight",
        "AtlasCleaver", "Avalanche", "Mushroom", "IceMace", "MagicHelm", "MagicTome", "FiryShield",
        "Skull", "AntiMagic", "DragonsRage",
        // Named by the Nightfall card; without it the card would play in silence.
        "NightfallCloak"};
    return names;
}

// The folder goes first, so an underscore in a folder name cannot cut the result: "Old_Set/pot_1"
// gives "pot", not "Old". Without an underscore find returns npos and substr keeps the whole rest.
std::string NoiseMaker::BaseName(std::string_view name) {
    if (const auto slash = name.rfind('/'); slash != std::string_view::npos) {
        name.remove_prefix(slash + 1);
    }
    return std::string(name.substr(0, name.find('_')));
}

NoiseMaker::NoiseMaker()
    : efxSource(Engine().GetAudio()), isMuted(StoredPreferences::Current().IsSoundMuted()) {
    const auto& assets = Engine().Assets();
    for (const auto& name : SoundNames()) {
        // The asset table renders names that share a clip from one preset, so each name finds
        // its clip under itself.
        sounds[name] = assets.HasSound(name) ? name : "";
    }
    // Clips that differ only after the underscore land in one group, so "Breaking/pot_1" and
    // "Breaking/pot_2" are both choices for "pot".
    for (const auto* clip : assets.SoundsIn("Breaking")) {
        breakingSounds[BaseName(clip->name)].push_back(clip->name);
    }
    for (const auto* clip : assets.SoundsIn("Magic")) {
        magicSounds.push_back(clip->name);
    }
    // The numbers count from 0, so a count of 2 looks for "Footsteps/Player0" and
    // "Footsteps/Player1".
    walkingSounds = Family("Footsteps/Player", 2);
    monsterWalkingSounds = Family("Footsteps/Monster", 2);
    playerReactionSounds = Family("Reactions/Player", 3);
    playerReactionSoundsFemale = Family("Reactions/PlayerFemale", 3);
    monsterReactionSounds = Family("Reactions/Monster", 5);
}

NoiseMaker& NoiseMaker::Instance() {
    return World::Current().Instance<NoiseMaker>();
}

std::vector<std::string> NoiseMaker::Family(const std::string& prefix, int count) {
    std::vector<std::string> clips;
    for (int i = 0; i < count; ++i) {
        const std::string clip = prefix + std::to_string(i);
        if (Engine().Assets().HasSound(clip)) {
            clips.push_back(clip);
        } else {
            Engine().GetLog().Warning("No resource was initialized for " + clip);
        }
    }
    return clips;
}

// Has no mute test of its own; callers must check isMuted first.
void NoiseMaker::PlayClip(const std::string& clip, float channelVolume) {
    volume = channelVolume;
    efxSource.PlaySound(clip, volume, pitch);
}

void NoiseMaker::PlayOneOf(const std::vector<std::string>& clips, float channelVolume) {
    if (isMuted || clips.empty()) {
        return;
    }
    // The upper bound is the list's size, so the index relies on Range leaving that end out.
    const int pick = Engine().CosmeticRandom().Range(0, static_cast<int>(clips.size()));
    PlayClip(clips[static_cast<std::size_t>(pick)], channelVolume);
}

void NoiseMaker::Play(const std::string& soundName) {
    if (isMuted || soundName.empty()) {
        return;
    }
    // Two different failures are logged: a name absent from SoundNames, and a listed name whose
    // clip was missing at construction.
    const auto sound = sounds.find(soundName);
    if (sound == sounds.end()) {
        Engine().GetLog().Warning("Sound for " + soundName + " not found");
        return;
    }
    if (sound->second.empty()) {
        Engine().GetLog().Warning("No resource was initialized for " + soundName);
        return;
    }
    PlayClip(sound->second, 1);
}

bool NoiseMaker::FootstepDue(engine::Micros& lastTime) {
    // Compared in the clock's whole microseconds, so 150 ms apart is exactly 150.
    const engine::Micros now = Engine().GetClock().NowMicros();
    // NeverWalked is tested first because subtracting the type's minimum could overflow. With a
    // last step at 1,000,000, one at 1,149,999 is refused and one at 1,150,000 passes. A refused
    // or muted step leaves lastTime alone.
    if (isMuted || (lastTime != NeverWalked && now - lastTime < minTimeBetweenWalks * 1000)) {
        return false;
    }
    lastTime = now;
    pitch = Engine().CosmeticRandom().Range(lowPitchRange, highPitchRange);
    return true;
}

// The hero and the monsters have separate timestamps, so neither silences the other, but all
// monsters share one.
void NoiseMaker::PlayWalkingSound() {
    if (FootstepDue(lastTimeWalked)) {
        PlayOneOf(walkingSounds, WalkingVolume);
    }
}

void NoiseMaker::PlayMonsterWalkingSound() {
    if (FootstepDue(lastTimeMonsterWalked)) {
        PlayOneOf(monsterWalkingSounds, MonsterWalkingVolume);
    }
}

void NoiseMaker::PlayBreakingSound(const std::string& soundName) {
    if (const auto group = breakingSounds.find(BaseName(soundName));
        group != breakingSounds.end()) {
        PlayOneOf(group->second, 1);
    }
}

void NoiseMaker::PlayRandomMagicSound() {
    PlayOneOf(magicSounds, 1);
}

void NoiseMaker::PlayRandomPlayerReactionSound() {
    // Without an initialized player the test stops before GetInstance, and the cry comes from
    // playerReactionSounds, as for avatar 0.
    const bool female = Player::isInitialized() && Player::GetInstance().characterAvatar != 0;
    PlayOneOf(female ? playerReactionSoundsFemale : playerReactionSounds, 1);
}

void NoiseMaker::PlayRandomMonsterReactionSound() {
    PlayOneOf(monsterReactionSounds, 1);
}

void NoiseMaker::ToggleMute() {
    isMuted = !isMuted;
    StoredPreferences::Current().SetSoundMuted(isMuted);
}

}  // namespace vf
