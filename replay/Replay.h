#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/CharacterClass.h"
#include "core/GloryLevel.h"
#include "engine/input/Gestures.h"
#include "engine/time/Clock.h"

namespace vf::replay {

// What a run's end is judged by: the numbers its past-run record and the score hold.
struct RunResult {
    std::int32_t score = 0;
    // Floor index reached + 1.
    std::int32_t floor = 0;
    std::int32_t gold = 0;
    std::int32_t encounters = 0;
    bool didWin = false;
    bool operator==(const RunResult&) const = default;
};

// How the run began: the game that recorded it, the choices of the menus and what the rules
// read from the device while the run goes on.
struct ReplayHeader {
    std::string version;
    std::uint64_t seed = 0;
    CharacterClass characterClass = CharacterClass::Crusader;
    std::int32_t avatar = 0;
    GloryLevel glory = GloryLevel::Normal;
    // The game clock when the floor scene started the run.
    engine::Micros clockStart = 0;
    std::int32_t screenWidth = 540;
    std::int32_t screenHeight = 960;
    float textScale = 1;
    // The request to rate the game was shown before, so it does not ask on the fourth floor.
    bool rateDialogShown = false;
    // Bit i: class i + 1 (Viking to Nomad) was unlocked before the run.
    std::uint8_t unlockedClasses = 0;
    // The battle speed setting (1 to 3) when the run began; the settings menu may change it later.
    std::uint8_t battleSpeed = 1;
    // The UTC date (YYYYMMDD) of a daily run; 0 for any other run.
    std::int32_t dailyDate = 0;
    bool operator==(const ReplayHeader&) const = default;
};

// Frames of the fixed step, run one after another.
struct Frames {
    std::int64_t count = 0;
    bool operator==(const Frames&) const = default;
};
// One frame of another length.
struct Step {
    engine::Micros micros = 0;
    bool operator==(const Step&) const = default;
};
// Pointer input handed to the floor scene between two frames.
struct Input {
    engine::PointerInput input;
    bool operator==(const Input&) const = default;
};
// A test's run (the driver's) began with a deck or gold of its own instead of the class's: what
// replaced them, right after the run began.
struct StartOverride {
    std::optional<std::vector<std::string>> deck;
    std::optional<std::int32_t> gold;
    bool operator==(const StartOverride&) const = default;
};
// The run was written to its save file; the hash of what was written.
struct Checkpoint {
    std::uint64_t hash = 0;
    bool operator==(const Checkpoint&) const = default;
};
// The game was left and the saved run continued: the floor scene starts again from the last
// checkpoint, the clock set to this instant.
struct Resume {
    engine::Micros clock = 0;
    bool operator==(const Resume&) const = default;
};
// The run ended: the hash of its final state and the record it left.
struct End {
    std::uint64_t hash = 0;
    RunResult result;
    bool operator==(const End&) const = default;
};

using Record = std::variant<Frames, Step, Input, Checkpoint, Resume, End, StartOverride>;

// A run as its inputs and the frames between them: playing the records in order on a game that
// starts as the header says gives the same run.
struct Replay {
    ReplayHeader header;
    std::vector<Record> records;

    // Appends a frame of this length, folding fixed steps into the last run of frames.
    void AddFrame(engine::Micros micros);
    // The run's end, when it was recorded to the end.
    const End* Ending() const;
    // How many checkpoints the records hold.
    std::size_t CheckpointCount() const;
    bool operator==(const Replay&) const = default;
};

}  // namespace vf::replay
