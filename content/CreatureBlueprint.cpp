/*
 * Keeps the template of a monster kind and makes creatures from it. Create rolls the health,
 * copies the action manager and hands both to a new CreatureCard along with the shared sayings. It
 * does not attach startingEffects.
 */
#include "content/CreatureBlueprint.h"

#include <algorithm>

#include "content/DefaultActionManager.h"
#include "content/Player.h"
#include "core/Rounding.h"
#include "core/RunRules.h"

namespace vf {

CreatureBlueprint::CreatureBlueprint(std::string kindName, std::string art, int die,
                                     CreatureActionManager::ActionList actionList,
                                     CreatureCard::Sayings lines, std::string infoText)
    : CreatureBlueprint(std::move(kindName), std::move(art), die,
                        std::make_unique<DefaultActionManager>(std::move(actionList)),
                        std::move(lines), std::move(infoText)) {}

CreatureBlueprint::CreatureBlueprint(std::string kindName, std::string art, int die,
                                     std::unique_ptr<CreatureActionManager> manager,
                                     CreatureCard::Sayings lines, std::string infoText)
    : name(std::move(kindName)),
      artName(std::move(art)),
      hitDie(die),
      actions(std::move(manager)),
      sayings(std::move(lines)),
      info(std::move(infoText)) {}

std::unique_ptr<CreatureCard> CreatureBlueprint::Create(int level) const {
    // Copying the manager gives each creature its own turn state; with a shared one, one
    // creature's turn would advance another's. A kind without a manager yields a creature with a
    // null one.
    auto creature =
        std::make_unique<CreatureCard>(name, artName, genHealthAtLevel(level),
                                       actions ? actions->Copy() : nullptr, sayings, level, info);
    creature->isUndead = isUndead;
    return creature;
}

bool CreatureBlueprint::HasStartingEffect(const std::string& effectName) const {
    return std::any_of(startingEffects.begin(), startingEffects.end(),
                       [&](const auto& effect) { return effect->name == effectName; });
}

// Starts from the full hitDie and adds one roll per level above 1, so level 3 adds two. Level 1
// adds a single roll with upper bound hitDie / 2 instead, which is 3 for a die of 7. Rolls draw on
// the player's deck generator and advance it.
int CreatureBlueprint::genHealthAtLevel(int level) const {
    auto& r = Player::GetInstance().deck.rng;
    int health = hitDie;
    for (int i = 1; i < level; ++i) {
        health += r.Range(1, hitDie);
    }
    if (level == 1) {
        health += r.Range(0, hitDie / 2);
    }
    // Scaling comes last so that it covers the rolls too: 20 becomes 30.
    if (RunRules::IsAtOrAbove(GloryLevel::One)) {
        health = RoundScaled(1.5f, health);
    }
    return health;
}

}  // namespace vf
