/*
 * Compares two lists of bot runs played on the same seeds and words the result. Of sorts the pairs
 * into counts, and the tests and Text work from those counts alone. Both p-values come from
 * SignTestP, while Interval95 gives the spread of each side's win rate on its own.
 */
#include "platform/bot/PairedComparison.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vf::bot {

namespace {

// The normal quantile of a two-sided 95 % interval.
constexpr double Z95 = 1.959963984540054;

std::string Percent(double rate) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", 100 * rate);
    return text;
}

std::string RateLine(const std::string& name, const Proportion& wins) {
    const auto [low, high] = wins.Interval95();
    return name + " wins " + std::to_string(wins.successes) + " of " + std::to_string(wins.trials) +
           ": " + Percent(wins.Rate()) + " (95% interval " + Percent(low) + "-" + Percent(high) +
           ")\n";
}

std::string PValue(double p) {
    char text[32];
    // Four decimals would show a tiny p as 0.0000, so 0.00001234 is written as 1.23e-05.
    std::snprintf(text, sizeof text, p < 0.0001 ? "%.2e" : "%.4f", p);
    return text;
}

}  // namespace

// Without trials nothing is known, so the interval is the whole range. For 8 of 10 the centre is
// about 0.717 and the half width 0.227, giving roughly 0.49 to 0.94.
std::pair<double, double> Proportion::Interval95() const {
    if (trials <= 0) {
        return {0, 1};
    }
    const double n = trials;
    const double p = Rate();
    const double z2 = Z95 * Z95;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = Z95 * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    // At a rate of 0 or 1 an end falls exactly on the limit, and rounding could push it just past.
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

// For k = 1 and n = 5 the tail is (1 + 5) / 32 = 0.1875, doubled to 0.375. An even split counts
// its middle term twice, hence the cap at 1.
double SignTestP(int k, int n) {
    if (n <= 0) {
        return 1;
    }
    const int tail = std::min(k, n - k);
    // The lower tail's terms, C(n, i) / 2^n, summed in logarithms so large n cannot overflow.
    double sum = 0;
    for (int i = 0; i <= tail; ++i) {
        sum += std::exp(std::lgamma(n + 1.0) - std::lgamma(i + 1.0) - std::lgamma(n - i + 1.0) -
                        n * std::log(2.0));
    }
    return std::min(1.0, 2 * sum);
}

PairedComparison PairedComparison::Of(const std::vector<RunRecord>& first,
                                      const std::vector<RunRecord>& second) {
    PairedComparison pairs;
    for (std::size_t i = 0; i < std::min(first.size(), second.size()); ++i) {
        const RunRecord& a = first[i];
        const RunRecord& b = second[i];
        // A mismatched pair is dropped without shifting either list, so later positions still pair
        // up.
        if (a.seed != b.seed) {
            continue;
        }
        // Any other outcome, such as "stuck" or "broken", counts as not won.
        const bool aWon = a.outcome == "won";
        const bool bWon = b.outcome == "won";
        pairs.bothWon += aWon && bWon;
        pairs.onlyFirst += aWon && !bWon;
        pairs.onlySecond += !aWon && bWon;
        pairs.neither += !aWon && !bWon;
        pairs.firstDeeper += a.floor > b.floor;
        pairs.secondDeeper += b.floor > a.floor;
    }
    return pairs;
}

std::string PairedComparison::Text(const std::string& first, const std::string& second) const {
    std::string text = std::to_string(Pairs()) + " runs on the same seeds\n";
    text += RateLine(first, FirstWins());
    text += RateLine(second, SecondWins());
    text += "won by both " + std::to_string(bothWon) + ", only " + first + " " +
            std::to_string(onlyFirst) + ", only " + second + " " + std::to_string(onlySecond) +
            ", neither " + std::to_string(neither) + "\n";
    text += "McNemar's exact test: p = " + PValue(McNemarP()) + "\n";
    text += "deeper: " + first + " " + std::to_string(firstDeeper) + ", " + second + " " +
            std::to_string(secondDeeper) + "; sign test p = " + PValue(FloorsP()) + "\n";
    return text;
}

}  // namespace vf::bot
