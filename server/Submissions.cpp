#include "server/Submissions.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "protocol/Base64.h"
#include "protocol/CleanText.h"
#include "protocol/DailyRun.h"
#include "protocol/RunRecordXml.h"
#include "protocol/RunScore.h"

namespace vf::server {

namespace {

// Field bounds. Generous for anything the game can send, small enough that no request costs
// much to check and store.
constexpr std::size_t kMaxTypedName = 64;
constexpr std::size_t kMaxStoredName = 32;
constexpr std::size_t kMaxIdentifier = 8;
constexpr std::size_t kMaxVersion = 16;
constexpr std::size_t kMaxRunRecord = 16 * 1024;
// The Base64 text of the longest replay taken, and the length of "YYYY-MM-DD".
constexpr std::size_t kMaxReplayText = (kMaxReplayBytes + 2) / 3 * 4;
constexpr std::size_t kDailyDateText = 10;
constexpr std::size_t kMaxLogPayload = 16 * 1024;
constexpr std::size_t kMaxCondition = 4 * 1024;
constexpr std::size_t kMaxStackTrace = 12 * 1024;
constexpr std::size_t kMaxDeviceModel = 128;
constexpr std::size_t kMaxEncounter = 1024;
constexpr std::size_t kMaxCardsPlayed = 4 * 1024;
constexpr int kLastClass = 7;
constexpr int kLastGlory = 3;
constexpr int kLastFloor = 10;
constexpr int kMaxScore = 100'000'000;
constexpr int kMaxGold = 10'000'000;
constexpr int kMaxEncounters = 10'000;
constexpr int kMaxHealth = 1'000'000;
constexpr int kMaxTurns = 1'000'000;
constexpr std::array<std::string_view, 4> kDeviceTypes{"Unknown", "Handheld", "Console", "Desktop"};
// Eleven characters hold every int with its sign.
constexpr std::size_t kMaxInteger = 11;

// Every field of each form with its bound, for the longest body a form can have.
struct FieldBound {
    std::string_view name;
    std::size_t maxBytes;
};
constexpr FieldBound kScoreFields[] = {
    {"name", kMaxTypedName},   {"score", kMaxInteger},      {"characterClass", kMaxInteger},
    {"avatar", kMaxInteger},   {"gloryLevel", kMaxInteger}, {"deviceID", kMaxIdentifier},
    {"runID", kMaxIdentifier}, {"info", kMaxRunRecord},     {"replay", kMaxReplayText},
    {"daily", kDailyDateText}};
constexpr FieldBound kLogFields[] = {
    {"deviceID", kMaxIdentifier}, {"version", kMaxVersion}, {"payload", kMaxLogPayload}};
constexpr FieldBound kRunStatsFields[] = {
    {"runID", kMaxIdentifier},    {"deviceID", kMaxIdentifier},
    {"version", kMaxVersion},     {"characterClass", kMaxInteger},
    {"gloryLevel", kMaxInteger},  {"encounter", kMaxEncounter},
    {"startHealth", kMaxInteger}, {"endHealth", kMaxInteger},
    {"maxHealth", kMaxInteger},   {"floorIdx", kMaxInteger},
    {"turnsTaken", kMaxInteger},  {"cardsPlayed", kMaxCardsPlayed}};

// A form with every field at its bound, each byte escaped as "%XX", with its "=" and "&".
template <std::size_t N>
constexpr std::size_t EncodedBytes(const FieldBound (&fields)[N]) {
    std::size_t bytes = 0;
    for (const FieldBound& field : fields) {
        bytes += field.name.size() + 2 + 3 * field.maxBytes;
    }
    return bytes;
}

// Compares plain ASCII ranges, so no locale plays a part and every byte of a multi-byte UTF-8
// character fails.
bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
           c == '-';
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A run identifier may be empty in battle statistics (a run with none); a score needs one, since
// it is what makes a resent score the same score.
const std::string& Identifier(const FormFields& form, const std::string& name, bool mayBeEmpty) {
    const std::string& value = form.Text(name, kMaxIdentifier);
    if (!(mayBeEmpty ? IsRunId(value) : IsDeviceId(value))) {
        throw RequestRefused(400, "field " + name + " is not an identifier");
    }
    return value;
}

const std::string& Version(const FormFields& form) {
    const std::string& value = form.Text("version", kMaxVersion);
    // A version is made of letters, digits, hyphens and dots: "1.4-b" passes, "1.4 b" does not.
    // all_of is true for an empty string, hence the separate test for empty.
    const bool plain = std::all_of(value.begin(), value.end(), [](char c) {
        return (IsNameCharacter(c) && c != ' ') || c == '.';
    });
    if (value.empty() || !plain) {
        throw RequestRefused(400, "field version is not a version");
    }
    return value;
}

// The run record must be exactly one the game writes, belong to the submitted class, avatar and
// glory level, and yield the submitted score by the game's own formula. What is kept is our own
// writing of the record, never the text as it came.
void CheckRunRecord(ScoreRow& row) {
    const auto exact = protocol::ReadExactRunRecord(row.info);
    if (!exact.record) {
        throw RequestRefused(400, "field info is not a past-run record: " + exact.problem);
    }
    const protocol::RunRecord* run = &*exact.record;
    const bool inRange = run->floor >= 1 && run->floor <= kLastFloor && run->gold >= 0 &&
                         run->gold <= kMaxGold && run->encounters >= 0 &&
                         run->encounters <= kMaxEncounters;
    if (!inRange) {
        throw RequestRefused(400, "the past-run record holds impossible numbers");
    }
    const bool sameRun = run->characterClass == row.characterClass && run->avatar == row.avatar &&
                         run->gloryLevel == row.gloryLevel;
    if (!sameRun) {
        throw RequestRefused(400, "the past-run record is of another class, avatar or glory");
    }
    if (run->score != row.score || protocol::RunScore(*run) != row.score) {
        throw RequestRefused(400, "the score does not match its past-run record");
    }
    row.info = protocol::WriteRunRecord(*run);
}

// One text member of the log payload: absent reads as empty, anything but bounded clean text
// is refused.
std::string PayloadText(const nlohmann::json& payload, const char* member, std::size_t maxBytes) {
    const auto found = payload.find(member);
    if (found == payload.end()) {
        return {};
    }
    if (!found->is_string()) {
        throw RequestRefused(400, std::string("payload member ") + member + " is not text");
    }
    const auto& text = found->get_ref<const std::string&>();
    if (text.size() > maxBytes) {
        throw RequestRefused(413, std::string("payload member ") + member + " is too long");
    }
    if (!protocol::IsCleanUtf8(text)) {
        throw RequestRefused(400, std::string("payload member ") + member + " is not clean");
    }
    return text;
}

}  // namespace

std::size_t MaxFormBytes() {
    return std::max(
        {EncodedBytes(kScoreFields), EncodedBytes(kLogFields), EncodedBytes(kRunStatsFields)});
}

std::string CleanName(std::string_view typed) {
    // The filter below would strip the parentheses and leave "anon", so the exact text is matched
    // first.
    if (typed == kAnonymousName) {
        return std::string(kAnonymousName);
    }
    std::string name;
    std::copy_if(typed.begin(), typed.end(), std::back_inserter(name), IsNameCharacter);
    if (name.empty()) {
        return std::string(kAnonymousName);
    }
    // What is left is one byte per character, so the cut cannot split one. Spaces are kept, so a
    // name of spaces alone is stored as typed.
    return name.substr(0, kMaxStoredName);
}

bool IsDeviceId(std::string_view text) {
    return text.size() == kMaxIdentifier && std::all_of(text.begin(), text.end(), IsHexDigit);
}

bool IsRunId(std::string_view text) {
    return text.empty() || IsDeviceId(text);
}

ScoreSubmission ReadScoreSubmission(const FormFields& form) {
    ScoreSubmission submission;
    ScoreRow& row = submission.row;
    row.name = CleanName(form.Text("name", kMaxTypedName));
    row.score = form.Integer("score", 0, kMaxScore);
    row.characterClass = form.Integer("characterClass", 0, kLastClass);
    row.avatar = form.Integer("avatar", 0, 1);
    row.gloryLevel = form.Integer("gloryLevel", 0, kLastGlory);
    submission.deviceId = Identifier(form, "deviceID", false);
    submission.runId = Identifier(form, "runID", false);
    row.info = form.Text("info", kMaxRunRecord);
    CheckRunRecord(row);
    // A newer game adds its replay, and the date of a daily run; the older form has neither.
    if (const std::string* replay = form.OptionalText("replay", kMaxReplayText)) {
        const auto bytes = protocol::DecodeBase64(*replay);
        if (!bytes) {
            throw RequestRefused(400, "field replay is not Base64");
        }
        if (bytes->size() > kMaxReplayBytes) {
            throw RequestRefused(
                413, "the replay is longer than " + std::to_string(kMaxReplayBytes) + " bytes");
        }
        submission.replay = *replay;
    }
    if (const std::string* daily = form.OptionalText("daily", kDailyDateText)) {
        if (!protocol::ParseDailyDate(*daily)) {
            throw RequestRefused(400, "field daily is not a date (YYYY-MM-DD)");
        }
        if (submission.replay.empty()) {
            throw RequestRefused(400, "a daily run's score needs its replay");
        }
        submission.daily = *daily;
    }
    return submission;
}

LogReport ReadLogReport(const FormFields& form) {
    LogReport report;
    report.deviceId = Identifier(form, "deviceID", false);
    report.version = Version(form);
    // The final false turns parse exceptions off: malformed text gives a discarded value, which is
    // no object, so the test below refuses it together with valid JSON such as a list.
    const auto payload =
        nlohmann::json::parse(form.Text("payload", kMaxLogPayload), nullptr, false);
    if (!payload.is_object()) {
        throw RequestRefused(400, "field payload is not a JSON object");
    }
    report.condition = PayloadText(payload, "condition", kMaxCondition);
    report.stackTrace = PayloadText(payload, "stackTrace", kMaxStackTrace);
    report.deviceModel = PayloadText(payload, "deviceModel", kMaxDeviceModel);
    report.deviceType = PayloadText(payload, "deviceType", kMaxDeviceModel);
    // A missing or empty type becomes "Unknown", which is in kDeviceTypes and so passes the exact,
    // case-sensitive search below.
    if (report.deviceType.empty()) {
        report.deviceType = "Unknown";
    }
    if (std::find(kDeviceTypes.begin(), kDeviceTypes.end(), report.deviceType) ==
        kDeviceTypes.end()) {
        throw RequestRefused(400, "payload member deviceType is not a device kind");
    }
    return report;
}

RunStats ReadRunStats(const FormFields& form) {
    RunStats stats;
    stats.runId = Identifier(form, "runID", true);
    stats.deviceId = Identifier(form, "deviceID", false);
    stats.version = Version(form);
    stats.characterClass = form.Integer("characterClass", 0, kLastClass);
    stats.gloryLevel = form.Integer("gloryLevel", 0, kLastGlory);
    stats.encounter = form.Text("encounter", kMaxEncounter);
    // Health at either end of a battle may be below zero; the maximum may not.
    stats.startHealth = form.Integer("startHealth", -kMaxHealth, kMaxHealth);
    stats.endHealth = form.Integer("endHealth", -kMaxHealth, kMaxHealth);
    stats.maxHealth = form.Integer("maxHealth", 0, kMaxHealth);
    stats.floorIdx = form.Integer("floorIdx", 0, kLastFloor - 1);
    stats.turnsTaken = form.Integer("turnsTaken", 0, kMaxTurns);
    stats.cardsPlayed = form.Text("cardsPlayed", kMaxCardsPlayed);
    return stats;
}

}  // namespace vf::server
