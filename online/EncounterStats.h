#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/CharacterClass.h"
#include "core/GloryLevel.h"

namespace vf {

// Counts what happens in each battle for the statistics line sent after it: who fought, the
// health before and after, the turns taken and the cards played.
class EncounterStats {
  public:
    // The recorder of the current world; it outlives scene changes.
    static EncounterStats& Instance();

    // A battle begins: health, maximum health and floor from the current run; no cards yet.
    void BeginEncounter();
    // One more play of a card, new names appended in first-play order.
    void CardPlayed(const std::string& cardName);
    // The battle ended: fills the line from the run and the monsters fought (names in the
    // order met, repeats included).
    void LogEncounterStats(const std::vector<std::string>& monsterNames, int turns);

    // "Rat x2, Crow x1": each distinct name once, in first-seen order, with its count.
    static std::string CountedList(const std::vector<std::pair<std::string, int>>& counts);

    std::vector<std::pair<std::string, int>> CardsPlayed;
    CharacterClass characterClass = CharacterClass::Crusader;
    GloryLevel gloryLevel = GloryLevel::Normal;
    std::string encounterStr;
    int startHealth = 0;
    int endHealth = 0;
    int maxHealth = 0;
    int floorIdx = 0;
    int turnsThisEncounter = 0;
    std::string cardsStr;
};

}  // namespace vf
