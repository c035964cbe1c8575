#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/BattleArenaScene.h"
#include "combat/CardTracker.h"
#include "content/CardLibraryContent.h"
#include "content/CreatureAction.h"
#include "content/CreatureBlueprint.h"
#include "content/Creatures.h"
#include "content/EffectsLib.h"
#include "content/NonRandomActionManager.h"
#include "content/Player.h"
#include "content/PlayerCards.h"
#include "run/GameManager.h"
#include "run/SaveGame.h"
#include "support/GameSounds.h"
#include "support/TestWorld.h"

namespace testing_support {

// A creature action for fixtures: hits the player for a fixed amount (through block), or does
// nothing when the amount is 0, with the animation given.
class FixtureHit final : public vf::CreatureAction {
  public:
    FixtureHit(std::string actionName, int hit, vf::CreatureAnimationType animation)
        : CreatureAction(std::move(actionName), "Hit"), damage(hit), look(animation) {}
    std::string Execute(vf::CreatureCard&) override {
        if (damage > 0) {
            vf::BattleOperations::Current().DamagePlayer(damage, true);
        }
        return "It hit you for " + std::to_string(damage) + "!";
    }
    std::string GetInfo() const override { return name + ": hits for " + std::to_string(damage); }
    vf::CreatureAnimationType GetAnimationType() const override { return look; }
    float getAverageDamage() const override { return static_cast<float>(damage); }
    int damage;
    vf::CreatureAnimationType look;
};

// Summons a fixture creature every turn.
class FixtureSummon final : public vf::CreatureAction {
  public:
    explicit FixtureSummon(std::string minion)
        : CreatureAction("Call", "Summon"), who(std::move(minion)) {}
    std::string Execute(vf::CreatureCard&) override {
        return vf::BattleOperations::Current().SummonCreature(who, 0) ? "It summoned!"
                                                                      : "It failed!";
    }
    std::string GetInfo() const override { return "Call"; }
    vf::CreatureAnimationType GetAnimationType() const override {
        return vf::CreatureAnimationType::None;
    }
    float getAverageDamage() const override { return 0; }
    std::string who;
};

// A card action for fixtures: damages the target (or every creature) by a fixed amount, or
// adds block, and reports what it saw of the tracker.
class FixtureStrike final : public vf::PlayerAction {
  public:
    FixtureStrike(int hit, bool everyone, vf::DamageType type = vf::DamageType::physical)
        : PlayerAction(type), damage(hit), all(everyone) {}
    std::string Execute(vf::CreatureCard* target) override {
        auto& battle = vf::BattleOperations::Current();
        seenCardsThisTurn = battle.CardsPlayedThisTurn();
        if (all) {
            for (auto* creature : battle.Creatures()) {
                battle.DealDamageToCreature(*creature, damage, true);
            }
        } else if (target) {
            battle.DealDamageToCreature(*target, damage, true);
        }
        return "Hit for " + std::to_string(damage) + ".";
    }
    std::string GetDescription() override { return "Deals " + std::to_string(damage) + " damage"; }
    int damage;
    bool all;
    int seenCardsThisTurn = -1;
};

// Runs a callback when played (next-card cost, focus, energy, ...).
class FixtureEffectCard final : public vf::PlayerAction {
  public:
    explicit FixtureEffectCard(std::function<void()> what) : run(std::move(what)) {}
    std::string Execute(vf::CreatureCard*) override {
        run();
        return "Done.";
    }
    std::string GetDescription() override { return "Does a thing"; }
    std::function<void()> run;
};

// A battle in the arena scene against fixture creatures with fixture cards, driven through the
// real gestures on the simulated clock.
class BattleTest : public ::testing::Test {
  protected:
    TestWorld t;
    engine::Engine& e = *t.engine;
    vf::BattleArenaScene* arena = nullptr;
    vf::CardManager* battle = nullptr;
    std::shared_ptr<FixtureStrike> strikeAction = std::make_shared<FixtureStrike>(3, false);

    void SetUp() override {
        AddGameSounds(e.Assets());
        e.Scenes().Register(vf::BattleArenaScene::SceneName, [](engine::Engine& en) {
            return std::make_unique<vf::BattleArenaScene>(en);
        });
        AddKind("Dummy",
                {std::make_shared<FixtureHit>("Poke", 0, vf::CreatureAnimationType::None)});
        AddKind("Brute",
                {std::make_shared<FixtureHit>("Smash", 8, vf::CreatureAnimationType::None)});
        AddKind("Bumper",
                {std::make_shared<FixtureHit>("Ram", 2, vf::CreatureAnimationType::Bump)});
        AddKind("Caller", {std::make_shared<FixtureSummon>("Dummy")});
        auto& manager = vf::World::Current().Instance<vf::GameManager>();
        manager.CurrentGameState = std::make_shared<vf::SaveGame>();
        // Only the fixture cards below, unless a suite plays the game's own cards.
        if (!WithCardTable()) {
            vf::CardLibraryContent::Get().Install([](vf::PlayerCards&) {});
        }
        vf::Player::ResetInstance();
        AddCard("Strike", strikeAction, 1);
        AddCard("Cleave", std::make_shared<FixtureStrike>(5, true), 2)->untargeted = true;
        AddCard("Spark", std::make_shared<FixtureStrike>(1, false, vf::DamageType::magic), 0);
        UseDeck({"Strike", "Strike", "Strike", "Strike", "Strike", "Strike"});
    }

    // Whether the decks hold the game's card table besides the fixture cards.
    virtual bool WithCardTable() const { return false; }

    void AddKind(const std::string& name, vf::CreatureActionManager::ActionList actions,
                 std::vector<std::shared_ptr<vf::Effect>> innate = {}) {
        auto kind = std::make_unique<vf::CreatureBlueprint>(
            name, "Creatures/" + name, 1,
            std::make_unique<vf::NonRandomActionManager>(std::move(actions)), nullptr,
            "A test creature");
        kind->startingEffects = std::move(innate);
        vf::Creatures::Instance().Add(std::move(kind));
    }
    std::shared_ptr<vf::PlayerCard> AddCard(const std::string& name,
                                            std::shared_ptr<vf::PlayerAction> action, int cost) {
        auto card =
            std::make_shared<vf::PlayerCard>(name, 10, name, std::nullopt, cost, std::move(action));
        vf::Player::GetInstance().deck.AddToLibrary(card, false);
        return card;
    }
    void UseDeck(const std::vector<std::string>& names) {
        vf::Player::GetInstance().deck.ResetHand(names);
    }
    // Starts the fight; each foe gets the health given (so fights are exact).
    void Fight(std::vector<std::pair<std::string, int>> foes) {
        ASSERT_TRUE(e.Scenes().Load(vf::BattleArenaScene::SceneName));
        arena = static_cast<vf::BattleArenaScene*>(e.CurrentScene());
        battle = &arena->Battle();
        std::vector<vf::BattleFoe> group;
        for (const auto& [name, health] : foes) {
            group.push_back({name, 1});
        }
        arena->Fight(group);
        for (size_t i = 0; i < foes.size() && i < battle->State().creatureCards.size(); ++i) {
            battle->State().creatureCards[i]->currentHealth = foes[i].second;
            battle->State().creatureCards[i]->maxHealth = foes[i].second;
        }
    }
    vf::Player& player() { return *battle->State().player; }
    engine::Gestures& input() { return e.CurrentScene()->Input(); }
    // Drags the card of a hand slot onto a creature slot (or a battle point) and lets go.
    void Drag(int handSlot, engine::Vec2 to) {
        const auto from =
            battle->ToScreen(battle->Screen().layout.handSlots[static_cast<size_t>(handSlot)]);
        input().PointerDown(from, e.Now());
        e.Advance(0.02);
        input().PointerMove(battle->ToScreen(to), e.Now());
        e.Advance(0.02);
        input().PointerUp(battle->ToScreen(to), e.Now());
    }
    void PlayOn(int handSlot, int creatureSlot) {
        Drag(handSlot, battle->Screen().layout.creatureSlots[static_cast<size_t>(creatureSlot)]);
    }
    void Tap(engine::Vec2 battlePoint) {
        const auto p = battle->ToScreen(battlePoint);
        input().PointerDown(p, e.Now());
        input().PointerUp(p, e.Now());
    }
    void TapClock() { Tap(battle->Screen().clock.position); }
    // Ends the turn and runs the clock until the player's turn is back.
    void EndTurnAndWait() {
        TapClock();
        for (int i = 0; i < 2000 && !battle->State().isPlayersTurn; ++i) {
            e.Step(engine::FixedStep);
        }
    }
    void AdvanceTo(double time) { e.Advance(time - e.Now()); }
    std::string Message() const { return battle->Screen().topPanelText.text; }
};

}  // namespace testing_support
