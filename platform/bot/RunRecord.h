#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/CharacterClass.h"
#include "core/GloryLevel.h"

namespace vf::bot {

// One run for the bot to play.
struct RunPlan {
    std::uint64_t seed = 1;
    CharacterClass characterClass = CharacterClass::Crusader;
    GloryLevel glory = GloryLevel::Normal;
    // Every this many won battles the run is saved, the game closed and the run continued from
    // the file; 0 never.
    int continueEvery = 0;
    // The game's data folder for this run alone.
    std::filesystem::path dataDirectory;
    // Bot moves after which an unfinished run is given up as stuck.
    int moveLimit = 8000;
    // The length of a frame while the bot waits; 0 for the game's own 1/60 s. Longer frames
    // play the same rules in fewer updates.
    double frameSeconds = 0;
    // How battles are played: "greedy" (by the cards' texts) or "search" (over battle copies).
    std::string policy = "greedy";
};

// A broken rule and how to replay what led to it.
struct RunFailure {
    std::string invariant;
    int move = 0;
    // The driver lines of the last moves, oldest first.
    std::vector<std::string> lastLines;
    // The floor as the floor printer draws it, when the run was on one.
    std::string floorMap;
};

// What became of one run.
struct RunRecord {
    std::uint64_t seed = 0;
    CharacterClass characterClass = CharacterClass::Crusader;
    GloryLevel glory = GloryLevel::Normal;
    // "won", "died", "stuck" (no end within the move limit) or "broken" (a rule broke).
    std::string outcome;
    // The floor the run ended on, from 1.
    int floor = 0;
    int battles = 0;
    int turns = 0;
    // Player turns of the run's longest battle.
    int longestBattle = 0;
    int gold = 0;
    int score = 0;
    int moves = 0;
    int continues = 0;
    // Game time the run took, in seconds.
    double gameSeconds = 0;
    std::map<std::string, int> cardsPlayed;
    // The search's decisions its time cap cut short: such a run may not replay the same.
    int cappedDecisions = 0;
    // The creature group of the battle the run was lost in ("Kobold Hermit, 2 Blink Dog"), or
    // empty.
    std::string endedBy;
    std::optional<RunFailure> failure;
};

}  // namespace vf::bot
