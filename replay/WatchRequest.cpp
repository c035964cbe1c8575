/*
 * Looks up the replay kept for a past run, sorts it into missing, unwatchable or ready, and gives
 * access to the current world's one WatchRequest.
 */
#include "replay/WatchRequest.h"

#include "core/Version.h"
#include "core/World.h"
#include "engine/store/core/FileStore.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayRecorder.h"

namespace vf::replay {

namespace {

// Far more than a whole run's replay takes.
constexpr std::uintmax_t LargestReplay = 4 * 1024 * 1024;

}  // namespace

// A missing file leaves found false; a failed check keeps it true and sets a problem. The bytes
// are filled only when all checks pass.
KeptReplay FindKeptReplay(const engine::FileStore& files, const PastRun& run) {
    KeptReplay kept;
    const std::string name = ReplayRecorder::HistoryName(run);
    if (!files.Exists(name)) {
        return kept;
    }
    kept.found = true;
    std::string error;
    auto bytes = files.Read(name, &error, LargestReplay);
    if (!bytes) {
        kept.problem = "This run's replay cannot be read.";
        return kept;
    }
    const auto replay = DecodeReplay(*bytes, &error);
    // A recording that decodes but has no end is refused too. The version comes later because it
    // is read from the decoded header.
    if (!replay || replay->Ending() == nullptr) {
        kept.problem = "This run's replay is damaged and cannot be watched.";
    } else if (replay->header.version != GameVersion) {
        kept.problem = "This run was recorded by " + replay->header.version +
                       " of the game and cannot be watched in " + std::string(GameVersion) + ".";
    } else {
        kept.bytes = std::move(*bytes);
    }
    return kept;
}

WatchRequest& WatchRequest::Current() {
    return World::Current().Instance<WatchRequest>();
}

}  // namespace vf::replay
