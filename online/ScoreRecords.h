#pragma once
#include "protocol/ScoreRecords.h"

namespace vf {

// The game reads the server's lists as the protocol defines them.
using protocol::ParseScoreData;
using protocol::ParseScoreDataV2;
using protocol::ScoreData;
using protocol::ScoreDataRow;
using protocol::ScoreDataRowV2;
using protocol::ScoreDataV2;

}  // namespace vf
