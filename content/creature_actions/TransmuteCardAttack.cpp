/*
 * A creature's move that swaps a random player card for a set one, through the current
 * BattleOperations, and names both in its text. The methods here dereference newCard without a
 * check, so it must not be null.
 */
#include "content/creature_actions/TransmuteCardAttack.h"

#include "content/BattleOperations.h"
#include "content/MonsterStatistics.h"
#include "content/PlayerCard.h"

namespace vf {

TransmuteCardAttack::TransmuteCardAttack(std::string actionName,
                                         std::shared_ptr<const PlayerCard> card)
    : CreatureAction(std::move(actionName), "Transmute"), newCard(std::move(card)) {}

std::string TransmuteCardAttack::Execute(CreatureCard& /*creature*/) {
    const std::string replaced = BattleOperations::Current().ReplaceRandomPlayerCard(*newCard);
    return "It transmuted your " + replaced + " to a " + newCard->name + "!";
}

std::string TransmuteCardAttack::GetInfo() const {
    return name + ": Turns a piece of your equipment into a " + newCard->name;
}

float TransmuteCardAttack::getAverageDamage() const {
    // A card costing 2 energy and 3 health rates 2 * EnergyStatistic + 3.
    return static_cast<float>(newCard->energyCost()) * MonsterStatistics::EnergyStatistic +
           static_cast<float>(newCard->healthCost);
}

}  // namespace vf
