/*
 * Summoning goes through the current BattleOperations, whose answer picks the success or failure
 * text; the strength estimate comes from MonsterStatistics without summoning anything.
 */
#include "content/creature_actions/SummonMinion.h"

#include "content/BattleOperations.h"
#include "content/MonsterStatistics.h"

namespace vf {

SummonMinion::SummonMinion(std::string actionName, std::string minion, int levelMod)
    : CreatureAction(std::move(actionName), "Summon"),
      minionName(std::move(minion)),
      levelModifier(levelMod) {}

std::string SummonMinion::Execute(CreatureCard& /*creature*/) {
    if (BattleOperations::Current().SummonCreature(minionName, levelModifier)) {
        return "It summoned a " + minionName + "!";
    }
    return "It tried to summon a " + minionName + ", but couldn't!";
}

float SummonMinion::getAverageDamage() const {
    // The lookup uses only the name, so levelModifier does not change the estimate.
    return MonsterStatistics::getCreatureEncounterStats(minionName).averageDamagePerTurn();
}

}  // namespace vf
