// A high-score answer from the server, in both list forms the game reads.
#include <cstddef>
#include <cstdint>
#include <string>

#include "online/ScoreRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    vf::ParseScoreDataV2(body);
    vf::ParseScoreData(body);
    return 0;
}
