/*
 * Checks a posted daily score against the run its date stands for, and throws RequestRefused at
 * the first mismatch. The cheap date checks come first, so a replay is decoded only for a date
 * inside the window. The run is then worked out from the date and compared with both the replay's
 * header and the posted row, since the two are sent separately and could disagree.
 */
#include "server/DailyCheck.h"

#include <cmath>

#include "protocol/Base64.h"
#include "protocol/DailyRun.h"
#include "replay/ReplayCodec.h"
#include "server/FormFields.h"

namespace vf::server {

void CheckDailyRun(const ScoreSubmission& submission, double now) {
    if (submission.daily.empty()) {
        return;
    }
    const auto date = protocol::ParseDailyDate(submission.daily);
    if (!date) {
        throw RequestRefused(400, "field daily is not a date (YYYY-MM-DD)");
    }
    const std::int64_t day = protocol::DaysSinceEpoch(*date);
    const std::int64_t today =
        protocol::DaysSinceEpoch(protocol::DailyDateAt(static_cast<std::int64_t>(std::floor(now))));
    // Both limits are inclusive: with today at day 20000, days 19993 to 20001 pass.
    if (day > today + kDailyDaysAhead) {
        throw RequestRefused(400, "the daily run of " + submission.daily + " is yet to come");
    }
    if (day < today - kDailyDaysBehind) {
        throw RequestRefused(400, "the daily run of " + submission.daily + " is too old to post");
    }
    const auto bytes = protocol::DecodeBase64(submission.replay);
    std::string error;
    // Only valid Base64 reaches DecodeReplay; a failure of either step leaves replay empty.
    const auto replay = bytes ? replay::DecodeReplay(*bytes, &error) : std::nullopt;
    if (!replay) {
        throw RequestRefused(400, "the daily run's replay is not a replay: " + error);
    }
    const protocol::DailyRun daily = protocol::DailyRunFor(*date);
    const replay::ReplayHeader& header = replay->header;
    const bool sameRun = header.dailyDate == protocol::DailyDateNumber(*date) &&
                         header.seed == daily.seed &&
                         static_cast<std::int32_t>(header.characterClass) == daily.characterClass &&
                         static_cast<std::int32_t>(header.glory) == daily.gloryLevel &&
                         submission.row.characterClass == daily.characterClass &&
                         submission.row.gloryLevel == daily.gloryLevel;
    if (!sameRun) {
        throw RequestRefused(400, "the replay is not the daily run of " + submission.daily);
    }
}

}  // namespace vf::server
