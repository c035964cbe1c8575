/*
 * Keeps the record of one battle and answers questions about it, with creatures found by address
 * or by slot. Two parallel lists carry the creatures: entry i of creatureSlots_ is the slot of
 * creatureCards[i], so both must grow and shrink together, as AddCreature, RemoveCreature and
 * ClearCreatures do. A hit puts a fallen creature on destroyList but leaves it in its slot until
 * RemoveCreature is called for it. Copying the state clones the creatures first and then redirects
 * the marks to the clones.
 */
#include "combat/CombatState.h"

#include <algorithm>

#include "content/BattleRules.h"

namespace vf {

namespace {

// The clone standing for a creature of the original's list, or null for one no longer there.
CreatureCard* Twin(const std::vector<std::unique_ptr<CreatureCard>>& from,
                   const std::vector<std::unique_ptr<CreatureCard>>& to, const CreatureCard* c) {
    // Creatures pair up by position, so the clones must already be complete and in the same order
    // as the originals.
    for (size_t i = 0; i < from.size(); ++i) {
        if (from[i].get() == c) {
            return to[i].get();
        }
    }
    return nullptr;
}

// Keeps the order and any repeats, which matters for enemiesToSkip: a creature listed twice loses
// two turns, and so does its clone. A mark on a creature that has left the list is dropped.
std::vector<CreatureCard*> Twins(const std::vector<std::unique_ptr<CreatureCard>>& from,
                                 const std::vector<std::unique_ptr<CreatureCard>>& to,
                                 const std::vector<CreatureCard*>& marked) {
    std::vector<CreatureCard*> twins;
    twins.reserve(marked.size());
    for (const CreatureCard* c : marked) {
        if (CreatureCard* twin = Twin(from, to, c)) {
            twins.push_back(twin);
        }
    }
    return twins;
}

}  // namespace

// The slots can be copied as they are because the clones are pushed in the same order as the
// originals. The graveyard is not copied; the new state starts with an empty one.
CombatState::CombatState(const CombatState& other)
    : battleMode(other.battleMode),
      player(other.player),
      turnEndPlayerEffects(other.turnEndPlayerEffects),
      turnStartPlayerEffects(other.turnStartPlayerEffects),
      isPlayersTurn(other.isPlayersTurn),
      enemyHasPlayed(other.enemyHasPlayed),
      encounterIsDone(other.encounterIsDone),
      TurnsThisEncounter(other.TurnsThisEncounter),
      energyLeft(other.energyLeft),
      focusStrengthModifier(other.focusStrengthModifier),
      resetFocus(other.resetFocus),
      creatureSlots_(other.creatureSlots_) {
    creatureCards.reserve(other.creatureCards.size());
    for (const auto& creature : other.creatureCards) {
        creatureCards.push_back(creature->Clone());
    }
    // Needs the finished clones; pointers copied straight from the other state would mark its
    // creatures instead of these.
    destroyList = Twins(other.creatureCards, creatureCards, other.destroyList);
    enemiesToSkip = Twins(other.creatureCards, creatureCards, other.enemiesToSkip);
    for (size_t slot = 0; slot < playerHand.size(); ++slot) {
        if (const auto& card = other.playerHand[slot]) {
            auto copy = std::make_shared<PlayerCard>(*card);
            // The picture belongs to the original card. With obj null, ShowHandCardCosts leaves
            // the copy alone.
            copy->obj = nullptr;
            if (copy->action) {
                // The action itself decides which action the copied card gets.
                copy->action = copy->action->ActionForCopy(copy->action);
            }
            playerHand[slot] = std::move(copy);
        }
    }
}

// Matches by address, not by name or value, so a clone is not found in the state it was copied
// from.
int CombatState::SlotOf(const CreatureCard& creature) const {
    for (size_t i = 0; i < creatureCards.size(); ++i) {
        if (creatureCards[i].get() == &creature) {
            return creatureSlots_[i];
        }
    }
    return -1;
}

// A creature at 0 health still fills its slot here until it is removed, so FreeSlots does not
// offer that slot yet.
CreatureCard* CombatState::CreatureAt(int slot) const {
    for (size_t i = 0; i < creatureCards.size(); ++i) {
        if (creatureSlots_[i] == slot) {
            return creatureCards[i].get();
        }
    }
    return nullptr;
}

std::vector<int> CombatState::FreeSlots() const {
    std::vector<int> free;
    for (int slot = 0; slot < BattleRules::CreatureSlots; ++slot) {
        if (!CreatureAt(slot)) {
            free.push_back(slot);
        }
    }
    return free;
}

// Walks the slots rather than the list, since acting order need not follow slot order. Row 1 gives
// slots 3, 4 and 5, as 3 / 3 and 5 / 3 are both 1.
std::vector<CreatureCard*> CombatState::CreaturesInRow(int row) const {
    std::vector<CreatureCard*> found;
    for (int slot = 0; slot < BattleRules::CreatureSlots; ++slot) {
        CreatureCard* creature = CreatureAt(slot);
        if (creature && BattleRules::RowOf(slot) == row) {
            found.push_back(creature);
        }
    }
    return found;
}

std::vector<CreatureCard*> CombatState::Creatures() const {
    std::vector<CreatureCard*> all;
    for (const auto& creature : creatureCards) {
        all.push_back(creature.get());
    }
    return all;
}

// The slot is not checked; the caller picks a free one, for instance from FreeSlots.
void CombatState::AddCreature(std::unique_ptr<CreatureCard> creature, int slot) {
    creatureCards.push_back(std::move(creature));
    creatureSlots_.push_back(slot);
}

// A creature not in the list is ignored, so removing one twice does no harm. That can come up
// because destroyList may name a creature more than once.
void CombatState::RemoveCreature(const CreatureCard& creature) {
    const auto it = std::find_if(creatureCards.begin(), creatureCards.end(),
                                 [&](const auto& c) { return c.get() == &creature; });
    if (it == creatureCards.end()) {
        return;
    }
    // The position is taken before the erase, which invalidates the iterator, and is needed to
    // drop the matching slot.
    const auto index = it - creatureCards.begin();
    // Moving the owner keeps the object at its address, so pointers to the creature stay valid.
    graveyard_.push_back(std::move(*it));
    creatureCards.erase(it);
    creatureSlots_.erase(creatureSlots_.begin() + index);
}

void CombatState::ClearCreatures() {
    creatureCards.clear();
    creatureSlots_.clear();
}

std::vector<PlayerCard*> CombatState::HandCards() const {
    std::vector<PlayerCard*> hand;
    for (const auto& card : playerHand) {
        hand.push_back(card.get());
    }
    return hand;
}

// Empty slots are passed over and health costs are not counted. A card costing 0 is playable even
// with no energy left.
bool CombatState::CanPlayAnyCard() const {
    return std::any_of(playerHand.begin(), playerHand.end(), [this](const auto& card) {
        return card && card->energyCost() <= energyLeft;
    });
}

std::vector<std::string> CombatState::StartOfTurnEffectNames() const {
    std::vector<std::string> names;
    for (const auto& creature : creatureCards) {
        for (const auto& effect : creature->currentEffects) {
            if (effect->Type == EffectType::StartOfTurn &&
                std::find(names.begin(), names.end(), effect->name) == names.end()) {
                names.push_back(effect->name);
            }
        }
    }
    return names;
}

// A creature hit again while already down is marked once more. The focus is flagged for reset even
// when the defences let nothing through.
int CombatState::HitCreature(CreatureCard& creature, int damage) {
    const int dealt = BattleRules::HitCreature(creature, damage);
    if (creature.currentHealth <= 0) {
        destroyList.push_back(&creature);
    }
    resetFocus = true;
    return dealt;
}

}  // namespace vf
