/*
 * Two creature turns that act on the player's resources instead of dealing damage: one heals, the
 * other takes gold. Execute passes the fixed amount to the current BattleOperations and returns
 * the battle text, while GetInfo describes the move without performing it. Neither uses the acting
 * creature.
 */
#include "content/creature_actions/PlayerResourceActions.h"

#include "content/BattleOperations.h"
#include "content/MonsterStatistics.h"

namespace vf {

CreatureHealPlayer::CreatureHealPlayer(std::string actionName, int healing)
    : CreatureAction(std::move(actionName), "Summon"), amount(healing) {}

std::string CreatureHealPlayer::Execute(CreatureCard& /*creature*/) {
    BattleOperations::Current().HealPlayer(amount);
    // The text states the configured amount; no result of the heal is read back.
    return "It healed you " + std::to_string(amount) + " hit points!";
}

std::string CreatureHealPlayer::GetInfo() const {
    return name + ": Heals the player " + std::to_string(amount) + " hit points!";
}

float CreatureHealPlayer::getAverageDamage() const {
    return MonsterStatistics::PlayerHealStatistic * static_cast<float>(amount);
}

StealGoldAction::StealGoldAction(std::string actionName, int gold)
    : CreatureAction(std::move(actionName), "Small Coins"), amount(gold) {}

std::string StealGoldAction::Execute(CreatureCard& /*creature*/) {
    BattleOperations::Current().PlayerLoseGold(amount);
    return "It stole " + std::to_string(amount) + " gold!";
}

std::string StealGoldAction::GetInfo() const {
    return name + ": Steals " + std::to_string(amount) +
           " from your stash and permanently destroys it";
}

}  // namespace vf
