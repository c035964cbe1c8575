#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vf::protocol {

// A day of the proleptic Gregorian calendar, as UTC counts it.
struct DailyDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    bool operator==(const DailyDate&) const = default;
};

// The run everyone plays on one date: the same seed, class and glory level on every device, so
// the server can tell a daily score's seed from its date alone.
struct DailyRun {
    std::uint64_t seed = 0;
    std::int32_t characterClass = 0;
    std::int32_t gloryLevel = 0;
    bool operator==(const DailyRun&) const = default;
};

// The daily run of a date. The seed is the SplitMix64 finaliser of the 64-bit FNV-1a hash of the
// text "vellumfall daily " + YYYY-MM-DD, its top bit cleared (so it also reads as a non-negative
// signed number); the class goes round all eight, Crusader on 1970-01-01, one further each day
// (days since then modulo 8); the glory level is Normal. It must never change: a recorded daily
// run is checked against it.
DailyRun DailyRunFor(const DailyDate& date);

// The UTC date at this instant (seconds since 1970-01-01 00:00 UTC; negative ones count back).
DailyDate DailyDateAt(std::int64_t unixSeconds);
// Seconds from this instant until the next UTC midnight (1 to 86,400).
std::int64_t SecondsUntilNextDay(std::int64_t unixSeconds);

// Days from 1970-01-01 to the date (negative before it).
std::int64_t DaysSinceEpoch(const DailyDate& date);

// "YYYY-MM-DD", as a daily score names its date.
std::string DailyDateText(const DailyDate& date);
// The date a "YYYY-MM-DD" text names (years 1970 to 9999); nothing for any other text or a day
// the month does not have.
std::optional<DailyDate> ParseDailyDate(std::string_view text);

// YYYYMMDD as one number, as the replay's header keeps it; 0 for a date outside 1970 to 9999.
std::int32_t DailyDateNumber(const DailyDate& date);
// The date a YYYYMMDD number names; nothing for 0 or any number that is no date.
std::optional<DailyDate> DailyDateFromNumber(std::int32_t number);

}  // namespace vf::protocol
