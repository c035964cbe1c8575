/*
 * Judges a job in steps, each of which ends it with a reason on failure: decode the stored text
 * and the posted record, compare the header with the score's row and the daily date, play the
 * replay, and compare the resulting record field by field. Playing comes after the comparisons
 * that need only the header, so a mismatched replay is refused without being played. Nothing is
 * kept between calls, and the job is not changed.
 */
#include "server/verify/ReplayCheck.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/replay/ReplayPlayer.h"
#include "protocol/Base64.h"
#include "protocol/DailyRun.h"
#include "protocol/RunRecordXml.h"
#include "replay/ReplayCodec.h"

namespace vf::server {

namespace {

JobOutcome Refused(std::string reason) {
    return {false, std::move(reason)};
}

// Every field of a record as text, in the order of its XML form.
std::vector<std::pair<std::string, std::string>> Fields(const protocol::RunRecord& run) {
    std::vector<std::pair<std::string, std::string>> fields;
    protocol::ForEachRunField(run, [&](const char* name, const auto& value) {
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, std::string>) {
            fields.emplace_back(name, value);
        } else {
            fields.emplace_back(name, std::to_string(value));
        }
    });
    return fields;
}

// The first field in which the replayed record differs from the posted one; empty when none.
std::string FirstDifference(protocol::RunRecord replayed, const protocol::RunRecord& posted) {
    // The flag is made alike on both sides so that it cannot count as a difference; replayed is a
    // copy, so the caller's record keeps its own.
    replayed.wasUploaded = posted.wasUploaded;
    const auto mine = Fields(replayed);
    const auto theirs = Fields(posted);
    // Both lists come from the same field walk, so index i names the same field in both and one
    // bound serves for the two.
    for (std::size_t i = 0; i < mine.size(); ++i) {
        if (mine[i].second != theirs[i].second) {
            return "the replayed run's " + mine[i].first + " is " + mine[i].second +
                   ", the posted record's " + theirs[i].second;
        }
    }
    return {};
}

// Returns the reason for a refusal, or an empty string when the job has no daily date or the
// replay fits it.
std::string DailyMismatch(const replay::ReplayHeader& header, const std::string& daily) {
    if (daily.empty()) {
        return {};
    }
    const auto date = protocol::ParseDailyDate(daily);
    if (!date) {
        return "the daily date " + daily + " is no date";
    }
    const protocol::DailyRun run = protocol::DailyRunFor(*date);
    // The seed is worked out anew from the date, so a header that merely names the right day is
    // not enough.
    if (header.dailyDate != protocol::DailyDateNumber(*date) || header.seed != run.seed) {
        return "the replay is not the daily run of " + daily;
    }
    return {};
}

}  // namespace

JobOutcome CheckReplay(const VerifyJob& job) {
    const auto bytes = protocol::DecodeBase64(job.replay);
    if (!bytes) {
        return Refused("the stored replay is not Base64");
    }
    std::string error;
    const auto replay = replay::DecodeReplay(*bytes, &error);
    if (!replay) {
        return Refused("not a replay: " + error);
    }
    const auto posted = protocol::ReadExactRunRecord(job.row.info);
    if (!posted.record) {
        return Refused("the posted record does not read: " + posted.problem);
    }
    const replay::ReplayHeader& header = replay->header;
    if (static_cast<int>(header.characterClass) != job.row.characterClass ||
        header.avatar != job.row.avatar || static_cast<int>(header.glory) != job.row.gloryLevel) {
        return Refused("the replay is of another class, portrait or glory level than its score");
    }
    if (auto mismatch = DailyMismatch(header, job.daily); !mismatch.empty()) {
        return Refused(std::move(mismatch));
    }
    // The player gets the raw bytes; the replay decoded above serves only for its header.
    const auto verdict = replay::PlayReplayBytes(*bytes);
    if (!verdict.played) {
        return Refused("the replay does not hold: " + verdict.error);
    }
    if (!verdict.record) {
        return Refused("the replayed run left no record");
    }
    if (auto difference = FirstDifference(*verdict.record, *posted.record); !difference.empty()) {
        return Refused(std::move(difference));
    }
    return {true, {}};
}

}  // namespace vf::server
