// The creatures' side of the battle on screen: the hand-over, their start-of-turn effects and
// actions with their waits and animations, and handing the turn back to the player.
#include <algorithm>

#include "audio/NoiseMaker.h"
#include "combat/BattleAnimations.h"
#include "combat/CardManager.h"
#include "content/CreatureAction.h"
#include "content/Player.h"
#include "engine/Engine.h"

namespace vf {

// Runs the creatures' turn as coroutines. The frame loop tests the battle flags once a frame and,
// when the creatures are due to act, calls HandOver and starts EnemyTurn without waiting for it.
// Those flags must stop matching before the next frame, or a second EnemyTurn would run beside the
// first. EnemyTurn plays the start-of-turn effects, lets the creatures act one after another and
// ends in BeginPlayerTurn. The rules are applied through battle_, while this side adds panel text,
// waits and movement.
engine::Routine CardManager::FrameLoop() {
    for (;;) {
        co_await engine::NextFrame{};
        if (state_.battleMode && !state_.isPlayersTurn && !state_.enemyHasPlayed &&
            !state_.encounterIsDone) {
            battle_.HandOver();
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
    // Durations drop once, after the whole loop above, so each effect is played before this turn's
    // reduction.
    decrementEffectsRemainingDuration();

    for (int i = 0; i < static_cast<int>(state_.creatureCards.size()); ++i) {
        CreatureCard& creature = *state_.creatureCards[static_cast<size_t>(i)];
        if (battle_.TakeSkip(creature)) {
            continue;
        }
        const auto action = battle_.NextAction(creature);
        if (!action) {
            continue;
        }
        UpdateTopPanel(creature.Picture(), creature.name + " uses...\n" + action->name + "!!");
        co_await ActCreature(creature, *action);
        // The returned index goes through the loop's ++i: getting i back moves on to the next
        // slot, while i - 1 would visit this slot again.
        i = battle_.AfterAction(creature, i);
        if (!state_.destroyList.empty()) {
            DoDestroyList();
        }
    }

    EnsureCreatureInnateEffects();
    BeginPlayerTurn();
}

void CardManager::BeginPlayerTurn() {
    UpdateTopPanel(PlayerPicture(), "It is your turn.");
    view_.screen.clock.visible = true;
    battle_.BeginPlayerTurn(*state_.player);
}

// The creature needs a figure, and both references must stay valid across the waits; EnemyTurn
// keeps the action in its own frame meanwhile. Dividing by pace_ shortens the steps: at pace 2,
// 0.05 becomes 0.025.
engine::Routine CardManager::ActCreature(CreatureCard& creature, CreatureAction& action) {
    engine::Entity& figure = *creature.obj;
    const int restingOrder = figure.drawOrder;
    const engine::Vec2 home = figure.position;
    figure.drawOrder = 20;
    auto& audio = NoiseMaker::Instance();
    std::string result;
    switch (action.GetAnimationType()) {
        case CreatureAnimationType::Bump:
            co_await anim::MoveTo(figure, view_.screen.layout.bumpTarget, 0.05 / pace_);
            // The blow lands between the two moves, while the figure is at the bump target.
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

// The name is taken by value so that the coroutine owns it across its waits.
engine::Routine CardManager::playStartTurnEffectsWithName(std::string effectName) {
    co_await Paced(battle_.playStartTurnEffectsWithName(effectName));
    if (DoDestroyList()) {
        co_await Paced(0.75);
    }
}

void CardManager::decrementEffectsRemainingDuration() {
    battle_.decrementEffectsRemainingDuration();
}

void CardManager::EnsureCreatureInnateEffects() {
    battle_.EnsureCreatureInnateEffects();
}

}  // namespace vf
