// A past run's XML text, as the game reads its stored lists and a score's record, and as the
// score server reads the record a score is posted with.
#include <cstddef>
#include <cstdint>
#include <string>

#include "progress/PastRun.h"
#include "server/PastRunRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    vf::PastRun::DeserializeFromString(text);
    vf::PastRun::DeserializeSingleRunFromString(text);
    vf::server::PastRunRecord::Parse(text);
    return 0;
}
