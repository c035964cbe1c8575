#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Player.h"
#include "core/RunSettings.h"
#include "core/World.h"
#include "support/TestWorld.h"

namespace testing_support {

// A world with a new run's player of a chosen class and glory level.
class InteractFixture : public ::testing::Test, public TestWorld {
  protected:
    vf::Player& Hero(vf::CharacterClass characterClass = vf::CharacterClass::Crusader,
                     vf::GloryLevel glory = vf::GloryLevel::Normal) {
        auto& run = vf::World::Current().Instance<vf::RunSettings>();
        run.characterClass = characterClass;
        run.currentGloryLevel = glory;
        vf::Player::ResetInstance();
        return vf::Player::GetInstance();
    }
    // The names of the deck's cards, in order.
    static std::vector<std::string> DeckNames(const vf::Player& player) {
        std::vector<std::string> names;
        for (const auto& card : player.deck.originalCards) {
            names.push_back(card->name);
        }
        return names;
    }
    static int CountInDeck(const vf::Player& player, const std::string& name) {
        int count = 0;
        for (const auto& card : player.deck.originalCards) {
            count += card->name == name ? 1 : 0;
        }
        return count;
    }
};

}  // namespace testing_support
