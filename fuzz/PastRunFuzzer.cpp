// A past run's XML text, as the game reads its stored lists and a score's record, and as the
// score server reads the record a score is posted with. Whatever the server accepts, the game
// reads to the same record, and our writer's text of it is accepted again as the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "progress/PastRun.h"
#include "protocol/RunRecordXml.h"

namespace {

void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    vf::PastRun::DeserializeFromString(text);
    const auto game = vf::PastRun::DeserializeSingleRunFromString(text);
    const auto server = vf::protocol::ReadExactRunRecord(text);
    if (!server.record) {
        return 0;
    }
    Require(game.has_value() &&
            static_cast<const vf::protocol::RunRecord&>(*game) == *server.record);
    const auto again =
        vf::protocol::ReadExactRunRecord(vf::protocol::WriteRunRecord(*server.record));
    Require(again.record == server.record);
    return 0;
}
