#pragma once
#include <cstdint>
#include <set>
#include <vector>

#include "engine/random/Random.h"

namespace vf {
class Battle;
}

namespace vf::bot {

// One move of the player's turn: a hand card played on a creature slot (or on none), or the
// clock.
struct BattleMove {
    // The hand slot, or -1 for the clock.
    int slot = -1;
    // The creature slot the card is dropped on, or -1 for an untargeted card.
    int target = -1;

    bool EndsTurn() const { return slot < 0; }
    friend bool operator==(const BattleMove&, const BattleMove&) = default;
};

// The moves open now, the clock last; hand slots in `refused` are left out.
std::vector<BattleMove> MovesOf(const Battle& battle, const std::set<int>& refused = {});

// How much a search may spend on one decision: it stops at whichever comes first.
struct SearchBudget {
    double milliseconds = 20;
    int playouts = 1500;
};

// Picks a move by Monte Carlo search over copies of the battle: every root move is tried in
// playouts that copy the battle, give the copy fresh generators and a freshly shuffled draw pile
// (the player does not know the pile's order nor what the dice will say), then play on at random
// to the battle's end or a few turns on; a bandit (UCB1) spends the playouts on the promising
// moves. The real battle's generators are never read.
class BattleSearch {
  public:
    explicit BattleSearch(std::uint64_t seed, SearchBudget budget = {});

    BattleMove Choose(const Battle& battle, const std::set<int>& refused = {});
    // Plays a copy of the battle on at random from where it stands; returns its value.
    double Playout(Battle& copy, int turnLimit, int foeHealthAtStart);
    // Playouts the last decision ran.
    int LastPlayouts() const { return lastPlayouts_; }

    // How good a battle's state is for the player, from 0 (dead) to 1 (won unhurt).
    static double Value(const Battle& battle, int foeHealthAtStart);

  private:
    // Plays a move on a copy bound for the rules.
    static void Apply(Battle& copy, const BattleMove& move);

    engine::Random random_;
    SearchBudget budget_;
    int lastPlayouts_ = 0;
};

}  // namespace vf::bot
