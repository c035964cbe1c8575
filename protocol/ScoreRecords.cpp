/*
 * Translates score lists between JSON text and structs. Parsing goes through Rows, which settles
 * whether the body is usable at all, and then through small readers that turn a missing or
 * mistyped member into a default. Writing goes through WriteRows, which wraps the rows each
 * caller's lambda builds.
 */
#include "protocol/ScoreRecords.h"

#include <cstdint>
#include <nlohmann/json.hpp>

namespace vf::protocol {

namespace {

using Json = nlohmann::json;

std::string TextOf(const Json& object, const char* member) {
    const auto it = object.find(member);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool BoolOf(const Json& object, const char* member) {
    const auto it = object.find(member);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

int IntOf(const Json& object, const char* member) {
    const auto it = object.find(member);
    // Covers signed and unsigned integers; a number with a fraction part, even 3.0, is a float to
    // the parser and reads as 0.
    if (it == object.end() || !it->is_number_integer()) {
        return 0;
    }
    // A number beyond an int is no score of ours; read it as missing rather than wrap it.
    if (it->is_number_unsigned()) {
        // Read unsigned first, because a value above the signed 64-bit range would turn negative
        // if fetched as int64_t. So 3000000000 gives 0.
        const auto value = it->get<std::uint64_t>();
        return value <= INT32_MAX ? static_cast<int>(value) : 0;
    }
    const auto value = it->get<std::int64_t>();
    return value >= INT32_MIN && value <= INT32_MAX ? static_cast<int>(value) : 0;
}

// The objects of the "scores" array; nothing when the body is not an object.
std::optional<std::vector<Json>> Rows(const std::string& body) {
    // The false turns off exceptions: bad JSON comes back as a discarded value, tested next.
    const Json root = Json::parse(body, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        return std::nullopt;
    }
    std::vector<Json> rows;
    const auto scores = root.find("scores");
    // An object without a usable list is an empty answer, not a failed one.
    if (scores == root.end() || !scores->is_array()) {
        return rows;
    }
    for (const auto& row : *scores) {
        // A row that is no object keeps its place as an empty one, so its members all read as
        // defaults.
        rows.push_back(row.is_object() ? row : Json::object());
    }
    return rows;
}

template <class Row, class ToJson>
std::string WriteRows(const std::vector<Row>& rows, ToJson&& toJson) {
    // Made an array explicitly, since a default Json is null and an empty list would be written as
    // null instead of [].
    Json list = Json::array();
    for (const Row& row : rows) {
        list.push_back(toJson(row));
    }
    // Text that is not UTF-8 is written with replacement characters rather than refused.
    return Json{{"scores", list}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::optional<ScoreDataV2> ParseScoreDataV2(const std::string& body) {
    const auto rows = Rows(body);
    if (!rows) {
        return std::nullopt;
    }
    ScoreDataV2 data;
    for (const auto& row : *rows) {
        // Aggregate initialisation: the values must follow the order in which ScoreDataRowV2
        // declares its members.
        data.scores.push_back({TextOf(row, "name"), IntOf(row, "score"),
                               IntOf(row, "characterClass"), IntOf(row, "avatar"),
                               IntOf(row, "gloryLevel"), TextOf(row, "info"),
                               BoolOf(row, "verified")});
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
        data.scores.push_back({TextOf(row, "name"), IntOf(row, "score"), BoolOf(row, "verified")});
    }
    return data;
}

std::string WriteScoreDataV2(const ScoreDataV2& data) {
    return WriteRows(data.scores, [](const ScoreDataRowV2& row) {
        // The library keeps object members sorted by name, so the text starts with "avatar"
        // whatever the order here.
        return Json{{"name", row.name},
                    {"score", row.score},
                    {"characterClass", row.characterClass},
                    {"avatar", row.avatar},
                    {"gloryLevel", row.gloryLevel},
                    {"info", row.info},
                    {"verified", row.verified}};
    });
}

std::string WriteScoreData(const ScoreData& data) {
    return WriteRows(data.scores, [](const ScoreDataRow& row) {
        return Json{{"name", row.name}, {"score", row.score}, {"verified", row.verified}};
    });
}

}  // namespace vf::protocol
