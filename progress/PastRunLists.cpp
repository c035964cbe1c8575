#include <algorithm>

#include "core/StoredPreferences.h"
#include "core/World.h"
#include "progress/PastRun.h"

namespace vf {

namespace {

engine::PreferenceStore& Store() {
    return World::Current().GetEngine().Preferences();
}

// The most recent record of this world's process.
struct MostRecentRun {
    std::optional<PastRun> run;
};

// Where an unreadable list stored under a key is kept: the first free numbered key beside it.
std::string SetAsideKey(const std::string& key, int number) {
    return key + ".unreadable." + std::to_string(number);
}

// An unreadable list is never overwritten: its text moves to a key of its own, and a new list
// starts under the old key.
void SetAside(const std::string& key, const std::string& text) {
    int number = 1;
    while (Store().HasKey(SetAsideKey(key, number))) {
        ++number;
    }
    const auto kept = SetAsideKey(key, number);
    Store().SetString(kept, text);
    Store().DeleteKey(key);
    World::Current().GetEngine().GetLog().Error("The past runs stored under \"" + key +
                                                "\" could not be read; they are kept under \"" +
                                                kept + "\" and a new list is started.");
}

std::vector<PastRun> LoadAll(const std::string& key) {
    const auto text = Store().GetString(key);
    if (text.empty()) {
        return {};
    }
    if (auto runs = PastRun::DeserializeFromString(text)) {
        return std::move(*runs);
    }
    SetAside(key, text);
    return {};
}

void StoreAll(const std::string& key, const std::vector<PastRun>& runs) {
    Store().SetString(key, PastRun::SerializeToString(runs));
}

}  // namespace

const std::optional<PastRun>& PastRun::MostRecent() {
    return World::Current().Instance<MostRecentRun>().run;
}

std::vector<PastRun> PastRun::LoadAllByDate() {
    return LoadAll(ByDateKey);
}

std::vector<PastRun> PastRun::LoadAllByScore() {
    auto runs = LoadAll(ByScoreKey);
    if (runs.empty()) {
        // Runs written before the list by score existed.
        runs = LoadAllByDate();
        SortByScore(runs);
    }
    return runs;
}

bool PastRun::OlderRunsUnreadable() {
    return Store().HasKey(SetAsideKey(ByDateKey, 1)) || Store().HasKey(SetAsideKey(ByScoreKey, 1));
}

void PastRun::Save() const {
    auto stored = StoredPreferences::Current();
    // Both lists and the mark of the run go in together, or none of them.
    engine::PreferenceChanges together(Store());
    auto byScore = LoadAllByScore();
    byScore.push_back(*this);
    SortByScore(byScore);
    StoreAll(ByScoreKey, trimToMaxEntries(std::move(byScore)));

    auto byDate = LoadAllByDate();
    byDate.insert(byDate.begin(), *this);
    StoreAll(ByDateKey, trimToMaxEntries(std::move(byDate)));
    stored.SetRunRecorded();
    World::Current().Instance<MostRecentRun>().run = *this;
}

std::vector<PastRun> PastRun::trimToMaxEntries(std::vector<PastRun> runs) {
    if (runs.size() > MaxPastRuns) {
        runs.resize(MaxPastRuns);
    }
    return runs;
}

void PastRun::SortByScore(std::vector<PastRun>& runs) {
    std::stable_sort(runs.begin(), runs.end(),
                     [](const PastRun& a, const PastRun& b) { return a.score > b.score; });
}

}  // namespace vf
