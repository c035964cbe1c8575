/*
 * Reads score lists from JSON without throwing on malformed text. Rows does the shared work of
 * parsing the body and finding the array, and the two public parsers then pick their members out
 * of each row.
 */
#include "online/ScoreRecords.h"

#include <nlohmann/json.hpp>

namespace vf {

namespace {

using Json = nlohmann::json;

std::string TextOf(const Json& object, const char* member) {
    const auto it = object.find(member);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int IntOf(const Json& object, const char* member) {
    const auto it = object.find(member);
    // Only JSON integers count: 12.5 or the string "12" reads as 0.
    return it != object.end() && it->is_number_integer() ? it->get<int>() : 0;
}

// The objects of the "scores" array; nothing when the body is not an object.
std::optional<std::vector<Json>> Rows(const std::string& body) {
    // The false argument turns exceptions off, so bad JSON comes back as a discarded value.
    const Json root = Json::parse(body, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        return std::nullopt;
    }
    std::vector<Json> rows;
    const auto scores = root.find("scores");
    // An object without a usable array is an empty list, which callers can tell from the nothing
    // returned for an unreadable body.
    if (scores == root.end() || !scores->is_array()) {
        return rows;
    }
    for (const auto& row : *scores) {
        // A row that is no object becomes an empty one, so it keeps its place in the list with
        // empty texts and zeros, and the member lookups have an object to search.
        rows.push_back(row.is_object() ? row : Json::object());
    }
    return rows;
}

}  // namespace

std::optional<ScoreDataV2> ParseScoreDataV2(const std::string& body) {
    const auto rows = Rows(body);
    if (!rows) {
        return std::nullopt;
    }
    ScoreDataV2 data;
    for (const auto& row : *rows) {
        data.scores.push_back({TextOf(row, "name"), IntOf(row, "score"),
                               IntOf(row, "characterClass"), IntOf(row, "avatar"),
                               IntOf(row, "gloryLevel"), TextOf(row, "info")});
    }
    return data;
}

std::optional<ScoreData> ParseScoreData(const std::string& body) {
    const auto rows = Rows(body);
    if (!rows) {
        return std::nullopt;
    }
    ScoreData data;
    for (const auto& row : *rows) {
        data.scores.push_back({TextOf(row, "name"), IntOf(row, "score")});
    }
    return data;
}

}  // namespace vf
