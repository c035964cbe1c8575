#include "platform/bot/BattleSearch.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "combat/Battle.h"
#include "content/Player.h"

namespace vf::bot {

// The plays tried from one point of the turn, each with the playouts that went through it.
struct BattleSearch::Node {
    struct Edge {
        BattleMove move;
        double total = 0;
        int visits = 0;
        std::unique_ptr<Node> next;
    };
    std::vector<Edge> edges;

    Edge& EdgeFor(const BattleMove& move) {
        for (auto& edge : edges) {
            if (edge.move == move) {
                return edge;
            }
        }
        edges.push_back({move, 0, 0, nullptr});
        return edges.back();
    }
};

namespace {

// Player turns a playout runs beyond the decision's before it is judged where it stands.
constexpr int PlayoutTurns = 6;
// How often a playout ends its turn although a card could still be played.
constexpr double PlayoutEndTurnChance = 0.05;
// How often a playout's blow goes to the weakest creature it can reach rather than any.
constexpr double FocusChance = 0.75;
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

// The same card played on the weakest creature it may be played on.
BattleMove AtWeakest(const Battle& battle, const std::vector<BattleMove>& moves, BattleMove move) {
    int least = 0;
    for (const auto& other : moves) {
        if (other.slot != move.slot || other.target < 0) {
            continue;
        }
        const int health = battle.GetCreatureAtPosition(other.target)->currentHealth;
        if (other == move || health < least) {
            least = health;
            move = other;
        }
    }
    return move;
}

// Picks among the open plays by UCB1; an untried one first.
BattleSearch::Node::Edge* Select(BattleSearch::Node& node, const std::vector<BattleMove>& moves) {
    // Every open play gets its edge first: adding one may move the others.
    for (const auto& move : moves) {
        node.EdgeFor(move);
    }
    std::vector<BattleSearch::Node::Edge*> open;
    open.reserve(moves.size());
    int visits = 0;
    for (const auto& move : moves) {
        auto& edge = node.EdgeFor(move);
        if (edge.visits == 0) {
            return &edge;
        }
        open.push_back(&edge);
        visits += edge.visits;
    }
    const double logN = std::log(static_cast<double>(visits));
    BattleSearch::Node::Edge* best = open.front();
    double bestScore = -std::numeric_limits<double>::infinity();
    for (auto* edge : open) {
        const double score =
            edge->total / edge->visits + Exploration * std::sqrt(logN / edge->visits);
        if (score > bestScore) {
            bestScore = score;
            best = edge;
        }
    }
    return best;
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
BattleSearch::~BattleSearch() = default;
BattleSearch::BattleSearch(BattleSearch&&) noexcept = default;
BattleSearch& BattleSearch::operator=(BattleSearch&&) noexcept = default;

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
    // Creatures called or healed since the decision count against it, up to twice the start's
    // health: a line that lets them grow must look worse than one that holds them, or the search
    // sits behind its block while they grow; but no state is worth far below a loss.
    const double foesDown = std::max(
        -1.0, 1.0 - static_cast<double>(FoeHealth(battle)) / std::max(foeHealthAtStart, 1));
    return 0.3 * health + 0.25 * foesDown;
}

double BattleSearch::Playout(Battle& copy, int turnLimit, int foeHealthAtStart) {
    std::vector<BattleMove> moves;
    while (!copy.Won() && !copy.Lost() && copy.State().TurnsThisEncounter <= turnLimit) {
        moves = MovesOf(copy);
        // The clock is last: end the turn when nothing else is open, or now and then anyway.
        if (moves.size() == 1 || random_.NextDouble() < PlayoutEndTurnChance) {
            Apply(copy, moves.back());
            continue;
        }
        BattleMove move = moves[random_.Below(moves.size() - 1)];
        if (move.target >= 0 && random_.NextDouble() < FocusChance) {
            move = AtWeakest(copy, moves, move);
        }
        Apply(copy, move);
    }
    return Value(copy, foeHealthAtStart);
}

void BattleSearch::Descend(const Battle& battle, const std::vector<BattleMove>& rootMoves,
                           int foeHealth, int turnLimit) {
    Battle copy(battle);
    copy.Reseed(random_.NextU64());
    Battle::Binding bound(copy);
    ShufflePile(copy);
    const int turn = copy.State().TurnsThisEncounter;
    std::vector<Node::Edge*> path;
    Node* node = root_.get();
    std::vector<BattleMove> moves = rootMoves;
    while (true) {
        Node::Edge* edge = Select(*node, moves);
        const bool fresh = edge->visits == 0;
        path.push_back(edge);
        Apply(copy, edge->move);
        if (fresh || copy.Won() || copy.Lost() || !copy.State().isPlayersTurn ||
            copy.State().TurnsThisEncounter != turn) {
            break;
        }
        moves = MovesOf(copy);
        if (moves.empty()) {
            break;
        }
        if (!edge->next) {
            edge->next = std::make_unique<Node>();
        }
        node = edge->next.get();
    }
    const double value =
        copy.Won() || copy.Lost() ? Value(copy, foeHealth) : Playout(copy, turnLimit, foeHealth);
    for (auto* edge : path) {
        edge->total += value;
        edge->visits += 1;
    }
}

BattleMove BattleSearch::Choose(const Battle& battle, const std::set<int>& refused) {
    const Where here{battle.State().TurnsThisEncounter, battle.CardsPlayedThisTurn()};
    const bool keep = kept_ && here == keptFor_;
    root_ = keep ? std::move(kept_) : std::make_unique<Node>();
    kept_.reset();
    keptFor_ = {};
    const auto moves = MovesOf(battle, refused);
    lastPlayouts_ = 0;
    lastCapped_ = false;
    lastReused_ = 0;
    for (const auto& edge : root_->edges) {
        lastReused_ += edge.visits;
    }
    if (moves.size() <= 1) {
        return moves.empty() ? BattleMove{} : moves.front();
    }
    const int foeHealth = FoeHealth(battle);
    const int turnLimit = battle.State().TurnsThisEncounter + PlayoutTurns;
    const auto deadline =
        std::chrono::steady_clock::now() +
        std::chrono::microseconds(static_cast<long>(budget_.capMilliseconds * 1000));
    for (int playout = 0; playout < budget_.playouts; ++playout) {
        if ((playout & 15) == 15 && std::chrono::steady_clock::now() >= deadline) {
            lastCapped_ = true;
            break;
        }
        Descend(battle, moves, foeHealth, turnLimit);
        ++lastPlayouts_;
    }
    // The play most playouts went through: the bandit's settled choice.
    for (const auto& move : moves) {
        root_->EdgeFor(move);
    }
    Node::Edge* chosen = nullptr;
    for (const auto& move : moves) {
        auto& edge = root_->EdgeFor(move);
        if (!chosen || edge.visits > chosen->visits ||
            (edge.visits == chosen->visits && edge.total > chosen->total)) {
            chosen = &edge;
        }
    }
    if (!chosen->move.EndsTurn() && chosen->next) {
        kept_ = std::move(chosen->next);
        keptFor_ = {here.turn, here.cardsPlayed + 1};
    }
    return chosen->move;
}

}  // namespace vf::bot
