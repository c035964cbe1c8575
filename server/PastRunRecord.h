#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace vf::server {

// The parts of a past-run record (the XML text a score carries in "info") that decide its
// score. Missing elements keep these defaults, as the game reads them.
struct PastRunRecord {
    bool didWin = false;
    int characterClass = 0;
    int avatar = 0;
    int floor = 0;
    int gold = 0;
    int encounters = 0;
    int score = 0;
    int gloryLevel = 0;

    // Reads a single "PastRun" document; nothing when the text is not one or a number in it
    // is not a number. The declared encoding is ignored: the text is always UTF-8.
    static std::optional<PastRunRecord> Parse(std::string_view xml);
};

// The score the game computes for a record: gold, ten per floor, sixteen per battle won and a
// bonus for the outcome, times the glory level's multiplier. Wide enough not to overflow for
// any numbers a record can hold.
long long ScoreOfRun(const PastRunRecord& run);

}  // namespace vf::server
