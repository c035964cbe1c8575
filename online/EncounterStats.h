#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/CharacterClass.h"
#include "core/GloryLevel.h"

namespace vf {

// Counts what happens in each battle for the statistics line sent after it: who fought, the
// health before and after, the turns taken and the cards played. Each line is sent to the
// score server.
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
    // The run was won: a line for the victory, keeping the last battle's health and floor.
    void LogVictory();

    // "Rat x2, Crow x1": each distinct name once, in first-seen order, with its count.
    static std::string CountedList(const std::vector<std::pair<std::string, int>>& counts);

    // Times each card was played this battle, in first-play order.
    std::vector<std::pair<std::string, int>> CardsPlayed;
    // The run's class and glory level when the line was filled.
    CharacterClass characterClass = CharacterClass::Crusader;
    GloryLevel gloryLevel = GloryLevel::Normal;
    // The monsters fought, as "Rat x2, Crow x1"; "victory" for the final encounter.
    std::string encounterStr;
    // The player's health when the battle began and when it ended, and the maximum.
    int startHealth = 0;
    int endHealth = 0;
    int maxHealth = 0;
    // The floor index the battle was fought on.
    int floorIdx = 0;
    // The battle's turn count.
    int turnsThisEncounter = 0;
    // The cards played, as "Sword x3, Shield x1"; "n/a" when none.
    std::string cardsStr;

  private:
    // Sends the line, except from a development build.
    void Upload();
};

}  // namespace vf
