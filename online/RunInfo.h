#pragma once
#include <functional>
#include <optional>
#include <string>

#include "protocol/RunRecord.h"

namespace vf {

// What a high-score row's run record tells: the portrait and glory markers of its entry and the
// lines of its popup.
using RunInfo = protocol::RunRecord;

// The record from its XML text; nothing when the text is missing, not XML, not a run record,
// or holds a class, portrait or glory level out of range.
std::optional<RunInfo> ReadRunInfo(const std::string& xml);

// Where the record of the run that just ended comes from, as XML text (empty: none); the past
// runs' most recent record unless a reader is given.
struct MostRecentRunSource {
    std::function<std::string()> read;
    std::string Read() const;
};

}  // namespace vf
