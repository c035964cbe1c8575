#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/CreatureCard.h"
#include "content/EffectsLib.h"
#include "content/NonRandomActionManager.h"
#include "content/Player.h"
#include "content/PlayerCards.h"
#include "game/content/FakeBattle.h"
#include "run/GameManager.h"
#include "support/TestWorld.h"

namespace testing_support {

// A world whose decks hold the game's card table, a player of a chosen class and a recording
// battle with creatures made to order.
class CardFixture : public ::testing::Test {
  protected:
    // Starts a new run's player of this class at this glory level, with its starting deck.
    vf::Player& Hero(vf::CharacterClass characterClass = vf::CharacterClass::Crusader,
                     vf::GloryLevel glory = vf::GloryLevel::Normal) {
        auto& run = vf::GameManager::Run();
        run.characterClass = characterClass;
        run.currentGloryLevel = glory;
        vf::Player::ResetInstance();
        return vf::Player::GetInstance();
    }
    vf::PlayerCards& Deck() { return vf::Player::GetInstance().deck; }
    // A deck copy of the library's card.
    std::shared_ptr<vf::PlayerCard> Card(const std::string& name) { return Deck().ByName(name); }

    // A creature with no actions; the test owns it and places it in the battle.
    vf::CreatureCard& Creature(const std::string& name, int health,
                               const std::vector<std::pair<std::string, int>>& effects = {}) {
        auto creature = std::make_unique<vf::CreatureCard>(
            name, name, health,
            std::make_unique<vf::NonRandomActionManager>(vf::CreatureActionManager::ActionList{}),
            nullptr, 1, "A test creature");
        for (const auto& [effect, magnitude] : effects) {
            creature->AddEffect(vf::EffectsLib::EffectByName(effect, magnitude));
        }
        creatures.push_back(std::move(creature));
        return *creatures.back();
    }
    // Creatures in battle slots 0, 1, 2, ... in the order given.
    void Field(const std::vector<vf::CreatureCard*>& inOrder) {
        for (std::size_t i = 0; i < inOrder.size(); ++i) {
            battle.Place(static_cast<int>(i), *inOrder[i]);
        }
    }
    // Plays a card's action as the battle would, with the tracker already counting it.
    std::string Play(const vf::PlayerCard& card, vf::CreatureCard* target = nullptr) {
        battle.cardsThisTurn += 1;
        return card.action->Execute(target);
    }

    TestWorld env;
    FakeBattle battle;
    std::vector<std::unique_ptr<vf::CreatureCard>> creatures;
};

}  // namespace testing_support
