// The turn frame of the battle's rules: the clock, the hand-over, the creatures' turn and the
// player's next turn.
#include <algorithm>

#include "combat/Battle.h"
#include "content/CreatureAction.h"
#include "content/Creatures.h"
#include "content/Player.h"

namespace vf {

// Both flags false means that the hand-over is still due, which RunEnemyTurn checks before
// anything else.
void Battle::EndTurn() {
    Tracker().EndTurn();
    state_.isPlayersTurn = false;
    state_.enemyHasPlayed = false;
    ++state_.TurnsThisEncounter;
}

void Battle::HandOver() {
    // Runs over a copy, so a hook that adds or drops hooks cannot upset the loop.
    const auto hooks = state_.turnEndPlayerEffects;
    for (const auto& hook : hooks) {
        hook->Execute();
    }
    state_.enemyHasPlayed = true;
    hasteSecondActionDue_ = false;
}

// Returns the longest delay among the affected creatures, not the sum: delays of 0.3 and 0.5 give
// 0.5.
double Battle::playStartTurnEffectsWithName(const std::string& effectName) {
    double seconds = 0;
    for (CreatureCard* creature : Creatures()) {
        if (Effect* effect = creature->getEffectyByName(effectName)) {
            const double delay = effect->delay;
            // Apply may make the creature let go of the effect; this reference keeps it alive for
            // PlayVisual.
            const auto keep = effect->shared_from_this();
            keep->Apply();
            keep->PlayVisual(*creature);
            seconds = std::max(seconds, delay);
        }
    }
    return seconds;
}

void Battle::decrementEffectsRemainingDuration() {
    for (const auto& creature : state_.creatureCards) {
        // An expiring effect removes itself; walk a copy so the next one is not skipped.
        const auto effects = creature->currentEffects;
        for (const auto& effect : effects) {
            effect->decrementDurationCounter();
        }
    }
}

bool Battle::TakeSkip(CreatureCard& creature) {
    const auto skip =
        std::find(state_.enemiesToSkip.begin(), state_.enemiesToSkip.end(), &creature);
    if (skip == state_.enemiesToSkip.end()) {
        return false;
    }
    state_.enemiesToSkip.erase(skip);
    // A skip can also eat the second action of a hasted creature; without this reset the next
    // creature would inherit the flag.
    hasteSecondActionDue_ = false;
    return true;
}

std::shared_ptr<CreatureAction> Battle::NextAction(CreatureCard& creature) {
    // The final figure has no manager: it never acts.
    auto action = creature.actions ? creature.actions->getNextAction() : nullptr;
    if (action) {
        action->setModifiers(creature.getEffectsOfType(EffectType::AttackModifier));
    }
    return action;
}

// Returns the index that the loop in RunEnemyTurn then increments, so i - 1 means the same place
// again. If the creature at 1 dies, 0 comes back, the removal shifts the next creature into place
// 1, and the loop visits it there.
int Battle::AfterAction(CreatureCard& creature, int i) {
    if (creature.currentHealth <= 0) {
        ScheduleDestroy(creature);
        hasteSecondActionDue_ = false;
        return i - 1;
    }
    if (creature.HasEffect("Haste")) {
        // The first action flips the flag to true and repeats the place; the second flips it back
        // and moves on.
        hasteSecondActionDue_ = !hasteSecondActionDue_;
        return hasteSecondActionDue_ ? i - 1 : i;
    }
    return i;
}

void Battle::EnsureCreatureInnateEffects() {
    for (const auto& creature : state_.creatureCards) {
        const CreatureBlueprint* kind = vf::Creatures::Instance().GetByName(creature->name);
        if (!kind) {
            continue;
        }
        for (const auto& innate : kind->startingEffects) {
            if (!creature->HasEffect(innate->name)) {
                creature->AddEffect(innate->copy());
            }
        }
    }
}

void Battle::BeginPlayerTurn(Player& player) {
    state_.isPlayersTurn = true;
    Tracker().StartTurn();
    // With 1 energy left and a maximum of 3, carrying over gives 4, otherwise 3. This comes before
    // the hooks, so energy they add is not overwritten.
    SetEnergy(player.doesEnergyCarryOver ? state_.energyLeft + player.maxEnergy : player.maxEnergy);
    const auto hooks = state_.turnStartPlayerEffects;
    for (const auto& hook : hooks) {
        hook->Execute();
    }
}

void Battle::RunEnemyTurn() {
    if (!state_.enemyHasPlayed) {
        HandOver();
    }
    for (const auto& name : state_.StartOfTurnEffectNames()) {
        playStartTurnEffectsWithName(name);
        // Clears the dead after each effect name, so a creature killed by one effect does not take
        // the next.
        DoDestroyList();
    }
    // Durations drop after the start-of-turn effects ran, so an effect in its last turn still
    // applies.
    decrementEffectsRemainingDuration();
    hasteSecondActionDue_ = false;
    for (int i = 0; i < static_cast<int>(state_.creatureCards.size()) && !Lost(); ++i) {
        CreatureCard& creature = *state_.creatureCards[static_cast<size_t>(i)];
        if (TakeSkip(creature)) {
            continue;
        }
        const auto action = NextAction(creature);
        if (!action) {
            continue;
        }
        action->Execute(creature);
        i = AfterAction(creature, i);
        if (!state_.destroyList.empty()) {
            DoDestroyList();
        }
    }
    if (Lost() || Won()) {
        return;
    }
    EnsureCreatureInnateEffects();
    BeginPlayerTurn(*state_.player);
}

}  // namespace vf
