/*
 * Turns a list of run records into a Markdown report, gnuplot data files and a chart image. Write
 * drives it: the text first, then the data, then the script, and gnuplot last, because the script
 * reads the data files. The text and the charts share the card and group rankings but count
 * classes and floors separately, so a change to that counting must be made in both Markdown and
 * WriteData. The records are never changed after construction.
 */
#include "platform/bot/BalanceReport.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>

#include "platform/bot/Chart.h"
#include "platform/bot/PairedComparison.h"
#include "platform/bot/RunReport.h"

namespace vf::bot {

namespace {

constexpr const char* Script = "balance.gp";

// An outcome other than "won" or "died" still counts as a run in the win rates, but not as a lost
// run.
bool Won(const RunRecord& record) {
    return record.outcome == "won";
}

// Takes a fraction, not a percentage: 0.075 gives "7.5%".
std::string Percent(double rate) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", 100 * rate);
    return text;
}

// "3 of 40, 7.5% (2.6%-19.9%)"
std::string RateText(const Proportion& wins) {
    const auto [low, high] = wins.Interval95();
    return std::to_string(wins.successes) + " of " + std::to_string(wins.trials) + ", " +
           Percent(wins.Rate()) + " (" + Percent(low) + "-" + Percent(high) + ")";
}

// Gnuplot reads a name with blanks only in quotes.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        // A double quote inside the name would end the quoted string early, so it becomes a single
        // quote.
        quoted += c == '"' ? '\'' : c;
    }
    return quoted + "\"";
}

std::string BalanceScript() {
    // File names are relative, so gnuplot has to run in the report's folder. Column 0 is gnuplot's
    // row number, which places the bars side by side; column 1 labels them, column 2 is the
    // height, and columns 3 and 4 are the ends of the error bars. The floor chart's fixed x range
    // is undone by "set autoscale x", or the later charts would be cut to it.
    return R"(set terminal pngcairo size 1400,900
set output 'balance.png'
set multiplot layout 2,2
set style fill solid 0.8 border -1
set boxwidth 0.7
unset key
set title 'Win rate by class, all glory levels (95% interval)'
set ylabel 'win rate (%)'
set yrange [0:*]
set xtics rotate by -30
plot 'balance-classes.dat' using 0:2:xtic(1) with boxes, \
     '' using 0:2:3:4 with yerrorbars lc rgb 'black' pt 0
set title 'Floor lost runs ended on'
set ylabel 'runs'
set xtics norotate 1
set xrange [0.5:10.5]
plot 'balance-floors.dat' using 1:2 with boxes
set autoscale x
set title 'Creature groups that ended lost runs'
set xtics rotate by -30 font ',8'
plot 'balance-groups.dat' using 0:2:xtic(1) with boxes
set title 'Win rate of the runs that played a card (95% interval)'
set ylabel 'win rate (%)'
plot 'balance-cards.dat' using 0:2:xtic(1) with boxes, \
     '' using 0:2:3:4 with yerrorbars lc rgb 'black' pt 0
unset multiplot
)";
}

}  // namespace

BalanceReport::BalanceReport(std::vector<RunRecord> records) : records_(std::move(records)) {}

// Counts runs, not plays: a card played five times in one won run adds one run and one win.
std::vector<BalanceReport::CardRuns> BalanceReport::CardsByWinRate() const {
    std::map<std::string, CardRuns> byCard;
    for (const auto& record : records_) {
        for (const auto& [card, plays] : record.cardsPlayed) {
            if (plays <= 0) {
                continue;
            }
            auto& runs = byCard[card];
            runs.card = card;
            runs.runs += 1;
            runs.wins += Won(record);
        }
    }
    std::vector<CardRuns> cards;
    for (const auto& [card, runs] : byCard) {
        // The minimum keeps out cards whose rate rests on few runs, and means that no listed card
        // has zero trials.
        if (runs.runs >= MinimumCardRuns) {
            cards.push_back(runs);
        }
    }
    // The map yields cards in name order and the sort is stable, so equal rates stay alphabetical
    // and the report is the same each time. 6 wins of 12 (0.5) comes before 8 of 20 (0.4).
    std::stable_sort(cards.begin(), cards.end(), [](const CardRuns& a, const CardRuns& b) {
        return Proportion{a.wins, a.runs}.Rate() > Proportion{b.wins, b.runs}.Rate();
    });
    return cards;
}

std::vector<std::pair<std::string, int>> BalanceReport::DeadlyGroups() const {
    std::map<std::string, int> counts;
    for (const auto& record : records_) {
        // A lost run without a named group is skipped here but still counts as lost in Markdown,
        // so the group shares may add up to less than 100%.
        if (record.outcome == "died" && !record.endedBy.empty()) {
            counts[record.endedBy] += 1;
        }
    }
    std::vector<std::pair<std::string, int>> groups(counts.begin(), counts.end());
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return groups;
}

std::string BalanceReport::Markdown() const {
    std::map<std::pair<int, int>, Proportion> byClassGlory;
    std::map<int, Proportion> byClass;
    std::map<int, int> lostOnFloor;
    int lost = 0;
    for (const auto& record : records_) {
        const int c = static_cast<int>(record.characterClass);
        const int g = static_cast<int>(record.glory);
        // Each run is one trial, and a success only if it was won: three runs with one win give 1
        // of 3.
        for (auto* rate : {&byClassGlory[{c, g}], &byClass[c]}) {
            rate->trials += 1;
            rate->successes += Won(record);
        }
        if (record.outcome == "died") {
            ++lost;
            lostOnFloor[record.floor] += 1;
        }
    }
    std::string text = "# Balance: " + std::to_string(records_.size()) + " runs\n\n";
    text += "![charts](balance.png)\n\n## Win rate by class and glory level (95% interval)\n\n";
    text += "| class | glory | wins |\n|---|---|---|\n";
    for (const auto& [key, wins] : byClassGlory) {
        text += "| " + ClassName(static_cast<CharacterClass>(key.first)) + " | " +
                GloryText(static_cast<GloryLevel>(key.second)) + " | " + RateText(wins) + " |\n";
    }
    text +=
        "\n## Floor lost runs ended on\n\n| floor | runs | share of lost runs |\n|---|---|---|\n";
    for (const auto& [floor, runs] : lostOnFloor) {
        // The cast avoids integer division, which would turn 3 lost runs of 12 into 0 instead of
        // 25.0%.
        text += "| " + std::to_string(floor) + " | " + std::to_string(runs) + " | " +
                Percent(static_cast<double>(runs) / std::max(lost, 1)) + " |\n";
    }
    text +=
        "\n## Creature groups that ended lost runs\n\n| group | runs | share |\n|---|---|---|\n";
    const auto groups = DeadlyGroups();
    for (std::size_t i = 0; i < std::min(groups.size(), ListRows); ++i) {
        text += "| " + groups[i].first + " | " + std::to_string(groups[i].second) + " | " +
                Percent(static_cast<double>(groups[i].second) / std::max(lost, 1)) + " |\n";
    }
    int won = 0;
    for (const auto& record : records_) {
        won += Won(record);
    }
    text +=
        "\n## Cards and wins\n\nAll runs: " + RateText({won, static_cast<int>(records_.size())}) +
        ". Runs that played the card (at least " + std::to_string(MinimumCardRuns) +
        " runs), best first, then the worst:\n\n" + "| card | runs that won |\n|---|---|\n";
    const auto cards = CardsByWinRate();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Prints the first 12 cards and the last 5 in one pass, so no card appears twice. With 20
        // cards, indices 0 to 11 and 15 to 19 are printed and 12 to 14 dropped; with 17 or fewer
        // all are printed.
        if (i < ListRows || i + 5 >= cards.size()) {
            text +=
                "| " + cards[i].card + " | " + RateText({cards[i].wins, cards[i].runs}) + " |\n";
        }
    }
    return text;
}

// The two unnamed streams close at the end of their own statements, so the script is complete on
// disk before gnuplot starts. The folder must already exist, as nothing here creates it.
std::string BalanceReport::Write(const std::filesystem::path& folder) const {
    std::ofstream(folder / "balance.md") << Markdown();
    WriteData(folder);
    std::ofstream(folder / Script) << BalanceScript();
    return RunGnuplot(folder, Script);
}

void BalanceReport::WriteData(const std::filesystem::path& folder) const {
    std::map<int, Proportion> byClass;
    std::map<int, int> lostOnFloor;
    for (const auto& record : records_) {
        auto& rate = byClass[static_cast<int>(record.characterClass)];
        rate.trials += 1;
        rate.successes += Won(record);
        if (record.outcome == "died") {
            lostOnFloor[record.floor] += 1;
        }
    }
    std::ofstream classes(folder / "balance-classes.dat");
    for (const auto& [c, wins] : byClass) {
        const auto [low, high] = wins.Interval95();
        // The chart's axis is in percent, so the rate and both interval ends are scaled by 100.
        classes << Quoted(ClassName(static_cast<CharacterClass>(c))) << ' ' << 100 * wins.Rate()
                << ' ' << 100 * low << ' ' << 100 * high << '\n';
    }
    std::ofstream floors(folder / "balance-floors.dat");
    // Every floor from 1 to 10 gets a row, with 0 where no run was lost, to match the script's x
    // range. Losses on other floors show only in the Markdown table.
    for (int floor = 1; floor <= 10; ++floor) {
        floors << floor << ' ' << lostOnFloor[floor] << '\n';
    }
    // A chart with no row at all stops gnuplot: an empty list gets one empty bar.
    std::ofstream groupLines(folder / "balance-groups.dat");
    const auto groups = DeadlyGroups();
    if (groups.empty()) {
        groupLines << "\"none\" 0\n";
    }
    for (std::size_t i = 0; i < std::min(groups.size(), ListRows); ++i) {
        groupLines << Quoted(groups[i].first) << ' ' << groups[i].second << '\n';
    }
    std::ofstream cardLines(folder / "balance-cards.dat");
    const auto cards = CardsByWinRate();
    if (cards.empty()) {
        // Four columns, because the card chart also draws error bars from columns 3 and 4.
        cardLines << "\"none\" 0 0 0\n";
    }
    // The chart shows only the best cards; the worst five are added in the Markdown table alone.
    for (std::size_t i = 0; i < std::min(cards.size(), ListRows); ++i) {
        const Proportion wins{cards[i].wins, cards[i].runs};
        const auto [low, high] = wins.Interval95();
        cardLines << Quoted(cards[i].card) << ' ' << 100 * wins.Rate() << ' ' << 100 * low << ' '
                  << 100 * high << '\n';
    }
}

}  // namespace vf::bot
