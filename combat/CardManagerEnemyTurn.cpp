// The creatures' side of the battle: the hand-over, their start-of-turn effects and actions, and
// handing the turn back to the player.
#include <algorithm>

#include "audio/NoiseMaker.h"
#include "combat/BattleAnimations.h"
#include "combat/CardManager.h"
#include "combat/CardTracker.h"
#include "content/CreatureAction.h"
#include "content/Creatures.h"
#include "content/Player.h"
#include "engine/Engine.h"

namespace vf {

engine::Routine CardManager::FrameLoop() {
    for (;;) {
        co_await engine::NextFrame{};
        if (state_.battleMode && !state_.isPlayersTurn && !state_.enemyHasPlayed &&
            !state_.encounterIsDone) {
            const auto hooks = state_.turnEndPlayerEffects;
            for (const auto& hook : hooks) {
                hook->Execute();
            }
            state_.enemyHasPlayed = true;
            StartHere(EnemyTurn());
        }
    }
}

engine::Routine CardManager::EnemyTurn() {
    ClearTopPanel();
    co_await Paced(0.5);

    for (const auto& name : state_.StartOfTurnEffectNames()) {
        co_await playStartTurnEffectsWithName(name);
    }
    decrementEffectsRemainingDuration();

    hasteSecondActionDue_ = false;
    for (int i = 0; i < static_cast<int>(state_.creatureCards.size()); ++i) {
        CreatureCard& creature = *state_.creatureCards[static_cast<size_t>(i)];
        if (const auto skip =
                std::find(state_.enemiesToSkip.begin(), state_.enemiesToSkip.end(), &creature);
            skip != state_.enemiesToSkip.end()) {
            state_.enemiesToSkip.erase(skip);
            hasteSecondActionDue_ = false;
            continue;
        }
        // The final figure has no manager: it never acts.
        const auto action = creature.actions ? creature.actions->getNextAction() : nullptr;
        if (!action) {
            continue;
        }
        action->setModifiers(creature.getEffectsOfType(EffectType::AttackModifier));
        UpdateTopPanel(creature.Picture(), creature.name + " uses...\n" + action->name + "!!");
        co_await ActCreature(creature, *action);
        if (creature.currentHealth <= 0) {
            ScheduleDestroy(creature);
            DoDestroyList();
            hasteSecondActionDue_ = false;
            --i;
        } else if (creature.HasEffect("Haste")) {
            if (!hasteSecondActionDue_) {
                hasteSecondActionDue_ = true;
                --i;
            } else {
                hasteSecondActionDue_ = false;
            }
        }
    }

    EnsureCreatureInnateEffects();
    BeginPlayerTurn();
}

void CardManager::BeginPlayerTurn() {
    UpdateTopPanel(PlayerPicture(), "It is your turn.");
    state_.isPlayersTurn = true;
    CardTracker::Instance().StartTurn();
    updateEnergy(state_.player->doesEnergyCarryOver ? state_.energyLeft + state_.player->maxEnergy
                                                    : state_.player->maxEnergy);
    view_.screen.clock.visible = true;
    const auto hooks = state_.turnStartPlayerEffects;
    for (const auto& hook : hooks) {
        hook->Execute();
    }
}

engine::Routine CardManager::ActCreature(CreatureCard& creature, CreatureAction& action) {
    engine::Entity& figure = *creature.obj;
    const int restingOrder = figure.drawOrder;
    const engine::Vec2 home = figure.position;
    figure.drawOrder = 20;
    auto& audio = NoiseMaker::Instance();
    std::string result;
    switch (action.GetAnimationType()) {
        case CreatureAnimationType::Bump:
            co_await anim::MoveTo(figure, BattleScreen::BumpTarget, 0.05 / pace_);
            result = action.Execute(creature);
            audio.Play(action.audioClip);
            co_await anim::MoveTo(figure, home, 0.05 / pace_);
            break;
        case CreatureAnimationType::Swirl:
            audio.Play(action.audioClip);
            co_await anim::Swirl(figure, 0.06 / pace_);
            co_await Paced(0.5);
            result = action.Execute(creature);
            break;
        case CreatureAnimationType::Shake:
            co_await anim::Shake(figure, home, scene_.GetEngine().CosmeticRandom(), 0.05 / pace_);
            co_await Paced(0.5);
            result = action.Execute(creature);
            break;
        case CreatureAnimationType::None:
            result = action.Execute(creature);
            break;
    }
    UpdateTopPanel(creature.Picture(), result);
    co_await Paced(0.8);
    figure.drawOrder = restingOrder;
}

engine::Routine CardManager::playStartTurnEffectsWithName(std::string effectName) {
    double seconds = 0;
    for (const auto& creature : Creatures()) {
        if (Effect* effect = creature->getEffectyByName(effectName)) {
            const double delay = effect->delay;
            const auto keep = effect->shared_from_this();
            keep->Apply();
            keep->PlayVisual(*creature);
            seconds = std::max(seconds, delay);
        }
    }
    co_await Paced(seconds);
    if (DoDestroyList()) {
        co_await Paced(0.75);
    }
}

void CardManager::decrementEffectsRemainingDuration() {
    for (const auto& creature : state_.creatureCards) {
        // An expiring effect removes itself; walk a copy so the next one is not skipped.
        const auto effects = creature->currentEffects;
        for (const auto& effect : effects) {
            effect->decrementDurationCounter();
        }
    }
}

void CardManager::EnsureCreatureInnateEffects() {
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

}  // namespace vf
