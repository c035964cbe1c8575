#pragma once
#include <optional>
#include <string>
#include <vector>

namespace vf::protocol {

// One row of a class's high-score table, as the server sends it.
struct ScoreDataRowV2 {
    std::string name;
    int score = 0;
    int characterClass = 0;
    int avatar = 0;
    int gloryLevel = 0;
    // The run record as XML text.
    std::string info;
    // The server played the run's replay and it ended as the record says; answers of servers
    // that never verified read as false.
    bool verified = false;

    bool operator==(const ScoreDataRowV2&) const = default;
};

struct ScoreDataV2 {
    std::vector<ScoreDataRowV2> scores;
    bool operator==(const ScoreDataV2&) const = default;
};

// A row of the older list of every class: a name and a score.
struct ScoreDataRow {
    std::string name;
    int score = 0;
    bool verified = false;
    bool operator==(const ScoreDataRow&) const = default;
};

struct ScoreData {
    std::vector<ScoreDataRow> scores;
    bool operator==(const ScoreData&) const = default;
};

// The records from an answer's body. Missing or mistyped members read as 0 or empty, extra ones
// are ignored; nothing when the body is not a JSON object.
std::optional<ScoreDataV2> ParseScoreDataV2(const std::string& body);
std::optional<ScoreData> ParseScoreData(const std::string& body);

// The answer's body for each list: {"scores": [rows...]}.
std::string WriteScoreDataV2(const ScoreDataV2& data);
std::string WriteScoreData(const ScoreData& data);

}  // namespace vf::protocol
