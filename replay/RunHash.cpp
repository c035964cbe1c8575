#include "replay/RunHash.h"

#include "format/NrbfWriter.h"
#include "run/save/SaveGraphWriter.h"

namespace vf::replay {

std::uint64_t HashRun(const SaveGame& run) {
    const auto bytes = format::NrbfWriter::Write(save::SaveGraphWriter::Write(run));
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const std::uint8_t b : bytes) {
        hash = (hash ^ b) * 0x100000001b3ULL;
    }
    return hash;
}

}  // namespace vf::replay
