/*
 * Derives a daily run from nothing but its UTC date, so everyone who asks for the same date gets
 * the same seed and class. Dates are turned into day counts since 1970-01-01 and back with integer
 * arithmetic, and also have a text form and a packed number form. The text form feeds the seed, so
 * changing its layout or the hash would change every daily run.
 */
#include "protocol/DailyRun.h"

#include <charconv>

namespace vf::protocol {
namespace {

constexpr std::int64_t SecondsPerDay = 86400;
constexpr std::int32_t ClassCount = 8;

std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    }
    return hash;
}

std::uint64_t SplitMixFinal(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    // Division that rounds down, so times before 1970 land on the right day: second -1 gives day
    // -1, where plain division would give 0.
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : Days[month - 1];
}

bool IsDate(const DailyDate& d) {
    // The month is checked before DaysInMonth uses it as an array index. The year limit keeps the
    // text form at four digits.
    return d.year >= 1970 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= DaysInMonth(d.year, d.month);
}

// Digits only, exactly as many as the text holds.
std::optional<int> Digits(std::string_view text) {
    int value = 0;
    // Checked by hand because from_chars would accept a leading minus sign. An empty text passes
    // this loop and fails in from_chars.
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// The civil-calendar conversions below are the usual era-based ones (400-year eras of 146,097
// days, years counted from March so the leap day falls last).
std::int64_t DaysSinceEpoch(const DailyDate& date) {
    // January and February count to the year before. For 1970-01-01 this gives year 1969, era 4,
    // year 369 of the era and day 306 of the year; 4 * 146097 + 135080 - 719468 is 0.
    const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t m = date.month;
    const std::int64_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

DailyDate DailyDateAt(std::int64_t unixSeconds) {
    const std::int64_t z = FloorDiv(unixSeconds, SecondsPerDay) + 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days passed so far before dividing by 365; otherwise the last days of a
    // long era would run into the next year.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March as 0: day 306 of the year gives 10, which becomes January, and the
    // day works out as 306 - 306 + 1 = 1.
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)), static_cast<int>(month),
            static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1)};
}

std::int64_t SecondsUntilNextDay(std::int64_t unixSeconds) {
    // Between 1 and 86400: exactly at midnight the answer is a full day, never 0.
    return SecondsPerDay - (unixSeconds - FloorDiv(unixSeconds, SecondsPerDay) * SecondsPerDay);
}

DailyRun DailyRunFor(const DailyDate& date) {
    DailyRun run;
    // The shift clears the top bit, so the seed also fits a signed 64-bit integer.
    run.seed = SplitMixFinal(Fnv1a("vellumfall daily " + DailyDateText(date))) >> 1;
    const std::int64_t days = DaysSinceEpoch(date);
    // The classes take turns by day and repeat after eight: day 0 and day 8 both give 0. Rounding
    // down keeps the result from 0 to 7 for negative day counts too.
    run.characterClass = static_cast<std::int32_t>(days - FloorDiv(days, ClassCount) * ClassCount);
    run.gloryLevel = 0;
    return run;
}

std::string DailyDateText(const DailyDate& date) {
    char text[16];
    const auto put = [&](char* at, int value, int width) {
        // Fills from the right with leading zeros, so month 3 becomes "03"; digits beyond the
        // width are dropped.
        for (int i = width - 1; i >= 0; --i, value /= 10) {
            at[i] = static_cast<char>('0' + value % 10);
        }
    };
    put(text, date.year, 4);
    text[4] = '-';
    put(text + 5, date.month, 2);
    text[7] = '-';
    put(text + 8, date.day, 2);
    return std::string(text, 10);
}

std::optional<DailyDate> ParseDailyDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto year = Digits(text.substr(0, 4));
    const auto month = Digits(text.substr(5, 2));
    const auto day = Digits(text.substr(8, 2));
    if (!year || !month || !day) {
        return std::nullopt;
    }
    const DailyDate date{*year, *month, *day};
    return IsDate(date) ? std::optional(date) : std::nullopt;
}

std::int32_t DailyDateNumber(const DailyDate& date) {
    // A clock set to a year past 9999 (a driver's seed read as the clock can be) names no date.
    return IsDate(date) ? date.year * 10000 + date.month * 100 + date.day : 0;
}

std::optional<DailyDate> DailyDateFromNumber(std::int32_t number) {
    const DailyDate date{number / 10000, number / 100 % 100, number % 100};
    // The number is taken apart without checks and judged here: 20240230 names 30 February and
    // gives nothing, as does 0.
    return number > 0 && IsDate(date) ? std::optional(date) : std::nullopt;
}

}  // namespace vf::protocol
