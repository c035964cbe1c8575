#include "progress/Almanac.h"

#include <algorithm>
#include <sstream>

#include "core/World.h"
#include "progress/MenuPreferences.h"

namespace vf {

namespace {

engine::PreferenceStore& Store() {
    return World::Current().GetEngine().Preferences();
}

std::vector<std::string> ReadNames(const std::string& key) {
    std::vector<std::string> names;
    std::istringstream in(Store().GetString(key));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) {
            names.push_back(line);
        }
    }
    return names;
}

void AddNames(const std::string& key, const std::vector<std::string>& met) {
    auto names = ReadNames(key);
    const auto before = names.size();
    for (const auto& name : met) {
        // A name with a line break would split into two entries; such names are not the game's.
        if (!name.empty() && name.find('\n') == std::string::npos &&
            std::find(names.begin(), names.end(), name) == names.end()) {
            // The search covers names added in this same loop, so a deck of Axe, Axe, Bow adds Axe
            // once and Bow once.
            names.push_back(name);
        }
    }
    // Names are only appended, so an unchanged size means nothing new was met and the write can be
    // skipped.
    if (names.size() == before) {
        return;
    }
    std::string text;
    for (const auto& name : names) {
        text += name + "\n";
    }
    Store().SetString(key, text);
}

}  // namespace

void Almanac::MeetBattle(const std::vector<std::string>& foeNames,
                         const std::vector<std::string>& deckNames) {
    // One transaction for the battle, and none when it met nothing new.
    engine::PreferenceChanges together(Store());
    AddNames(menu_keys::MetMonsters(), foeNames);
    AddNames(menu_keys::MetCards(), deckNames);
}

std::vector<std::string> Almanac::MetCards() {
    return ReadNames(menu_keys::MetCards());
}

std::vector<std::string> Almanac::MetMonsters() {
    return ReadNames(menu_keys::MetMonsters());
}

}  // namespace vf
