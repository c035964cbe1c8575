#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace art {

// The Debian tile atlases pictures are cut from.
enum class Sheet { Floor = 0, Wall = 1, Feat = 2, Main = 3, Gui = 4, Player = 5 };

// Where a cut smaller than a cell sits in its 32 x 32 cell.
enum class Anchor {
    Bottom = 0,  // a figure or item stands on the cell's bottom edge, centred
    Centre = 1,  // an interface icon sits in the middle
};

// A rectangle of a source atlas, by its top-left pixel: a whole 32 x 32 cell of the regular
// sheets, or one figure, item or icon of the packed sheets placed in a 32 x 32 cell.
struct CrawlCell {
    Sheet sheet;
    int x = 0;
    int y = 0;
    int width = 32;
    int height = 32;
    Anchor anchor = Anchor::Bottom;
};

// A colour emoji, shrunk to the pixel grid so it matches the tiles.
struct Emoji {
    std::string text;
};

// Pictures our own code draws.
enum class Drawing {
    Hidden = 0,           // the invisible markers of the rules' own layer
    Fog = 1,              // unexplored cells
    Dimming = 2,          // cells outside the hero's present sight
    Crosshair = 3,        // the tapped destination
    Button = 4,           // a plain menu button
    Panel = 6,            // dialogs and info panels
    CardFrame = 7,        // a card's face, tinted per floor
    ThumbnailFrame = 8,   // the long card strip of the deck views
    NameDescription = 9,  // the text plate on a card strip
    Exclamation = 10,     // the marker over a monster that woke up
    ClosedChest = 11,     // a treasure chest on the floor
    OpenChest = 12,       // the same chest once looted
    Bow = 13,             // a short bow held upright, laid over a figure's hand
    FogInSight = 14,      // unexplored cells in sight: the walls at the edge of what is known
};

// A drawn picture and its main colour.
struct Drawn {
    Drawing kind;
    std::uint32_t rgb = 0xffffff;
};

// Colour multiplier applied after the picture is cut; white leaves it as it is. A greyed tint
// first turns the picture to shades of grey, so a brown figure can become a grey one.
struct Tint {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    bool grey = false;
};

// A wall of atlas cells laid edge to edge to a size in pixels: the cells repeat in list order
// and each row starts two cells further on, so no column repeats straight down.
struct Mural {
    std::vector<CrawlCell> cells;
    int width = 0;
    int height = 0;
};

// An atlas figure with one of our drawings laid over it, for a figure the sheets show without
// the thing its name promises.
struct Overlaid {
    CrawlCell base;
    Drawn overlay;
};

using PictureSource = std::variant<CrawlCell, Emoji, Drawn, Mural, Overlaid>;

// Where one named picture comes from.
struct PictureRecipe {
    std::string name;
    PictureSource source;
    Tint tint;
};

// The tone shapes of the sound generator.
enum class Wave { Sine = 0, Square = 1, Saw = 2, Triangle = 3, Noise = 4 };

// One generated sound effect: a tone sweeping from one pitch to another under an envelope,
// optionally stepping through notes and mixed with filtered noise.
struct SoundPreset {
    Wave wave = Wave::Sine;
    float startHz = 440;
    float endHz = 440;
    float seconds = 0.2f;
    float attack = 0.005f;
    // How fast the tone dies away: the envelope falls by e every decay seconds.
    float decay = 0.1f;
    // Share of noise mixed in (0 none, 1 noise only).
    float noise = 0;
    // One-pole low-pass on the mix, in Hz; 0 leaves it open.
    float lowpassHz = 0;
    float vibratoHz = 0;
    float vibratoDepth = 0;
    // Semitone offsets played one after another, each for stepSeconds; empty plays one tone.
    std::vector<int> steps;
    float stepSeconds = 0.08f;
    float volume = 0.7f;
};

// One named sound effect.
struct SoundRecipe {
    std::string name;
    SoundPreset preset;
};

// The moods of the generated songs.
struct SongRecipe {
    std::string name;
    int beatsPerMinute = 96;
    // Root note of the key as a MIDI number.
    int rootNote = 57;
    // Chord roots as scale degrees of a natural minor key, one chord per bar.
    std::vector<int> progression;
    Wave lead = Wave::Triangle;
    // Seed of the melody's note choices, so every build writes the same song.
    std::uint32_t melodySeed = 1;
};

}  // namespace art
