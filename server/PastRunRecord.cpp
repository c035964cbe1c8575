/*
 * Parses a past-run XML record and works out the score its numbers yield. Parse walks the root's
 * child elements and lets ReadField fill a fresh record, giving up at the first bad value.
 * ScoreOfRun computes from the other fields and does not read the record's own score, so the two
 * can be compared.
 */
#include "server/PastRunRecord.h"

#include <pugixml.hpp>

#include <array>
#include <charconv>
#include <cstring>

namespace vf::server {

namespace {

// Succeeds only when the whole text is one int: "", "12x", "+5" and numbers out of range all fail.
bool ReadInt(const char* text, int& out) {
    const char* end = text + std::strlen(text);
    const auto [at, error] = std::from_chars(text, end, out);
    return error == std::errc() && at == end && at != text;
}

bool ReadBool(const char* text, bool& out) {
    const std::string_view value(text);
    if (value == "true" || value == "1") {
        out = true;
        return true;
    }
    if (value == "false" || value == "0") {
        out = false;
        return true;
    }
    return false;
}

// Reads one child element into the record; unknown names are left alone.
bool ReadField(const pugi::xml_node& element, PastRunRecord& run) {
    struct IntField {
        const char* name;
        int PastRunRecord::*field;
    };
    static constexpr std::array<IntField, 7> kIntFields{{
        {"characterClass", &PastRunRecord::characterClass},
        {"avatar", &PastRunRecord::avatar},
        {"floor", &PastRunRecord::floor},
        {"gold", &PastRunRecord::gold},
        {"encounters", &PastRunRecord::encounters},
        {"score", &PastRunRecord::score},
        {"gloryLevel", &PastRunRecord::gloryLevel},
    }};
    const std::string_view name = element.name();
    // child_value gives "" for an empty element, so a known field that is present but empty
    // rejects the record, while an absent one keeps its default.
    const char* text = element.child_value();
    if (name == "didWin") {
        return ReadBool(text, run.didWin);
    }
    for (const auto& field : kIntFields) {
        if (name == field.name) {
            return ReadInt(text, run.*field.field);
        }
    }
    return true;
}

}  // namespace

std::optional<PastRunRecord> PastRunRecord::Parse(std::string_view xml) {
    pugi::xml_document document;
    // Trimming lets a padded " 12 " pass ReadInt, which accepts no spaces.
    const auto parsed = document.load_buffer(
        xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata, pugi::encoding_utf8);
    const pugi::xml_node root = document.document_element();
    if (!parsed || std::string_view(root.name()) != "PastRun") {
        return std::nullopt;
    }
    PastRunRecord run;
    for (const pugi::xml_node& element : root.children()) {
        if (element.type() == pugi::node_element && !ReadField(element, run)) {
            return std::nullopt;
        }
    }
    return run;
}

long long ScoreOfRun(const PastRunRecord& run) {
    // Glory multipliers by level; the product is whole, so no rounding is needed.
    static constexpr std::array<long long, 4> kGloryMultipliers{1, 2, 3, 5};
    // The long long operands widen the sum before it can overflow an int. For example, gold 120,
    // floor 5, encounters 8 and a win give 120 + 50 + 128 + 526 = 824, and glory level 2 makes
    // that 2472.
    const long long raw = static_cast<long long>(run.gold) + 10LL * run.floor +
                          16LL * run.encounters + (run.didWin ? 526 : 26);
    // An unknown level, such as -1 or 4, leaves the score unmultiplied and is not used as an
    // index.
    const bool knownGlory = run.gloryLevel >= 0 && run.gloryLevel <= 3;
    return knownGlory ? raw * kGloryMultipliers[static_cast<std::size_t>(run.gloryLevel)] : raw;
}

}  // namespace vf::server
