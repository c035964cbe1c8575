#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/bot/RunRecord.h"

namespace vf::bot {

// A run's record as one JSON line, and back.
nlohmann::json RecordJson(const RunRecord& record);
RunRecord RecordFromJson(const nlohmann::json& line);

// What many runs add up to: the win rate per class and glory level, the floors runs ended on,
// average battles, turns, gold and score, and the cards most played in won runs.
class Summary {
  public:
    // Cards the summary lists.
    static constexpr std::size_t TopCards = 15;

    void Add(const RunRecord& record);

    int Runs() const { return runs_; }
    // Runs won and played of a class at a glory level.
    std::pair<int, int> WinsOf(CharacterClass characterClass, GloryLevel glory) const;
    // How many runs ended on each floor (from 1), won runs on the floor they were won on.
    const std::map<int, int>& EndingFloors() const { return endingFloors_; }
    // Runs that broke a rule, gave up stuck or crashed.
    int Broken() const { return broken_; }
    int Stuck() const { return stuck_; }
    int Crashed() const { return crashed_; }
    nlohmann::json Json() const;
    std::string Text() const;
    // Player turns past which a battle counts as long: the bot gives such a battle up.
    static constexpr int LongBattleTurns = 100;

  private:
    std::vector<std::pair<std::string, int>> MostPlayed() const;

    int runs_ = 0;
    int broken_ = 0;
    int stuck_ = 0;
    int capped_ = 0;
    int longestBattle_ = 0;
    int longBattles_ = 0;
    int crashed_ = 0;
    double battles_ = 0;
    double turns_ = 0;
    double gold_ = 0;
    double score_ = 0;
    std::map<std::pair<int, int>, std::pair<int, int>> wins_;
    std::map<int, int> endingFloors_;
    std::map<std::string, int> playedInWins_;
};

// The glory level's name, as the arguments spell it.
std::string GloryText(GloryLevel glory);

}  // namespace vf::bot
