/*
 * Turns a finished run into a stored record. RecordWonRun and RecordLostRun make an empty record,
 * DidWin or DidLose sets the outcome and has SetData copy the numbers from the live player,
 * tracker and run rules, and Save then stores it. The player and tracker must therefore still hold
 * the ended run at that moment.
 */
#include "progress/PastRun.h"

#include <algorithm>

#include "content/Player.h"
#include "core/RunRules.h"
#include "core/Tracker.h"
#include "core/World.h"
#include "protocol/RunScore.h"

namespace vf {

const std::array<std::string, 5> PastRun::deathWords = {"Perished", "Vanquished", "Terminated",
                                                        "Dismembered", "Withered"};
const std::array<std::string, 5> PastRun::deathAdjectives = {"brutally", "forcefully", "callously",
                                                             "inexorably", "heartlessly"};

void PastRun::DidWin(std::int32_t floorIndex) {
    // Set before SetData, which reads it for the encounter count and the score.
    didWin = true;
    deathText = SurvivedText;
    SetData(floorIndex);
}

void PastRun::DidLose(std::int32_t floorIndex) {
    didWin = false;
    SetData(floorIndex);
    // Two draws from the global generator per lost run, the word first. The text needs the floor
    // SetData has just filled in: index 4 reads "on floor 5".
    auto& random = World::Current().GetEngine().GlobalRandom();
    const auto& word = deathWords[static_cast<std::size_t>(random.Range(0, 5))];
    const auto& adjective = deathAdjectives[static_cast<std::size_t>(random.Range(0, 5))];
    deathText = word + " " + adjective + " on floor " + std::to_string(floor);
}

void PastRun::SetData(std::int32_t floorIndex) {
    Player& player = Player::GetInstance();
    const Tracker& tracker = Tracker::GetInstance();
    characterClass = static_cast<std::int32_t>(player.characterClass);
    avatar = player.characterAvatar;
    floor = floorIndex + 1;
    // A won run counts one encounter more than the tracker holds.
    encounters = tracker.Encounters + (didWin ? 1 : 0);
    gold = player.gold;
    xp = player.experience;
    level = player.level;
    tilesWalked = tracker.TilesWalked;
    gloryLevel = static_cast<std::int32_t>(RunRules::Run().currentGloryLevel);
    // Comes after the fields it is computed from; the player gets the same number on the next
    // line.
    score = Score(gold, floor, encounters, didWin, gloryLevel);
    player.score = score;
    wasUploaded = true;
    std::vector<std::string> names;
    for (const auto& card : player.deck.originalCards) {
        names.push_back(card->name);
    }
    cards = DeckSummary(std::move(names));
    altars = AltarSummary(player.worshippedAltarNames);
}

std::int32_t PastRun::Score(std::int32_t gold, std::int32_t floor, std::int32_t encounters,
                            bool won, std::int32_t gloryLevel) {
    const std::int64_t score = protocol::RunScore(gold, floor, encounters, won, gloryLevel);
    // The score is computed in 64 bits and pinned to the 32-bit range, so a huge one stays at the
    // limit instead of wrapping to a negative.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(score, INT32_MIN, INT32_MAX));
}

std::string PastRun::DeckSummary(std::vector<std::string> cardNames) {
    // Sorting puts equal names side by side, which the grouping below relies on: Bash, Axe, Bash
    // gives " - Axe" and " - Bash x 2", each on its own line.
    std::stable_sort(cardNames.begin(), cardNames.end());
    std::string summary;
    for (auto it = cardNames.begin(); it != cardNames.end();) {
        const auto end = std::find_if(it, cardNames.end(), [&](const auto& n) { return n != *it; });
        const auto count = end - it;
        summary += " - " + *it;
        if (count > 1) {
            summary += " x " + std::to_string(count);
        }
        summary += "\n";
        it = end;
    }
    return summary;
}

std::string PastRun::AltarSummary(const std::vector<std::string>& altarNames) {
    std::string summary = "\nAltars:";
    if (altarNames.empty()) {
        return summary + "\nNone!";
    }
    for (const auto& name : altarNames) {
        summary += "\n - " + name;
    }
    return summary;
}

PastRun PastRun::RecordWonRun(std::int32_t floorIndex) {
    Player::GetInstance().didWin = true;
    PastRun run;
    run.DidWin(floorIndex);
    run.Save();
    return run;
}

PastRun PastRun::RecordLostRun(std::int32_t floorIndex) {
    PastRun run;
    run.DidLose(floorIndex);
    run.Save();
    return run;
}

}  // namespace vf
