// A high-score answer from the server, in both list forms the game reads. Whatever the game
// reads, the server's writer writes back to the same rows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "protocol/ScoreRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const auto full = vf::protocol::ParseScoreDataV2(body);
    const auto older = vf::protocol::ParseScoreData(body);
    if (full && vf::protocol::ParseScoreDataV2(vf::protocol::WriteScoreDataV2(*full)) != full) {
        std::abort();
    }
    if (older && vf::protocol::ParseScoreData(vf::protocol::WriteScoreData(*older)) != older) {
        std::abort();
    }
    return 0;
}
