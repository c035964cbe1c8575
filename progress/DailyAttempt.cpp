/*
 * Ties the daily attempt to a stored UTC date number and a stored run identifier. The date is
 * fixed at construction, so an object kept past midnight still speaks of the day it was made.
 * Spend stores the date and MarkRun the identifier; DailyDateOf needs both to recognise a run.
 */
#include "progress/DailyAttempt.h"

namespace vf {

namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    // Rounds down, not toward zero: -1 ms belongs to second -1, the day before 1970.
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

}  // namespace

DailyAttempt::DailyAttempt(StoredPreferences stored, std::int64_t unixMillis)
    : stored_(stored),
      unixSeconds_(FloorDiv(unixMillis, 1000)),
      today_(protocol::DailyDateAt(unixSeconds_)) {}

bool DailyAttempt::Spent() const {
    return stored_.DailyDatePlayed() == protocol::DailyDateNumber(today_);
}

bool DailyAttempt::Spend() {
    if (Spent()) {
        return false;
    }
    stored_.SetDailyDatePlayed(protocol::DailyDateNumber(today_));
    return true;
}

std::string DailyAttempt::DailyDateOf(const StoredPreferences& stored, const std::string& runId) {
    // An empty identifier would otherwise match an empty stored one.
    if (runId.empty() || stored.DailyRunId() != runId) {
        return "";
    }
    const auto date = protocol::DailyDateFromNumber(stored.DailyDatePlayed());
    return date ? protocol::DailyDateText(*date) : "";
}

void DailyAttempt::MarkRun(StoredPreferences stored, const std::string& runId) {
    stored.SetDailyRunId(runId);
}

std::string DailyAttempt::WaitText(std::int64_t seconds) {
    const std::int64_t minutes = seconds / 60;
    if (minutes < 1) {
        return "less than a minute";
    }
    const std::string rest = std::to_string(minutes % 60) + " min";
    return minutes < 60 ? rest : std::to_string(minutes / 60) + " h " + rest;
}

}  // namespace vf
