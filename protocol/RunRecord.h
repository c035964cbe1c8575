#pragma once
#include <cstdint>
#include <string>

namespace vf::protocol {

// The summary of a finished run as the game keeps it in its history and posts it with a score
// ("info"). Fields are in the order of the XML form.
struct RunRecord {
    bool didWin = false;
    std::int32_t characterClass = 0;
    std::int32_t avatar = 0;
    std::int32_t level = 0;
    // Floor index reached + 1.
    std::int32_t floor = 0;
    std::int32_t xp = 0;
    std::int32_t gold = 0;
    // Battles won, plus the final one for a won run.
    std::int32_t encounters = 0;
    std::int32_t tilesWalked = 0;
    std::int32_t score = 0;
    std::int32_t gloryLevel = 0;
    // One line per kind of card in the deck: " - name" and " x count" above one.
    std::string cards;
    // "\nAltars:" then "\n - name" per altar worshipped, or "\nNone!".
    std::string altars;
    std::string deathText;
    bool wasUploaded = false;

    bool operator==(const RunRecord&) const = default;
};

// Calls visit(elementName, field) for every field, in the order the XML form writes them.
template <class Record, class Visit>
void ForEachRunField(Record& run, Visit&& visit) {
    visit("didWin", run.didWin);
    visit("characterClass", run.characterClass);
    visit("avatar", run.avatar);
    visit("level", run.level);
    visit("floor", run.floor);
    visit("xp", run.xp);
    visit("gold", run.gold);
    visit("encounters", run.encounters);
    visit("tilesWalked", run.tilesWalked);
    visit("score", run.score);
    visit("gloryLevel", run.gloryLevel);
    visit("cards", run.cards);
    visit("altars", run.altars);
    visit("deathText", run.deathText);
    visit("wasUploaded", run.wasUploaded);
}

}  // namespace vf::protocol
