// Every sound name and the generator preset it is rendered from. Names that share a clip share a
// preset row.
#include <string>

#include "art/table/AssetTable.h"

namespace art {
namespace {

// A pitched tone gliding from one frequency to another.
SoundPreset Tone(Wave wave, float fromHz, float toHz, float seconds, float decay,
                 float volume = 0.6f) {
    // Fields not set here keep the defaults of SoundPreset: the 0.005 s attack, no noise, an open
    // filter, no vibrato and an empty step list. The other helpers start from this preset and
    // change only what they need.
    SoundPreset p;
    p.wave = wave;
    p.startHz = fromHz;
    p.endHz = toHz;
    p.seconds = seconds;
    // Decay is set apart from the length, and their ratio decides how much tone is left at the
    // end. "Button" lasts three decays (0.06 / 0.02) and has faded to about 5%, while "Charge Up"
    // lasts 1.33 (0.4 / 0.3) and is still at about a quarter when it stops.
    p.decay = decay;
    p.volume = volume;
    return p;
}

// A burst of filtered noise with a little tone under it: hits, swishes, thuds.
SoundPreset Hit(float toneHz, float lowpassHz, float seconds, float noise, float volume = 0.7f) {
    // The pitch drops from 1.6 times toneHz to toneHz, and the decay is a third of the length, so
    // a hit of any length fades to about 5% by its end. kClub passes 90 Hz and 0.3 s: it falls
    // from 144 to 90 Hz with a decay of 0.1 s.
    SoundPreset p = Tone(Wave::Triangle, toneHz * 1.6f, toneHz, seconds, seconds / 3, volume);
    p.noise = noise;
    p.lowpassHz = lowpassHz;
    return p;
}

// Notes stepping through semitone offsets: chimes, fanfares, magic.
SoundPreset Notes(Wave wave, float rootHz, std::vector<int> steps, float stepSeconds,
                  float volume = 0.5f) {
    // Start and end pitch are equal, so the tune comes from the steps alone. The length is worked
    // out from the step count plus a 0.25 s tail for the last note to ring: the four notes of
    // "Open Chest" give 4 * 0.07 + 0.25 = 0.53 s.
    SoundPreset p = Tone(wave, rootHz, rootHz, stepSeconds * steps.size() + 0.25f, 0.18f, volume);
    // The move must stay after the length is computed above, since steps.size() can't be relied on
    // once the vector has been moved from.
    p.steps = std::move(steps);
    p.stepSeconds = stepSeconds;
    return p;
}

// Takes the preset by value and hands back the changed copy, so calls can be nested around any
// other helper and a shared constant passed in stays as it was.
SoundPreset WithVibrato(SoundPreset p, float hz, float depth) {
    p.vibratoHz = hz;
    p.vibratoDepth = depth;
    return p;
}

// Replaces both values rather than adding to them. Around a Hit it discards that call's own noise
// and cutoff: "FiryShield" ends with noise 0.5 and 2500 Hz, not the 0.3 and 3000 Hz given to Hit.
SoundPreset WithNoise(SoundPreset p, float noise, float lowpassHz) {
    p.noise = noise;
    p.lowpassHz = lowpassHz;
    return p;
}

// Each of these three presets is used by two names in Build(), so an edit changes both: kSword for
// "Prick" and "Sword", kClub for "Club" and "Big Sword", kSkull for "Summon" and "Skull". They are
// set up during static initialisation, so SoundTable() must not be called from another file's
// static initialiser, which could run first.
const SoundPreset kSword = WithNoise(Tone(Wave::Saw, 1800, 500, 0.22f, 0.07f), 0.6f, 6000);
const SoundPreset kClub = Hit(90, 900, 0.3f, 0.6f, 0.8f);
const SoundPreset kSkull = WithVibrato(Tone(Wave::Square, 180, 90, 0.5f, 0.2f, 0.4f), 7, 0.08f);

std::vector<SoundRecipe> Build() {
    // Rows that leave out the last argument get the default volume of their helper: 0.6 for Tone,
    // 0.7 for Hit and 0.5 for Notes. Swapping the helper of a row can therefore change its
    // loudness too.
    std::vector<SoundRecipe> out = {
        // Menus and the floor.
        {"Button", Tone(Wave::Square, 900, 700, 0.06f, 0.02f, 0.35f)},
        {"Light Click", Tone(Wave::Sine, 1400, 1200, 0.05f, 0.015f, 0.4f)},
        {"End Turn", Notes(Wave::Triangle, 523, {0, -5}, 0.09f)},
        {"No Energy", Tone(Wave::Square, 220, 150, 0.25f, 0.1f, 0.35f)},
        {"Open Door", WithNoise(Tone(Wave::Saw, 110, 70, 0.45f, 0.2f, 0.4f), 0.3f, 700)},
        {"Open Chest", Notes(Wave::Triangle, 392, {0, 4, 7, 12}, 0.07f)},
        {"Small Coins", Notes(Wave::Square, 1568, {0, 5}, 0.05f, 0.3f)},
        {"Coins", Notes(Wave::Square, 1318, {0, 5, 0, 7}, 0.05f, 0.3f)},
        {"Perk Up", Notes(Wave::Triangle, 440, {0, 7, 12}, 0.06f)},
        {"Shopkeeper", Notes(Wave::Sine, 660, {0, 4, 2}, 0.1f)},
        {"Level Up", Notes(Wave::Triangle, 523, {0, 4, 7, 12, 16}, 0.09f)},
        {"Unlock Class", Notes(Wave::Square, 392, {0, 7, 12, 19, 24}, 0.1f, 0.35f)},
        {"You Died", Notes(Wave::Triangle, 330, {0, -2, -5, -9}, 0.25f)},
        {"You Won", Notes(Wave::Square, 523, {0, 4, 7, 12, 7, 12, 16}, 0.12f, 0.35f)},
        // Cards and creature actions.
        {"Prick", kSword},
        {"Pick Up Card", WithNoise(Tone(Wave::Sine, 600, 900, 0.08f, 0.03f, 0.3f), 0.5f, 4000)},
        {"Potion", WithVibrato(Tone(Wave::Sine, 300, 700, 0.35f, 0.15f), 18, 0.1f)},
        {"Shield", Hit(300, 3000, 0.3f, 0.35f)},
        {"Sword", kSword},
        {"Fireball", WithNoise(Tone(Wave::Saw, 200, 60, 0.6f, 0.25f), 0.7f, 1500)},
        {"Bow", Tone(Wave::Triangle, 260, 180, 0.25f, 0.08f, 0.7f)},
        {"Axe", WithNoise(Tone(Wave::Saw, 700, 150, 0.3f, 0.1f), 0.6f, 3000)},
        {"Grunt", WithVibrato(Tone(Wave::Saw, 140, 100, 0.25f, 0.1f, 0.5f), 30, 0.05f)},
        {"Throw Potion", WithNoise(Tone(Wave::Sine, 1200, 2000, 0.3f, 0.1f, 0.5f), 0.4f, 7000)},
        {"Club", kClub},
        {"Shuffle", WithNoise(Tone(Wave::Sine, 400, 400, 0.4f, 0.15f, 0.2f), 0.9f, 5000)},
        {"Wood", Hit(220, 1400, 0.2f, 0.4f)},
        {"Summon", kSkull},
        {"Transmute", Notes(Wave::Sine, 880, {0, 3, 6, 9}, 0.06f)},
        {"Block", Hit(400, 4000, 0.25f, 0.3f)},
        {"Dodge", WithNoise(Tone(Wave::Sine, 500, 1500, 0.2f, 0.08f, 0.3f), 0.7f, 6000)},
        {"Charge Up", Tone(Wave::Square, 200, 800, 0.4f, 0.3f, 0.3f)},
        {"Tiny Attack", Hit(500, 4000, 0.1f, 0.5f, 0.5f)},
        {"Medium Bite", Hit(250, 2500, 0.18f, 0.7f)},
        {"Medium Sword", WithNoise(Tone(Wave::Saw, 1500, 400, 0.25f, 0.08f), 0.6f, 5000)},
        {"Medium Attack", Hit(180, 1800, 0.22f, 0.6f)},
        {"Medium Magic", WithVibrato(Notes(Wave::Sine, 660, {0, 5, 9}, 0.07f), 9, 0.03f)},
        {"Medium Bash", Hit(120, 1200, 0.28f, 0.6f, 0.8f)},
        {"Big Attack", Hit(80, 900, 0.45f, 0.7f, 0.9f)},
        {"Big Sword", kClub},
        {"Big Magic", WithVibrato(Tone(Wave::Saw, 120, 600, 0.7f, 0.35f, 0.45f), 6, 0.06f)},
        {"Ice Magic", WithNoise(Notes(Wave::Sine, 1760, {0, 7, 3, 10}, 0.06f), 0.2f, 9000)},
        {"Crossbow", Hit(700, 5000, 0.15f, 0.5f)},
        {"Vampiric", WithVibrato(Tone(Wave::Sine, 500, 250, 0.5f, 0.2f, 0.45f), 5, 0.1f)},
        {"Horcrux", WithVibrato(Tone(Wave::Triangle, 110, 220, 0.7f, 0.35f, 0.5f), 4, 0.12f)},
        {"Magic Fire", WithNoise(Tone(Wave::Triangle, 300, 120, 0.5f, 0.2f), 0.6f, 2000)},
        {"Electric Magic", WithVibrato(Tone(Wave::Square, 900, 300, 0.4f, 0.15f, 0.3f), 60, 0.2f)},
        {"Thud", Hit(70, 600, 0.25f, 0.5f, 0.9f)},
        {"Atonal Attack", WithVibrato(Tone(Wave::Square, 700, 650, 0.25f, 0.1f, 0.3f), 23, 0.2f)},
        {"Bar Fight", Hit(150, 1500, 0.35f, 0.65f, 0.8f)},
        {"AtlasCleaver", WithNoise(Tone(Wave::Saw, 400, 50, 0.6f, 0.25f, 0.8f), 0.6f, 2500)},
        {"Avalanche", WithNoise(Tone(Wave::Triangle, 80, 40, 0.9f, 0.4f, 0.8f), 0.85f, 700)},
        {"Mushroom", WithVibrato(Tone(Wave::Sine, 300, 600, 0.3f, 0.12f), 12, 0.08f)},
        {"IceMace", WithNoise(Tone(Wave::Triangle, 1600, 900, 0.35f, 0.12f), 0.4f, 8000)},
        {"MagicHelm", Notes(Wave::Triangle, 587, {0, 4, 7}, 0.06f)},
        {"MagicTome", WithNoise(Notes(Wave::Sine, 440, {0, 3, 7}, 0.08f), 0.3f, 3000)},
        {"FiryShield", WithNoise(Hit(300, 3000, 0.35f, 0.3f), 0.5f, 2500)},
        {"Skull", kSkull},
        {"AntiMagic", Tone(Wave::Square, 1000, 100, 0.45f, 0.2f, 0.3f)},
        {"DragonsRage", WithNoise(Tone(Wave::Saw, 90, 260, 0.6f, 0.3f, 0.6f), 0.5f, 1800)},
        // The card table names this clip for Nightfall, though the sound list leaves it out.
        {"NightfallCloak", WithNoise(Tone(Wave::Sine, 220, 110, 0.45f, 0.2f, 0.4f), 0.3f, 1200)},
    };
    // Footsteps: soft, short scuffs; the pitch is varied by the player at play time.
    out.push_back({"Footsteps/Player0", Hit(120, 900, 0.09f, 0.8f, 0.5f)});
    out.push_back({"Footsteps/Player1", Hit(140, 1100, 0.09f, 0.8f, 0.5f)});
    // Monster steps are lower, duller and a third longer than the hero's: 0.12 s against 0.09 s.
    out.push_back({"Footsteps/Monster0", Hit(80, 600, 0.12f, 0.8f, 0.6f)});
    out.push_back({"Footsteps/Monster1", Hit(95, 700, 0.12f, 0.8f, 0.6f)});
    // Reactions: a hurt voice for the hero, a growl for monsters.
    const float heroHz[] = {160, 140, 180};
    // The bound must match the number of entries in heroHz. Each pass adds one clip to both hero
    // voices under the same number.
    for (int i = 0; i < 3; ++i) {
        out.push_back({"Reactions/Player" + std::to_string(i),
                       WithVibrato(Tone(Wave::Saw, heroHz[i], heroHz[i] * 0.7f, 0.25f, 0.1f, 0.45f),
                                   25, 0.04f)});
        // An octave above the clip before it, with the same fall to 70%: for i = 1 that one goes
        // from 140 to 98 Hz and this one from 280 to 196 Hz.
        out.push_back(
            {"Reactions/PlayerFemale" + std::to_string(i),
             WithVibrato(Tone(Wave::Saw, heroHz[i] * 2, heroHz[i] * 1.4f, 0.25f, 0.1f, 0.4f), 25,
                         0.04f)});
    }
    for (int i = 0; i < 5; ++i) {
        // Gives 70, 85, 100, 115 and 130 Hz, so a higher number is a higher growl; each then sinks
        // to 80% of its start, the first from 70 to 56 Hz.
        const float hz = 70.0f + 15.0f * i;
        out.push_back(
            {"Reactions/Monster" + std::to_string(i),
             WithNoise(WithVibrato(Tone(Wave::Saw, hz, hz * 0.8f, 0.35f, 0.15f), 30, 0.1f), 0.3f,
                       1200)});
    }
    out.push_back({"Magic/0", Notes(Wave::Sine, 880, {0, 4, 7, 11}, 0.06f)});
    out.push_back({"Magic/1", Notes(Wave::Triangle, 660, {0, 5, 10}, 0.07f)});
    // A rising sweep instead of steps. Its 0.45 s is close to the other two, which come to 0.49 s
    // and 0.46 s by the sum in Notes().
    out.push_back(
        {"Magic/2", WithVibrato(Tone(Wave::Sine, 400, 1200, 0.45f, 0.2f, 0.4f), 8, 0.05f)});
    // Breaking families, grouped by the part of the name before "_".
    out.push_back({"Breaking/pot_0", Hit(600, 6000, 0.3f, 0.8f)});
    out.push_back({"Breaking/pot_1", Hit(700, 7000, 0.28f, 0.8f)});
    // Two quick notes three semitones apart, 0.33 s in all, under a heavy share of noise.
    out.push_back(
        {"Breaking/vase_0", WithNoise(Notes(Wave::Sine, 1900, {0, 3}, 0.04f), 0.7f, 8000)});
    out.push_back({"Breaking/crate_0", Hit(180, 1600, 0.35f, 0.6f, 0.8f)});
    out.push_back({"Breaking/barrel_0", Hit(110, 1100, 0.4f, 0.6f, 0.8f)});
    out.push_back({"Breaking/bonepile_0", Hit(900, 5000, 0.3f, 0.5f)});
    out.push_back({"Breaking/bonepile_1", Hit(1100, 6000, 0.25f, 0.5f)});
    return out;
}

}  // namespace

const std::vector<SoundRecipe>& SoundTable() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference, and later calls cost nothing more.
    static const std::vector<SoundRecipe> table = Build();
    return table;
}

const std::vector<SongRecipe>& SongTable() {
    // Rows are filled by position in the field order of SongRecipe. Tempo and root note are both
    // int, so swapping them would still compile. Each progression has eight chords, one per bar,
    // with degrees counted from 0 as the root up to 6.
    static const std::vector<SongRecipe> songs = {
        {"Theme", 88, 57, {0, 5, 3, 4, 0, 5, 6, 4}, Wave::Triangle, 11},
        {"Obsidian", 100, 52, {0, 6, 5, 6, 0, 3, 4, 4}, Wave::Square, 23},
        {"Advent", 76, 55, {0, 3, 5, 4, 0, 2, 5, 4}, Wave::Sine, 37},
        {"Time", 112, 50, {0, 0, 5, 5, 3, 3, 4, 6}, Wave::Saw, 41},
    };
    return songs;
}

}  // namespace art
