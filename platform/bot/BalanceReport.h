#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/bot/RunRecord.h"

namespace vf::bot {

// What a set of runs says about the game's balance: the win rate of every class at every glory
// level with its 95 % interval, the floors and the creature groups that end runs, and the cards
// whose runs win more (or less) often than the rest.
class BalanceReport {
  public:
    // Runs that must have played a card before its win rate is listed.
    static constexpr int MinimumCardRuns = 10;
    // Rows of the lists of groups and cards.
    static constexpr std::size_t ListRows = 12;

    explicit BalanceReport(std::vector<RunRecord> records);

    // The report as Markdown, the figures beside the chart it names.
    std::string Markdown() const;
    // Writes balance.md, the charts' data and script, and draws balance.png with gnuplot; an
    // error text when the chart could not be drawn (the text is written all the same).
    std::string Write(const std::filesystem::path& folder) const;

    // A card's runs: how many played it and how many of those were won.
    struct CardRuns {
        std::string card;
        int runs = 0;
        int wins = 0;
    };
    // Cards played in at least MinimumCardRuns runs, the best winning first.
    std::vector<CardRuns> CardsByWinRate() const;
    // The creature groups that ended lost runs, most deadly first, with their counts.
    std::vector<std::pair<std::string, int>> DeadlyGroups() const;

  private:
    // The charts' data files, closed before gnuplot reads them.
    void WriteData(const std::filesystem::path& folder) const;

    std::vector<RunRecord> records_;
};

}  // namespace vf::bot
