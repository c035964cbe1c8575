#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/bot/RunRecord.h"

namespace vf::bot {

// Successes of some trials, with the 95 % interval of their rate (Wilson's score interval, which
// stays inside [0, 1] and is sound for rates near 0 or 1 and few trials).
struct Proportion {
    int successes = 0;
    int trials = 0;

    double Rate() const { return trials > 0 ? static_cast<double>(successes) / trials : 0; }
    std::pair<double, double> Interval95() const;
};

// The two-sided exact binomial (sign) test of k against n - k at even odds: the chance of a split
// at least this uneven if neither side were better. 1 when n is 0.
double SignTestP(int k, int n);

// Two policies on the same seeds, pair by pair. Wins are compared by McNemar's test, which looks
// only at the pairs the policies disagree on (its exact form, the sign test on those pairs);
// the floors reached are compared by the sign test over the pairs that ended on different floors.
struct PairedComparison {
    // Pairs by who won: both, only the first policy, only the second, neither.
    int bothWon = 0;
    int onlyFirst = 0;
    int onlySecond = 0;
    int neither = 0;
    // Pairs by who got deeper.
    int firstDeeper = 0;
    int secondDeeper = 0;

    // Pairs the records by their position (run i of each played seed i); records that do not
    // share a seed are left out.
    static PairedComparison Of(const std::vector<RunRecord>& first,
                               const std::vector<RunRecord>& second);

    int Pairs() const { return bothWon + onlyFirst + onlySecond + neither; }
    Proportion FirstWins() const { return {bothWon + onlyFirst, Pairs()}; }
    Proportion SecondWins() const { return {bothWon + onlySecond, Pairs()}; }
    // McNemar's exact test on the discordant pairs.
    double McNemarP() const { return SignTestP(onlyFirst, onlyFirst + onlySecond); }
    double FloorsP() const { return SignTestP(firstDeeper, firstDeeper + secondDeeper); }

    // The figures as lines, with the policies' names.
    std::string Text(const std::string& first, const std::string& second) const;
};

}  // namespace vf::bot
