#include "platform/bot/BattleSearch.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "combat/Battle.h"
#include "content/Player.h"

namespace vf::bot {

namespace {

// Player turns a playout runs beyond the decision's before it is judged where it stands.
constexpr int PlayoutTurns = 8;
// How often a playout ends its turn although a card could still be played.
constexpr double PlayoutEndTurnChance = 0.08;
// The bandit's exploration weight.
constexpr double Exploration = 0.5;

int FoeHealth(const Battle& battle) {
    int total = 0;
    for (const auto* creature : battle.Creatures()) {
        total += std::max(creature->currentHealth, 0);
    }
    return total;
}

// The pile's order is hidden from the player: a determinization deals it anew.
void ShufflePile(Battle& battle) {
    auto& deck = battle.State().player->deck;
    auto& pile = deck.cards;
    for (std::size_t i = pile.size(); i > 1; --i) {
        std::swap(pile[i - 1], pile[deck.rng.Below(i)]);
    }
}

}  // namespace

std::vector<BattleMove> MovesOf(const Battle& battle, const std::set<int>& refused) {
    std::vector<BattleMove> moves;
    const auto& state = battle.State();
    if (!state.isPlayersTurn || battle.Won() || battle.Lost()) {
        return moves;
    }
    for (int slot = 0; slot < static_cast<int>(state.playerHand.size()); ++slot) {
        const auto& card = state.playerHand[static_cast<std::size_t>(slot)];
        if (!card || refused.contains(slot)) {
            continue;
        }
        if (card->untargeted) {
            if (battle.CanPlay(slot, nullptr)) {
                moves.push_back({slot, -1});
            }
            continue;
        }
        for (const auto* creature : battle.Creatures()) {
            if (battle.CanPlay(slot, creature)) {
                moves.push_back({slot, state.SlotOf(*creature)});
            }
        }
    }
    moves.push_back({});
    return moves;
}

BattleSearch::BattleSearch(std::uint64_t seed, SearchBudget budget)
    : random_(seed), budget_(budget) {}

void BattleSearch::Apply(Battle& copy, const BattleMove& move) {
    if (move.EndsTurn()) {
        copy.EndTurn();
        copy.RunEnemyTurn();
        return;
    }
    copy.PlayCard(move.slot, move.target < 0 ? nullptr : copy.GetCreatureAtPosition(move.target));
}

double BattleSearch::Value(const Battle& battle, int foeHealthAtStart) {
    const Player& player = *battle.State().player;
    if (battle.Lost()) {
        return 0;
    }
    const double health =
        static_cast<double>(player.health) / static_cast<double>(std::max(player.maxHealth, 1));
    if (battle.Won()) {
        return 0.6 + 0.4 * health;
    }
    const double foesDown =
        1.0 - static_cast<double>(FoeHealth(battle)) / std::max(foeHealthAtStart, 1);
    return 0.3 * health + 0.25 * foesDown;
}

double BattleSearch::Playout(Battle& copy, int turnLimit, int foeHealthAtStart) {
    std::vector<BattleMove> moves;
    while (!copy.Won() && !copy.Lost() && copy.State().TurnsThisEncounter <= turnLimit) {
        moves = MovesOf(copy);
        // The clock is last: end the turn when nothing else is open, or now and then anyway.
        if (moves.size() == 1 || random_.NextDouble() < PlayoutEndTurnChance) {
            Apply(copy, moves.back());
        } else {
            Apply(copy, moves[random_.Below(moves.size() - 1)]);
        }
    }
    return Value(copy, foeHealthAtStart);
}

BattleMove BattleSearch::Choose(const Battle& battle, const std::set<int>& refused) {
    const auto moves = MovesOf(battle, refused);
    lastPlayouts_ = 0;
    if (moves.size() <= 1) {
        return moves.empty() ? BattleMove{} : moves.front();
    }
    const int foeHealth = FoeHealth(battle);
    const int turnLimit = battle.State().TurnsThisEncounter + PlayoutTurns;
    std::vector<double> total(moves.size(), 0);
    std::vector<int> visits(moves.size(), 0);
    const auto started = std::chrono::steady_clock::now();
    const auto deadline =
        started + std::chrono::microseconds(static_cast<long>(budget_.milliseconds * 1000));
    for (int playout = 0; playout < budget_.playouts; ++playout) {
        if ((playout & 15) == 0 && std::chrono::steady_clock::now() >= deadline) {
            break;
        }
        std::size_t pick = 0;
        if (playout < static_cast<int>(moves.size())) {
            pick = static_cast<std::size_t>(playout);
        } else {
            double best = -1;
            const double logN = std::log(static_cast<double>(playout));
            for (std::size_t i = 0; i < moves.size(); ++i) {
                const double score =
                    total[i] / visits[i] + Exploration * std::sqrt(logN / visits[i]);
                if (score > best) {
                    best = score;
                    pick = i;
                }
            }
        }
        Battle copy(battle);
        copy.Reseed(random_.NextU64());
        Battle::Binding bound(copy);
        ShufflePile(copy);
        Apply(copy, moves[pick]);
        const double value = copy.Won() || copy.Lost() ? Value(copy, foeHealth)
                                                       : Playout(copy, turnLimit, foeHealth);
        total[pick] += value;
        visits[pick] += 1;
        ++lastPlayouts_;
    }
    std::size_t chosen = moves.size() - 1;
    double best = -1;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const double mean = visits[i] > 0 ? total[i] / visits[i] : -1;
        if (mean > best) {
            best = mean;
            chosen = i;
        }
    }
    return moves[chosen];
}

}  // namespace vf::bot
