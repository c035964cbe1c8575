#include "platform/bot/BattlePolicy.h"

#include <algorithm>
#include <cctype>
#include <regex>

#include "combat/Battle.h"
#include "content/Player.h"

namespace vf::bot {

namespace {

// The number after a phrase in the text, or 0.
int NumberAfter(const std::string& text, const std::regex& phrase) {
    std::smatch found;
    return std::regex_search(text, found, phrase) ? std::stoi(found[1].str()) : 0;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// What a kill adds to the damage a card deals.
constexpr double KillBonus = 6;

// Turns after which a battle counts as long.
constexpr int LongBattle = 20;
// Turns after which a battle counts as hopeless.
constexpr int HopelessBattle = 100;

// Block beyond which more is worth nothing: no blow of the floors' creatures gets through it.
constexpr int EnoughBlock = 40;

// How much block is worth beside damage: more when the hero is low.
double BlockWeight(const Player& player) {
    if (player.defense >= EnoughBlock) {
        return 0;
    }
    return player.health * 10 < player.maxHealth * 6 ? 1.3 : 0.9;
}

}  // namespace

CardPromise ReadCard(const std::string& card, int energy) {
    static const std::regex deal{R"(deals? (\d+))"};
    static const std::regex block{R"((?:block by|gain) (\d+) ?(?:block)?)"};
    static const std::regex heal{R"(heals? (\d+))"};
    static const std::regex health{R"(costs (\d+) health)"};
    static const std::regex current{R"(\((\d+)\))"};
    const std::string text = Lower(card);
    CardPromise promise;
    promise.damage = NumberAfter(text, deal);
    if (text.find("block") != std::string::npos) {
        promise.block = NumberAfter(text, block);
    }
    promise.heal =
        text.find("heal completely") != std::string::npos ? 100 : NumberAfter(text, heal);
    promise.healthCost = NumberAfter(text, health);
    promise.toAll = text.find("all enemies") != std::string::npos;
    // "for each card ... (3)": the number in brackets is how many there are now.
    if (text.find("for each") != std::string::npos) {
        const int times = NumberAfter(text, current);
        promise.damage *= times;
        promise.block *= times;
        promise.heal *= times;
    }
    if (text.find("per energy") != std::string::npos) {
        promise.damage *= energy;
    }
    return promise;
}

double BattlePolicy::Worth(const PlayerCard& card, const CombatState& battle) {
    const Player& player = *battle.player;
    const CardPromise promise = ReadCard(card.GetDescription(), battle.energyLeft);
    // The card's badge shows its health cost even when its text does not.
    const int paid = player.ModifyHealthCost(std::max(promise.healthCost, card.healthCost));
    if (paid >= player.health && battle.TurnsThisEncounter <= HopelessBattle) {
        return -1;
    }
    double damage = 0;
    for (const CreatureCard* creature : battle.Creatures()) {
        const int health = std::max(creature->currentHealth, 0);
        // A creature killed acts no more: worth more than the damage alone.
        const double dealt =
            std::min(promise.damage, health) + (promise.damage >= health ? KillBonus : 0);
        damage = promise.toAll ? damage + dealt : std::max(damage, dealt);
    }
    const int missing = player.maxHealth - player.health;
    const double gains =
        damage + promise.block * BlockWeight(player) + std::min(promise.heal, missing);
    if (gains == 0) {
        // A card that promises none of these now does something else, or only clogs the hand:
        // worth playing when nothing better is, if it costs little health, if only to draw anew.
        // A long battle is stuck on such cards: any health short of the last is worth paying.
        // One that cannot be won is given up, as a player would at last.
        const int share = battle.TurnsThisEncounter > LongBattle ? 1 : 4;
        const bool giveUp = battle.TurnsThisEncounter > HopelessBattle;
        return giveUp || paid * share < player.health ? 1.0 / (1 + paid) : -1;
    }
    return gains - 1.5 * paid;
}

std::optional<SearchBudget> BattlePolicy::SearchOf(const std::string& kind) {
    const std::string prefix = std::string(Search) + ":";
    if (kind == Search) {
        return SearchBudget{};
    }
    if (!kind.starts_with(prefix)) {
        return std::nullopt;
    }
    SearchBudget budget;
    try {
        std::size_t used = 0;
        budget.playouts = std::stoi(kind.substr(prefix.size()), &used);
        if (used != kind.size() - prefix.size() || budget.playouts < 1) {
            return std::nullopt;
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // A bigger search may take longer before the cap counts it as run away.
    budget.capMilliseconds *=
        std::max(1.0, budget.playouts / static_cast<double>(SearchBudget{}.playouts));
    return budget;
}

BattlePolicy::BattlePolicy(const std::string& kind, std::uint64_t seed) {
    if (const auto budget = SearchOf(kind)) {
        search_.emplace(seed, *budget);
    }
}

Action BattlePolicy::Next(const Battle& battle) {
    const CombatState& state = battle.State();
    if (state.encounterIsDone) {
        return Action::TapScreen(VictoryTap);
    }
    if (!state.isPlayersTurn) {
        return Action::Wait(0.5);
    }
    return search_ ? BySearch(battle) : Greedily(state);
}

Action BattlePolicy::BySearch(const Battle& battle) {
    // A battle the search cannot end is given up the greedy way, as a player would at last.
    if (battle.State().TurnsThisEncounter > HopelessBattle) {
        return Greedily(battle.State());
    }
    const BattleMove move = search_->Choose(battle, refused_);
    capped_ += search_->LastCapped() ? 1 : 0;
    const auto creatures = battle.Creatures();
    if (move.EndsTurn() || creatures.empty()) {
        return Action::TapEntity("Clock");
    }
    // An untargeted card is dropped on the field: on a creature is as good as anywhere.
    const int target = move.target >= 0 ? move.target : battle.State().SlotOf(*creatures.front());
    return Action::Drag("HandCard" + std::to_string(move.slot),
                        "Creature" + std::to_string(target));
}

Action BattlePolicy::Greedily(const CombatState& battle) {
    const auto creatures = battle.Creatures();
    int bestSlot = -1;
    double best = 0;
    for (int slot = 0; slot < static_cast<int>(battle.playerHand.size()); ++slot) {
        const auto& card = battle.playerHand[slot];
        if (!card || refused_.contains(slot) || creatures.empty() ||
            (card->usesAllEnergy ? battle.energyLeft == 0
                                 : card->energyCost() > battle.energyLeft)) {
            continue;
        }
        const double worth = Worth(*card, battle);
        if (worth > best) {
            best = worth;
            bestSlot = slot;
        }
    }
    if (bestSlot < 0) {
        return Action::TapEntity("Clock");
    }
    const CardPromise promise =
        ReadCard(battle.playerHand[bestSlot]->GetDescription(), battle.energyLeft);
    // A long battle may be kept going by a creature the weakest-first choice never reaches (a
    // summoner behind the dogs it keeps calling): its blows then go round every creature in turn.
    if (battle.TurnsThisEncounter > LongBattle) {
        const auto* turn =
            creatures[static_cast<std::size_t>(battle.TurnsThisEncounter) % creatures.size()];
        return Action::Drag("HandCard" + std::to_string(bestSlot),
                            "Creature" + std::to_string(battle.SlotOf(*turn)));
    }
    // The creature the card kills with the most health, or else the weakest.
    const CreatureCard* target = nullptr;
    for (const CreatureCard* creature : creatures) {
        const bool kills = creature->currentHealth <= promise.damage;
        const bool targetKilled = target && target->currentHealth <= promise.damage;
        if (!target ||
            (kills && (!targetKilled || creature->currentHealth > target->currentHealth)) ||
            (!kills && !targetKilled && creature->currentHealth < target->currentHealth)) {
            target = creature;
        }
    }
    return Action::Drag("HandCard" + std::to_string(bestSlot),
                        "Creature" + std::to_string(battle.SlotOf(*target)));
}

}  // namespace vf::bot
