#pragma once
#include <string>
#include <vector>

#include "server/Records.h"

namespace vf::server {

// The two forms of a high-score list: one class's table with every column, or the older list
// of every class with names and scores only.
enum class ScoreListForm { Full, NamesAndScores };

// The JSON body of a high-score list answer: {"scores": [rows...]}.
std::string ScoreListBody(const std::vector<ScoreRow>& rows, ScoreListForm form);

}  // namespace vf::server
