#pragma once
#include <cstdint>
#include <memory>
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

// How much a search may spend on one decision. The playout count decides, so a seed replays the
// same on any machine; the time cap only guards against a decision that runs away, and a
// decision it cuts short is counted (a run with such decisions may not replay).
struct SearchBudget {
    int playouts = 1500;
    double capMilliseconds = 500;
};

// Picks a move by Monte Carlo tree search over copies of the battle. The tree holds the
// sequences of plays of the turn under way (the clock ends one), each sequence's statistics
// gathered over many copies that differ in what the player cannot know: every playout copies the
// battle, gives the copy fresh generators and a freshly shuffled draw pile (so the creatures'
// rolls, the shuffles and the draws are chance the copy samples anew) and plays the sequence on
// it, choosing among the plays open in that copy by UCB1. From the sequence's end it plays on by
// a quick rule (cards at random, blows at the weakest creature) to the battle's end or a few turns
// on and judges the state there. After a play the subtree under it is kept for the next decision
// of the same turn. The real battle's generators are never read.
class BattleSearch {
  public:
    explicit BattleSearch(std::uint64_t seed, SearchBudget budget = {});
    ~BattleSearch();
    BattleSearch(BattleSearch&&) noexcept;
    BattleSearch& operator=(BattleSearch&&) noexcept;

    BattleMove Choose(const Battle& battle, const std::set<int>& refused = {});
    // Plays a copy of the battle on by the quick rule from where it stands; returns its value.
    double Playout(Battle& copy, int turnLimit, int foeHealthAtStart);
    // Playouts the last decision ran; whether the time cap cut it short.
    int LastPlayouts() const { return lastPlayouts_; }
    bool LastCapped() const { return lastCapped_; }
    // Playouts of the last decision's tree that were kept from the decision before it.
    int LastReused() const { return lastReused_; }

    // How good a battle's state is for the player, from 0 (dead) to 1 (won unhurt).
    static double Value(const Battle& battle, int foeHealthAtStart);

    struct Node;

  private:
    // Plays a move on a copy bound for the rules.
    static void Apply(Battle& copy, const BattleMove& move);
    // One playout through the tree from a fresh copy of the battle.
    void Descend(const Battle& battle, const std::vector<BattleMove>& rootMoves, int foeHealth,
                 int turnLimit);

    engine::Random random_;
    SearchBudget budget_;
    std::unique_ptr<Node> root_;
    // Where the kept subtree applies: the turn and the cards played in it once its play is made.
    struct Where {
        int turn = -1;
        int cardsPlayed = -1;
        friend bool operator==(const Where&, const Where&) = default;
    };
    Where keptFor_;
    std::unique_ptr<Node> kept_;
    int lastPlayouts_ = 0;
    int lastReused_ = 0;
    bool lastCapped_ = false;
};

}  // namespace vf::bot
