#pragma once
#include <array>
#include <cstdint>

#include "protocol/RunRecord.h"

namespace vf::protocol {

// The score's factor at each glory level (Normal, One, Two, Final). Whole numbers, so the
// product is exact and needs no rounding.
inline constexpr std::array<std::int64_t, 4> kGloryMultipliers{1, 2, 3, 5};

// The final score of a run: gold, ten per floor, sixteen per battle won, 526 for a win or 26
// for a loss, times the glory level's multiplier (a level outside the table scores the raw
// sum). Wide enough for any numbers a record can hold; the game and the server both score
// with this one function.
std::int64_t RunScore(std::int64_t gold, std::int64_t floor, std::int64_t encounters, bool won,
                      std::int32_t gloryLevel);
// The score a record's own numbers give.
std::int64_t RunScore(const RunRecord& run);

}  // namespace vf::protocol
