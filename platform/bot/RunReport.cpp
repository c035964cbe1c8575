/*
 * Converts run records to JSON lines and back, and adds them up into a summary. RecordJson and
 * RecordFromJson are a pair: the pool's children write with one and the parent reads with the
 * other, so a new field has to go into both to reach the summary. Summary keeps running totals
 * that Add updates one record at a time; Json and Text work out averages and rates from them when
 * called and change nothing, so they can be called between two Adds.
 */
#include "platform/bot/RunReport.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "platform/headless/RunArguments.h"

namespace vf::bot {

using Json = nlohmann::json;

std::string GloryText(GloryLevel glory) {
    return GloryName(glory);
}

Json RecordJson(const RunRecord& record) {
    // The class and glory level are written as names, which ClassArgument and GloryArgument have
    // to accept when the line is read back.
    Json line = {{"seed", record.seed},
                 {"class", ClassName(record.characterClass)},
                 {"glory", GloryText(record.glory)},
                 {"outcome", record.outcome},
                 {"floor", record.floor},
                 {"battles", record.battles},
                 {"turns", record.turns},
                 {"longestBattle", record.longestBattle},
                 {"gold", record.gold},
                 {"score", record.score},
                 {"moves", record.moves},
                 {"continues", record.continues},
                 {"gameSeconds", record.gameSeconds},
                 {"cardsPlayed", record.cardsPlayed},
                 {"cappedDecisions", record.cappedDecisions},
                 {"endedBy", record.endedBy}};
    // The key is left out when no rule broke; its absence is how the reader knows there was no
    // failure.
    if (record.failure) {
        line["failure"] = {{"invariant", record.failure->invariant},
                           {"move", record.failure->move},
                           {"lastLines", record.failure->lastLines},
                           {"floorMap", record.failure->floorMap}};
    }
    return line;
}

RunRecord RecordFromJson(const Json& line) {
    RunRecord record;
    // The seed and the outcome are required, and at() throws without them. The counters further
    // down fall back to zero or empty when their key is missing.
    record.seed = line.at("seed").get<std::uint64_t>();
    record.characterClass = ClassArgument(line);
    record.glory = GloryArgument(line);
    record.outcome = line.at("outcome").get<std::string>();
    record.floor = line.value("floor", 0);
    record.endedBy = line.value("endedBy", "");
    record.battles = line.value("battles", 0);
    record.turns = line.value("turns", 0);
    record.longestBattle = line.value("longestBattle", 0);
    record.gold = line.value("gold", 0);
    record.score = line.value("score", 0);
    record.moves = line.value("moves", 0);
    record.continues = line.value("continues", 0);
    record.gameSeconds = line.value("gameSeconds", 0.0);
    record.cardsPlayed = line.value("cardsPlayed", std::map<std::string, int>{});
    record.cappedDecisions = line.value("cappedDecisions", 0);
    if (line.contains("failure")) {
        // The line is const, where operator[] may only be used with a key that exists; the
        // contains check ensures that.
        const auto& failure = line["failure"];
        record.failure = RunFailure{failure.value("invariant", ""), failure.value("move", 0),
                                    failure.value("lastLines", std::vector<std::string>{}),
                                    failure.value("floorMap", "")};
    }
    return record;
}

void Summary::Add(const RunRecord& record) {
    ++runs_;
    // The outcomes are compared as plain text, so these words must match what RunLoop and the
    // pool's CrashedRecord write. An outcome not named here still counts as a run played.
    broken_ += record.outcome == "broken" ? 1 : 0;
    stuck_ += record.outcome == "stuck" ? 1 : 0;
    crashed_ += record.outcome == "crashed" ? 1 : 0;
    // This adds up decisions, not runs: one run with 5 capped decisions adds 5.
    capped_ += record.cappedDecisions;
    longestBattle_ = std::max(longestBattle_, record.longestBattle);
    // Strictly more than the limit: a longest battle of 100 turns is not long, one of 101 is. A
    // run counts once however many long battles it had.
    longBattles_ += record.longestBattle > LongBattleTurns ? 1 : 0;
    battles_ += record.battles;
    turns_ += record.turns;
    gold_ += record.gold;
    score_ += record.score;
    const bool won = record.outcome == "won";
    // The first record of a class and glory level creates its entry as 0 and 0. The names refer to
    // the pair inside the map, so the increments below change the stored totals.
    auto& [wins, played] =
        wins_[{static_cast<int>(record.characterClass), static_cast<int>(record.glory)}];
    wins += won ? 1 : 0;
    ++played;
    // Floor 0 means the run has no known ending floor, as with a crashed run, so the floor counts
    // can add up to fewer than the runs.
    if (record.floor > 0) {
        ++endingFloors_[record.floor];
    }
    if (won) {
        for (const auto& [card, count] : record.cardsPlayed) {
            playedInWins_[card] += count;
        }
    }
}

std::pair<int, int> Summary::WinsOf(CharacterClass characterClass, GloryLevel glory) const {
    // Looked up with find because operator[] would insert an entry, which a const method can't do;
    // a pairing that was never played gives 0 and 0.
    const auto it = wins_.find({static_cast<int>(characterClass), static_cast<int>(glory)});
    return it == wins_.end() ? std::pair{0, 0} : it->second;
}

std::vector<std::pair<std::string, int>> Summary::MostPlayed() const {
    std::vector<std::pair<std::string, int>> cards(playedInWins_.begin(), playedInWins_.end());
    // The map hands the cards over sorted by name and the stable sort keeps that order among equal
    // counts, so ties come out the same each time and the cut below doesn't vary.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    if (cards.size() > TopCards) {
        cards.resize(TopCards);
    }
    return cards;
}

Json Summary::Json() const {
    // At least 1, so a summary without runs gives averages of 0 instead of dividing by zero.
    const double runs = std::max(runs_, 1);
    // Inside the members of Summary, Json names this method and hides the alias above, so the
    // library's type is written out in full.
    nlohmann::json winRates = nlohmann::json::array();
    for (const auto& [key, result] : wins_) {
        winRates.push_back(
            {{"class", ClassName(static_cast<CharacterClass>(key.first))},
             {"glory", GloryText(static_cast<GloryLevel>(key.second))},
             {"wins", result.first},
             {"runs", result.second},
             {"winRate", static_cast<double>(result.first) / std::max(result.second, 1)}});
    }
    nlohmann::json floors = nlohmann::json::object();
    for (const auto& [floor, count] : endingFloors_) {
        // JSON object keys are text, and the library sorts them as such: floor "10" comes before
        // floor "2".
        floors[std::to_string(floor)] = count;
    }
    nlohmann::json cards = nlohmann::json::array();
    for (const auto& [card, count] : MostPlayed()) {
        cards.push_back({{"card", card}, {"played", count}});
    }
    return {{"runs", runs_},
            {"broken", broken_},
            {"stuck", stuck_},
            {"crashed", crashed_},
            {"cappedDecisions", capped_},
            {"longestBattle", longestBattle_},
            {"runsWithLongBattles", longBattles_},
            {"winRates", winRates},
            {"endingFloors", floors},
            {"averageBattles", battles_ / runs},
            {"averageTurns", turns_ / runs},
            {"averageGold", gold_ / runs},
            {"averageScore", score_ / runs},
            {"mostPlayedInWins", cards}};
}

std::string Summary::Text() const {
    const double runs = std::max(runs_, 1);
    std::ostringstream out;
    // One decimal for the averages and rates below: 1 win in 3 runs prints as 33.3%.
    out << std::fixed << std::setprecision(1);
    out << runs_ << " runs: " << broken_ << " broke a rule, " << crashed_ << " crashed, " << stuck_
        << " stuck\n";
    out << "longest battle " << longestBattle_ << " turns; runs with a battle past "
        << LongBattleTurns << " turns: " << longBattles_ << "\n";
    if (capped_ > 0) {
        out << capped_
            << " search decisions cut short by the time cap (such runs may not replay)\n";
    }
    out << "win rate by class and glory level:\n";
    // Ordered by class and then by glory level, with a row for just those pairings that were
    // played. The width applies to the next item alone, so it is set again for each name.
    for (const auto& [key, result] : wins_) {
        out << "  " << std::setw(10) << ClassName(static_cast<CharacterClass>(key.first)) << " "
            << std::setw(6) << GloryText(static_cast<GloryLevel>(key.second)) << "  "
            << 100.0 * result.first / std::max(result.second, 1) << "% of " << result.second
            << "\n";
    }
    out << "runs ended on floor:";
    for (const auto& [floor, count] : endingFloors_) {
        out << " " << floor << ":" << count;
    }
    out << "\naverage battles " << battles_ / runs << ", turns " << turns_ / runs << ", gold "
        << gold_ / runs << ", score " << score_ / runs << "\n";
    out << "cards most played in won runs:";
    for (const auto& [card, count] : MostPlayed()) {
        out << " " << card << " (" << count << ")";
    }
    out << "\n";
    return out.str();
}

}  // namespace vf::bot
