#pragma once
#include <optional>
#include <string>
#include <vector>

namespace vf {

// One row of a class's high-score table, as the server sends it.
struct ScoreDataRowV2 {
    std::string name;
    int score = 0;
    int characterClass = 0;
    int avatar = 0;
    int gloryLevel = 0;
    // The run record as XML text.
    std::string info;
};

struct ScoreDataV2 {
    std::vector<ScoreDataRowV2> scores;
};

// A row of the older list of every class: a name and a score.
struct ScoreDataRow {
    std::string name;
    int score = 0;
};

struct ScoreData {
    std::vector<ScoreDataRow> scores;
};

// The records from a response body. Missing or mistyped members read as 0 or empty, extra ones
// are ignored; nothing when the body is not a JSON object.
std::optional<ScoreDataV2> ParseScoreDataV2(const std::string& body);
std::optional<ScoreData> ParseScoreData(const std::string& body);

}  // namespace vf
