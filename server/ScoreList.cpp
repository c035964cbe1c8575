/*
 * Turns score rows into JSON text, keeping their order; the form, chosen once for the whole list,
 * decides which fields a row gets.
 */
#include "server/ScoreList.h"

#include <nlohmann/json.hpp>

namespace vf::server {

namespace {

nlohmann::json RowJson(const ScoreRow& row, ScoreListForm form) {
    if (form == ScoreListForm::NamesAndScores) {
        return {{"name", row.name}, {"score", row.score}};
    }
    return {{"name", row.name},
            {"score", row.score},
            {"characterClass", row.characterClass},
            {"avatar", row.avatar},
            {"gloryLevel", row.gloryLevel},
            {"info", row.info}};
}

}  // namespace

std::string ScoreListBody(const std::vector<ScoreRow>& rows, ScoreListForm form) {
    // Starting from an explicit array makes an empty table come out as [] and not null.
    nlohmann::json list = nlohmann::json::array();
    for (const ScoreRow& row : rows) {
        list.push_back(RowJson(row, form));
    }
    return nlohmann::json{{"scores", list}}.dump();
}

}  // namespace vf::server
