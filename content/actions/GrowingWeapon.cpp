/*
 * Two weapons whose damage grows as they are used, one for good after a kill and one for a single
 * battle. Both deal their hit first, then walk the cards through ForEachOfKind and change the
 * matching actions, so a hit never includes the growth it causes. The shared state is the deck in
 * PlayerCards: what is written there is what later copies of its cards start from.
 */
#include "content/actions/GrowingWeapon.h"

#include "content/BattleOperations.h"
#include "content/CreatureCard.h"
#include "content/PlayerCards.h"
#include "content/actions/ActionSupport.h"

namespace vf {

namespace {

// Runs the change on the action of every card in the list that has this action kind (and, when
// a name is given, that name).
template <class Kind, class Change>
void ForEachOfKind(const std::vector<PlayerCard*>& cards, const std::string& name, Change change) {
    // Null cards are passed over, and an empty name matches every card. The cast then drops cards
    // with no action or another kind of action.
    for (PlayerCard* card : cards) {
        if (!card || (!name.empty() && card->name != name)) {
            continue;
        }
        if (auto* action = dynamic_cast<Kind*>(card->action.get())) {
            change(*action);
        }
    }
}

// The pointers are borrowed from the deck, so the list is good only while those cards stay in it.
std::vector<PlayerCard*> DeckCards() {
    std::vector<PlayerCard*> cards;
    for (const auto& card : PlayerCards::Instance().originalCards) {
        cards.push_back(card.get());
    }
    return cards;
}

}  // namespace

std::string GrowingWeapon::Execute(CreatureCard* target) {
    const int dealt = DealToTarget(target, damage);
    if (target && target->currentHealth <= 0) {
        // The played card is a hand copy, so the deck cards to grow are found by their damage.
        const int grownFrom = damage;
        // Every deck weapon at the same damage grows, not just one. With damage 5 and increase 3,
        // two deck cards at 5 both become 8, while one already at 8 stays there.
        ForEachOfKind<GrowingWeapon>(DeckCards(), "", [&](GrowingWeapon& weapon) {
            if (weapon.damage == grownFrom) {
                weapon.damage += damageIncrease;
            }
        });
    }
    return "You did " + std::to_string(dealt) + " damage.";
}

std::string GrowingWeapon::GetDescription() {
    return "Deals " + std::to_string(damage) + " " + DamageTypeName(damageType) +
           " damage. Permanently gains +" + std::to_string(damageIncrease) +
           " damage when it kills an enemy";
}

std::shared_ptr<GrowingWeapon> GrowingWeapon::Copy() const {
    return std::make_shared<GrowingWeapon>(damage, damageIncrease, damageType);
}

std::string GrowingWeaponAllCopiesPerCombat::Execute(CreatureCard* target) {
    const int dealt = DealToTarget(target, modifyDamageType(currentDamage));
    // Deck cards and hand cards hold separate actions, so both lists are needed for copies already
    // drawn to grow along with the deck.
    auto cards = DeckCards();
    for (PlayerCard* card : BattleOperations::Current().HandCards()) {
        cards.push_back(card);
    }
    const int increase = damageIncrease;
    ForEachOfKind<GrowingWeaponAllCopiesPerCombat>(
        cards, cardName,
        [increase](GrowingWeaponAllCopiesPerCombat& weapon) { weapon.currentDamage += increase; });
    return "You did " + std::to_string(dealt) + " damage.";
}

std::string GrowingWeaponAllCopiesPerCombat::GetDescription() {
    return formatDescription("Deals {" + std::to_string(currentDamage) + "} " +
                             DamageTypeName(damageType) + " damage. Gains +" +
                             std::to_string(damageIncrease) +
                             " damage each time a copy of this card is played per combat");
}

void GrowingWeaponAllCopiesPerCombat::OnCombatEnd() {
    const int reset = startingDamage;
    ForEachOfKind<GrowingWeaponAllCopiesPerCombat>(
        DeckCards(), cardName,
        [reset](GrowingWeaponAllCopiesPerCombat& weapon) { weapon.currentDamage = reset; });
}

std::shared_ptr<GrowingWeaponAllCopiesPerCombat> GrowingWeaponAllCopiesPerCombat::Copy() const {
    // The constructor takes one damage for both fields, so a copy of a weapon grown from 6 to 10
    // has 10 as its starting damage too.
    return std::make_shared<GrowingWeaponAllCopiesPerCombat>(currentDamage, damageIncrease,
                                                             damageType, cardName);
}

}  // namespace vf
