/*
 * Keeps unsent scores as one JSON text in the stored preferences. Each change reads the whole list
 * through Pending, edits that copy and writes it back through Store, so no list is cached between
 * calls. The unannounced and sending flags live only in memory.
 */
#include "online/ScoreOutbox.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/StoredPreferences.h"
#include "core/World.h"

namespace vf {

ScoreOutbox& ScoreOutbox::Current() {
    return World::Current().Instance<ScoreOutbox>();
}

bool ScoreOutbox::WorthRetrying(const engine::HttpResponse& response) {
    constexpr long TooManyRequests = 429;
    constexpr long RequestTimeout = 408;
    // A 503, 429 or 408 is worth another try; a 400 is not.
    return response.networkError || response.status >= 500 || response.status == TooManyRequests ||
           response.status == RequestTimeout;
}

std::vector<ScoreOutbox::Entry> ScoreOutbox::Pending() const {
    const std::string text = StoredPreferences::Current().PendingScores();
    std::vector<Entry> entries;
    if (text.empty()) {
        return entries;
    }
    try {
        for (const auto& item : nlohmann::json::parse(text)) {
            Entry entry;
            entry.signedValue = item.at("signed").get<std::string>();
            for (const auto& field : item.at("form")) {
                entry.form.emplace_back(field.at(0).get<std::string>(),
                                        field.at(1).get<std::string>());
            }
            entries.push_back(std::move(entry));
        }
    } catch (const nlohmann::json::exception& e) {
        World::Current().GetEngine().GetLog().Error(
            "The scores kept for sending later could not be read and are dropped: " +
            std::string(e.what()));
        // One malformed item drops the whole list, entries already read included. The stored text
        // itself stays until the next Store.
        return {};
    }
    return entries;
}

void ScoreOutbox::Keep(const Entry& entry) {
    auto entries = Pending();
    entries.push_back(entry);
    Store(entries);
    unannounced_ = true;
}

void ScoreOutbox::Forget(const Entry& entry) {
    auto entries = Pending();
    if (const auto it = std::find(entries.begin(), entries.end(), entry); it != entries.end()) {
        entries.erase(it);
        Store(entries);
    }
}

bool ScoreOutbox::TakeUnannounced() {
    // Reading clears the flag, so two Keeps before one call still give a single true.
    return std::exchange(unannounced_, false);
}

void ScoreOutbox::Store(const std::vector<Entry>& entries) {
    if (entries.empty()) {
        // An empty list is stored as empty text, on which Pending returns early without parsing.
        StoredPreferences::Current().SetPendingScores("");
        return;
    }
    nlohmann::json list = nlohmann::json::array();
    for (const auto& entry : entries) {
        nlohmann::json form = nlohmann::json::array();
        for (const auto& [key, value] : entry.form) {
            // Each field becomes a two-element array such as ["score","120"], which keeps the
            // form's order.
            form.push_back({key, value});
        }
        list.push_back({{"form", form}, {"signed", entry.signedValue}});
    }
    // Invalid UTF-8 is replaced here; the default handler would throw.
    StoredPreferences::Current().SetPendingScores(
        list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace vf
