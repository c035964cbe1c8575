/*
 * Reads run records from XML and supplies the text of the latest one.
 */
#include "online/RunInfo.h"

#include "progress/PastRun.h"
#include "protocol/RunRecordXml.h"

namespace vf {

std::optional<RunInfo> ReadRunInfo(const std::string& xml) {
    const auto info = protocol::ReadRunRecord(xml);
    if (!info) {
        return std::nullopt;
    }
    // One value out of range rejects the whole record: class 8 gives nothing, however valid the
    // rest.
    const bool inRange = info->characterClass >= 0 && info->characterClass <= 7 &&
                         info->avatar >= 0 && info->avatar <= 1 && info->gloryLevel >= 0 &&
                         info->gloryLevel <= 3;
    return inRange ? info : std::nullopt;
}

std::string MostRecentRunSource::Read() const {
    // A given reader wins even when it returns empty text.
    if (read) {
        return read();
    }
    const auto& run = PastRun::MostRecent();
    return run ? PastRun::SerializeToString(*run) : std::string();
}

}  // namespace vf
