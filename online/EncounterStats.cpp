/*
 * Gathers one statistics record per battle and sends it. BeginEncounter takes the starting values,
 * CardPlayed adds to the counts while the battle runs, and LogEncounterStats fills in the rest,
 * logs a summary and uploads. LogVictory reuses the same record for the won run. As all of them
 * write to one shared object, BeginEncounter has to run before each battle, or the old card counts
 * and starting health carry over.
 */
#include "online/EncounterStats.h"

#include <algorithm>

#include "content/Player.h"
#include "core/World.h"
#include "online/Config.h"
#include "online/Telemetry.h"
#include "run/GameManager.h"
#include "run/SaveGame.h"

namespace vf {

namespace {

int CurrentFloorIndex() {
    auto* manager = World::Current().Find<GameManager>();
    // Reads as floor 0 when there is no game manager or no current game state.
    return manager && manager->CurrentGameState ? manager->CurrentGameState->CurrentFloor : 0;
}

void Count(std::vector<std::pair<std::string, int>>& counts, const std::string& name) {
    // A linear search over a vector keeps the names in first-seen order, which a map would lose.
    // Plays of Sword, Shield, Sword give Sword 2, Shield 1.
    const auto it = std::find_if(counts.begin(), counts.end(),
                                 [&](const auto& entry) { return entry.first == name; });
    if (it == counts.end()) {
        counts.emplace_back(name, 1);
    } else {
        ++it->second;
    }
}

}  // namespace

EncounterStats& EncounterStats::Instance() {
    return World::Current().Instance<EncounterStats>();
}

void EncounterStats::BeginEncounter() {
    const Player& player = Player::GetInstance();
    maxHealth = player.maxHealth;
    startHealth = player.health;
    floorIdx = CurrentFloorIndex();
    // Cleared at the start and not after logging, so the counts of the last battle stay readable
    // until the next one.
    CardsPlayed.clear();
}

void EncounterStats::CardPlayed(const std::string& cardName) {
    Count(CardsPlayed, cardName);
}

std::string EncounterStats::CountedList(const std::vector<std::pair<std::string, int>>& counts) {
    std::string text;
    for (const auto& [name, count] : counts) {
        if (!text.empty()) {
            text += ", ";
        }
        text += name + " x" + std::to_string(count);
    }
    return text;
}

void EncounterStats::LogEncounterStats(const std::vector<std::string>& monsterNames, int turns) {
    const Player& player = Player::GetInstance();
    characterClass = player.characterClass;
    gloryLevel = GameManager::Run().currentGloryLevel;
    std::vector<std::pair<std::string, int>> monsters;
    for (const auto& name : monsterNames) {
        Count(monsters, name);
    }
    encounterStr = CountedList(monsters);
    endHealth = player.health;
    turnsThisEncounter = turns;
    cardsStr = CardsPlayed.empty() ? "n/a" : CountedList(CardsPlayed);
    // Written before Upload, so development builds still get this line in their log though they
    // send nothing.
    World::Current().GetEngine().GetLog().Info(
        "battle: " + encounterStr + "; health " + std::to_string(startHealth) + " -> " +
        std::to_string(endHealth) + "; turns " + std::to_string(turns) + "; cards " + cardsStr);
    Upload();
}

void EncounterStats::LogVictory() {
    const Player& player = Player::GetInstance();
    characterClass = player.characterClass;
    gloryLevel = GameManager::Run().currentGloryLevel;
    encounterStr = "victory";
    endHealth = player.health;
    turnsThisEncounter = 0;
    // Set directly because CardsPlayed still holds the last battle's counts here.
    cardsStr = "n/a";
    Upload();
}

void EncounterStats::Upload() {
    // Development builds would only skew the numbers.
    if (Config::IsDevelopmentEnvironment()) {
        return;
    }
    auto& engine = World::Current().GetEngine();
    // Started on the process host, unlike the log reports, which need a run controller. The record
    // must be completely filled before this point.
    engine.Routines().Start(engine.ProcessHost(), PostRunStats(*this));
}

}  // namespace vf
