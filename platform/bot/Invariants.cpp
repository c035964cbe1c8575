/*
 * Tests a running game against rules that must hold between moves and returns the first broken one
 * as a sentence, or nothing. The free functions are stateless apart from CheckExplored, which
 * updates the memory it is given. InvariantWatch::Check runs them over whatever a GameMoment holds
 * and keeps what they compare with: seeds, explored cells and the deck a battle began with. To
 * stay cheap it folds what a check reads into a hash and skips the check while that hash equals
 * the one that last passed. A check that starts reading something new therefore needs it in the
 * hash too.
 */
#include "platform/bot/Invariants.h"

#include <algorithm>
#include <set>

#include "combat/CombatState.h"
#include "content/Player.h"
#include "run/SaveGame.h"

namespace vf::bot {

namespace {

// The multiplication after the XOR makes the result depend on order, so the same parts mixed in
// another order give, in practice, another number.
void Mix(std::uint64_t& hash, std::uint64_t part) {
    hash = (hash ^ part) * 0x100000001b3ULL;
}

// Both halves go through 32 bits unsigned first, or a negative y would be sign-extended over x.
// For example (1,-2) gives 0x00000001FFFFFFFE.
std::uint64_t CellBits(GridPos cell) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.x)) << 32 |
           static_cast<std::uint32_t>(cell.y);
}

// Stands for which object it is, not for what it holds: a change inside the object leaves the
// number as it was.
std::uint64_t PointerBits(const void* pointer) {
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer));
}

template <class List>
void MixCards(std::uint64_t& hash, const List& cards) {
    // The size marks where one list ends and the next begins, so a card moving from the end of one
    // list to the start of the next still changes the hash.
    Mix(hash, cards.size());
    for (const auto& card : cards) {
        Mix(hash, PointerBits(card.get()));
    }
}

std::string CellText(GridPos cell) {
    return "(" + std::to_string(cell.x) + "," + std::to_string(cell.y) + ")";
}

// The reverse of the look CheckGroups takes: from the group's map back to the floor's. Members
// whose monster is gone no longer lock and are passed over. The walk cannot stop early, so testing
// broken first keeps the first finding.
std::optional<std::string> CheckMembers(const FloorState& floor, const EncounterSet& group) {
    std::optional<std::string> broken;
    group.ForEach([&](GridPos cell, const std::weak_ptr<Encounter>& member) {
        const auto alive = member.lock();
        const auto* onFloor = floor.Encounters().Find(cell);
        if (!broken && alive && (onFloor == nullptr || *onFloor != alive)) {
            broken = "group member " + alive->EnemyName + " at " + CellText(cell) +
                     " is not the floor's monster under that cell";
        }
    });
    return broken;
}

}  // namespace

std::optional<std::string> CheckGroups(const FloorState& floor) {
    std::optional<std::string> broken;
    std::set<const Encounter*> seen;
    std::set<const EncounterSet*> groups;
    floor.Encounters().ForEach([&](GridPos cell, const std::shared_ptr<Encounter>& monster) {
        if (broken) {
            return;
        }
        // A lambda, so the text is built only once a rule is broken.
        const auto who = [&] { return monster->EnemyName + " at " + CellText(cell); };
        const EncounterSet* group = monster->encounterSet.get();
        // The order of these tests matters: the group must be known to exist before its map is
        // searched, and only a monster that passes its own tests leads on to its whole group.
        if (!seen.insert(monster.get()).second) {
            broken = who() + " also stands on another cell";
        } else if (group == nullptr) {
            broken = who() + " belongs to no group";
        } else if (const auto* inGroup = group->Find(cell);
                   inGroup == nullptr || inGroup->lock() != monster) {
            // An expired entry locks to null, which differs from the monster, so it counts as
            // broken just like a missing one.
            broken = who() + " is not in its group's map under its cell";
        } else if (groups.insert(group).second) {
            // Insertion succeeds only the first time a group is met, so a group of three monsters
            // is walked once and not three times.
            broken = CheckMembers(floor, *group);
        }
    });
    return broken;
}

// Enemy names are left out because they only word the messages. A group's version stands in for
// its map, so CheckMembers need not be repeated while the version stays the same.
std::uint64_t FloorChecksRead(const FloorState& floor) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    Mix(hash, floor.Grid().PathVersion());
    Mix(hash, CellBits(floor.heroCell));
    Mix(hash, floor.Encounters().size());
    floor.Encounters().ForEach([&](GridPos cell, const std::shared_ptr<Encounter>& monster) {
        const EncounterSet* group = monster->encounterSet.get();
        Mix(hash, CellBits(cell));
        Mix(hash, PointerBits(monster.get()));
        Mix(hash, PointerBits(group));
        Mix(hash, group ? group->Version() : 0);
    });
    return hash;
}

// Needs battle.player to be set. Energy is not part of the number, which is why CheckBattle tests
// it before comparing. The deck the battle began with is not either: it stays fixed until
// ForgetBattle, which drops the remembered number with it.
std::uint64_t CardsCheckReads(const CombatState& battle) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    const PlayerCards& deck = battle.player->deck;
    MixCards(hash, deck.originalCards);
    MixCards(hash, deck.cards);
    MixCards(hash, deck.exhaustCardsUsedThisFight);
    MixCards(hash, battle.playerHand);
    return hash;
}

std::optional<std::string> CheckStanding(const FloorState& floor) {
    const FloorGrid& grid = floor.Grid();
    if (grid.Is(floor.heroCell, FunctionalType::Wall)) {
        return "the hero stands on a wall at " + CellText(floor.heroCell);
    }
    std::optional<std::string> broken;
    floor.Encounters().ForEach([&](GridPos cell, const std::shared_ptr<Encounter>& monster) {
        if (!broken && grid.Is(cell, FunctionalType::Wall)) {
            broken = monster->EnemyName + " stands on a wall at " + CellText(cell);
        }
    });
    return broken;
}

std::optional<std::string> CheckPlayer(const Player& player) {
    // Both ends are allowed: health 0 passes, and so does health equal to the maximum.
    if (player.health < 0 || player.health > player.maxHealth) {
        return "the hero's health " + std::to_string(player.health) + " is outside 0.." +
               std::to_string(player.maxHealth);
    }
    if (player.gold < 0) {
        return "the hero's gold is " + std::to_string(player.gold);
    }
    return std::nullopt;
}

std::optional<std::string> CheckCreatures(const CombatState& battle) {
    for (const CreatureCard* creature : battle.Creatures()) {
        // A creature for which SlotOf gives a negative number is passed over, and only the upper
        // limit is tested here.
        if (battle.SlotOf(*creature) >= 0 && creature->currentHealth > creature->maxHealth) {
            return creature->name + "'s health " + std::to_string(creature->currentHealth) +
                   " is above its maximum " + std::to_string(creature->maxHealth);
        }
    }
    return std::nullopt;
}

// Compares by name, not by object. Say the battle began with 3 of a card and one was consumed, so
// the deck now lists 2. With 1 in the draw pile and 1 in the hand, held is 1 + 1 + 1 = 3, which
// the 3 at the start allow; a second one in the hand makes 4 and breaks the rule.
std::optional<std::string> CheckCards(const CombatState& battle, const CardCounts& battleDeck) {
    if (battle.energyLeft < 0) {
        return "energy is " + std::to_string(battle.energyLeft);
    }
    const PlayerCards& deck = battle.player->deck;
    const CardCounts now = CountCards(deck.originalCards);
    CardCounts held = CountCards(deck.cards);
    for (const auto& [name, count] : CountCards(deck.exhaustCardsUsedThisFight)) {
        held[name] += count;
    }
    for (const auto& card : battle.playerHand) {
        // Cards a card makes for the hand were never in the deck.
        if (card && (battleDeck.contains(card->name) || now.contains(card->name))) {
            held[card->name] += 1;
        }
    }
    // What the deck held at most of each card during the battle.
    CardCounts most = battleDeck;
    for (const auto& [name, count] : now) {
        // The larger count wins, so a card added to the deck during the battle raises the limit
        // and a consumed one does not lower it.
        most[name] = std::max(most[name], count);
    }
    for (const auto& [name, count] : battleDeck) {
        const auto left = now.find(name);
        // What the deck has lost since the battle began counts as consumed. The floor of 0 keeps a
        // deck that grew from 3 to 4 from giving -1 and hiding a duplicate.
        held[name] += std::max(0, count - (left == now.end() ? 0 : left->second));
    }
    for (const auto& [name, count] : held) {
        const int inDeck = most[name];
        if (count > inDeck) {
            return "hand, draw pile, exhausted and consumed cards hold " + std::to_string(count) +
                   " of " + name + " but the deck had " + std::to_string(inDeck);
        }
    }
    return std::nullopt;
}

std::optional<std::string> CheckFloorList(const SaveGame& run,
                                          const std::map<int, int>& seedByFloor) {
    // The index may equal the size: with 3 floors, 0 to 3 pass and 4 does not.
    if (run.CurrentFloor < 0 || run.CurrentFloor > static_cast<int>(run.Floors.size())) {
        return "the current floor " + std::to_string(run.CurrentFloor) + " is beyond the list of " +
               std::to_string(run.Floors.size());
    }
    for (std::size_t i = 0; i < run.Floors.size(); ++i) {
        const auto met = seedByFloor.find(static_cast<int>(i));
        if (!run.Floors[i]) {
            return "the floor list has no record at " + std::to_string(i);
        }
        // A floor not met yet has no seed to compare with, so only the presence of its record is
        // checked.
        if (met != seedByFloor.end() && met->second != run.Floors[i]->seed) {
            return "the floor list's record " + std::to_string(i) + " has seed " +
                   std::to_string(run.Floors[i]->seed) + ", floor " + std::to_string(i) +
                   " had seed " + std::to_string(met->second);
        }
    }
    return std::nullopt;
}

std::optional<std::string> CheckExplored(const FloorGrid& grid,
                                         std::vector<std::uint8_t>& explored) {
    // On the first call this fills the memory with zeros, so nothing can count as lost and the
    // pass only records the grid.
    explored.resize(FloorGrid::Cells, 0);
    // One pass without branches over every cell; only a broken rule looks for its cell.
    std::uint8_t lost = 0;
    for (std::size_t i = 0; i < FloorGrid::Cells; ++i) {
        const FunctionalType type = grid.TypeAt(i);
        // Single & instead of && evaluates all three tests without a jump. The condition is
        // repeated below, when recording and when searching, and the three must stay the same.
        const auto now = static_cast<std::uint8_t>(!grid.FogAt(i) & (type != FunctionalType::Wall) &
                                                   (type != FunctionalType::Door));
        // Both sides are 0 or 1, so a bit survives only where the cell was explored and no longer
        // is: 1 & ~0 gives 1, while 1 & ~1 gives 0.
        lost |= explored[i] & ~now;
    }
    // The memory is overwritten only when nothing was lost; otherwise the search below could not
    // find the cell.
    if (lost == 0) {
        for (std::size_t i = 0; i < FloorGrid::Cells; ++i) {
            const FunctionalType type = grid.TypeAt(i);
            explored[i] = static_cast<std::uint8_t>(
                !grid.FogAt(i) & (type != FunctionalType::Wall) & (type != FunctionalType::Door));
        }
        return std::nullopt;
    }
    // Needs no upper bound, since a nonzero lost proves that some cell meets the condition.
    for (std::size_t i = 0;; ++i) {
        if (explored[i] != 0 && (grid.FogAt(i) || grid.TypeAt(i) == FunctionalType::Wall ||
                                 grid.TypeAt(i) == FunctionalType::Door)) {
            // Undoes the flat index, which runs along y first: index 2 * Side + 5 is the cell (2 -
            // Extent, 5 - Extent).
            const int x = static_cast<int>(i) / FloorGrid::Side - FloorGrid::Extent;
            const int y = static_cast<int>(i) % FloorGrid::Side - FloorGrid::Extent;
            return "the explored cell " + CellText({x, y}) + " has fog again";
        }
    }
}

// Copies of a card add up under one name. The pointers must not be null, unlike those in the hand,
// which CheckCards tests itself.
CardCounts CountCards(const std::vector<std::shared_ptr<PlayerCard>>& cards) {
    CardCounts counts;
    for (const auto& card : cards) {
        counts[card->name] += 1;
    }
    return counts;
}

std::optional<std::string> InvariantWatch::CheckFloor(const FloorState& floor, int floorIndex) {
    // Keeps the seed of the first visit: a later visit with another seed does not replace it, so
    // CheckFloorList can notice the difference.
    seedByFloor_.try_emplace(floorIndex, floor.seed);
    const std::pair<const FloorState*, std::uint64_t> reads{
        &floor, FloorChecksRead(floor) ^ static_cast<std::uint64_t>(floorIndex)};
    if (floorPassed_ == reads) {
        return std::nullopt;
    }
    if (auto broken = CheckGroups(floor)) {
        return broken;
    }
    if (auto broken = CheckStanding(floor)) {
        return broken;
    }
    // Explored cells follow only types and fog: a step that moved only the dimming changed
    // nothing they read.
    const auto version = exploredVersion_.find(floorIndex);
    if (version != exploredVersion_.end() && version->second == floor.Grid().PathVersion()) {
        return std::nullopt;
    }
    if (auto broken = CheckExplored(floor.Grid(), explored_[floorIndex])) {
        return "floor " + std::to_string(floorIndex) + ": " + *broken;
    }
    // Recorded only after the check has passed, so a broken rule is found again on the next call
    // instead of being skipped.
    exploredVersion_[floorIndex] = floor.Grid().PathVersion();
    floorPassed_ = reads;
    return std::nullopt;
}

std::optional<std::string> InvariantWatch::CheckBattle(const CombatState& battle) {
    if (!battle.battleMode || !battle.player) {
        // Outside a battle the memory is dropped, so the first look at the next battle counts its
        // deck afresh.
        ForgetBattle();
        return std::nullopt;
    }
    if (!battleDeck_) {
        battleDeck_ = CountCards(battle.player->deck.originalCards);
    }
    // Runs on every call, because creature health is not part of the cards' hash.
    if (auto broken = CheckCreatures(battle)) {
        return broken;
    }
    if (battle.energyLeft < 0) {
        return CheckCards(battle, *battleDeck_);
    }
    const std::uint64_t reads = CardsCheckReads(battle);
    if (cardsPassed_ == reads) {
        return std::nullopt;
    }
    auto broken = CheckCards(battle, *battleDeck_);
    if (!broken) {
        cardsPassed_ = reads;
    }
    return broken;
}

std::optional<std::string> InvariantWatch::Check(const GameMoment& now) {
    // The floor comes before the run because CheckFloor enters the current floor's seed in the map
    // that CheckFloorList reads below.
    if (now.floor) {
        if (auto broken = CheckFloor(*now.floor, now.floorIndex)) {
            return broken;
        }
    }
    if (now.player) {
        if (auto broken = CheckPlayer(*now.player)) {
            return broken;
        }
    }
    if (now.battle) {
        if (auto broken = CheckBattle(*now.battle)) {
            return broken;
        }
    }
    if (now.run) {
        return CheckFloorList(*now.run, seedByFloor_);
    }
    return std::nullopt;
}

}  // namespace vf::bot
