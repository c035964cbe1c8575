/*
 * Checks the numbers a player carries through a run: starting statistics per class, modifiers on
 * effects and health costs, the experience loop, healing on level-up and the making of the player
 * instance. Apart from the tests of the instance itself, each test takes its player from the
 * fixture, may set fields by hand, and compares what a call returns or leaves behind. The glory
 * level is read from the run, not passed to the player, so it has to be set before the player is
 * made.
 */
#include "content/Player.h"

#include <gtest/gtest.h>

#include "content/CardLibraryContent.h"
#include "core/LevelUpNotice.h"
#include "core/Tracker.h"
#include "game/content/FakeBattle.h"
#include "run/GameManager.h"
#include "support/GameSounds.h"
#include "support/TestWorld.h"

namespace {

using vf::CharacterClass;
using vf::GloryLevel;
using vf::Player;

class PlayerTest : public ::testing::Test {
  protected:
    // Installs the new player as the current instance, which keeps it alive once the local pointer
    // is gone; an earlier reference must not be used after another call replaces that instance.
    // The glory level is set first because the experience threshold at creation depends on it.
    Player& Fresh(CharacterClass characterClass, GloryLevel glory = GloryLevel::Normal) {
        vf::GameManager::Run().currentGloryLevel = glory;
        auto player = std::make_shared<Player>();
        player->characterClass = characterClass;
        player->setClassSpecificStartingStats();
        Player::SetInstance(player);
        return *player;
    }

    void SetUp() override { testing_support::AddGameSounds(env.engine->Assets()); }

    // googletest builds one fixture object per test, so each test has its own world and starts
    // without a player, which GetInstanceMakesAFreshDefaultPlayer relies on.
    testing_support::TestWorld env;
};

TEST_F(PlayerTest, ClassTableSetsStartingStatistics) {
    struct Row {
        CharacterClass characterClass;
        int maxHealth, healthPerLevel, maxEnergy, gold;
        float block, heal, magic;
    };
    const Row rows[] = {
        {CharacterClass::Crusader, 30, 6, 4, 0, 1.3f, 1.0f, 1.0f},
        {CharacterClass::Viking, 30, 6, 4, 0, 1.0f, 1.0f, 1.0f},
        {CharacterClass::Sorcerer, 25, 4, 4, 0, 1.0f, 1.0f, 1.8f},
        {CharacterClass::Bishop, 25, 4, 4, 0, 1.0f, 1.6f, 1.0f},
        {CharacterClass::Soothsayer, 25, 4, 5, 0, 1.0f, 1.0f, 1.0f},
        {CharacterClass::Hoodlum, 25, 4, 4, 0, 1.0f, 1.0f, 1.0f},
        {CharacterClass::Nomad, 25, 4, 4, 20, 1.0f, 1.0f, 1.0f},
        {CharacterClass::Royal, 25, 4, 4, 20, 1.0f, 1.0f, 1.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(vf::ClassName(row.characterClass));
        const auto& p = Fresh(row.characterClass);
        EXPECT_EQ(p.maxHealth, row.maxHealth);
        // The table has no column for current health, because a new player starts with full
        // health.
        EXPECT_EQ(p.health, row.maxHealth);
        EXPECT_EQ(p.HealthPerLevel, row.healthPerLevel);
        EXPECT_EQ(p.maxEnergy, row.maxEnergy);
        EXPECT_EQ(p.gold, row.gold);
        EXPECT_FLOAT_EQ(p.BlockModifier, row.block);
        EXPECT_FLOAT_EQ(p.HealingModifier, row.heal);
        EXPECT_FLOAT_EQ(p.MagicDamageModifier, row.magic);
        // Royal alone starts with an entry: the Poison factor of 1.5 pinned in the next test.
        EXPECT_EQ(p.EffectModifiers.size(), row.characterClass == CharacterClass::Royal ? 1u : 0u);
    }
}

// With the factor 1.5, magnitude 3 gives 4.5 and goes down to 4, while 5 gives 7.5 and goes up to
// 8. Rounding halves upwards would fail the first case, cutting off the fraction the second.
// Magnitude 4 gives exactly 6 and needs no rounding.
TEST_F(PlayerTest, RoyalPoisonRoundsTiesToEven) {
    const auto& royal = Fresh(CharacterClass::Royal);
    ASSERT_FLOAT_EQ(royal.EffectModifiers.at("Poison"), 1.5f);
    const std::pair<int, int> cases[] = {{3, 4}, {5, 8}, {1, 2}, {4, 6}};
    for (const auto& [magnitude, expected] : cases) {
        EXPECT_EQ(royal.modifyEffectMagnitude("Poison", magnitude), expected) << magnitude;
    }
    // An effect without an entry keeps its magnitude.
    EXPECT_EQ(royal.modifyEffectMagnitude("Burning", 3), 3);
}

TEST_F(PlayerTest, EffectModifiersMultiplyAndZeroSilencesForGood) {
    auto& p = Fresh(CharacterClass::Crusader);
    p.AddEffectModifier("Poison", 1.5f);
    p.AddEffectModifier("Poison", 1.5f);
    EXPECT_FLOAT_EQ(p.EffectModifiers.at("Poison"), 2.25f);
    p.AddEffectModifier("Poison", 0);
    EXPECT_FLOAT_EQ(p.EffectModifiers.at("Poison"), 0);
    // Factors are multiplied into the stored one, so once it is 0 a later 2 leaves it at 0, and 7
    // Poison becomes none.
    p.AddEffectModifier("Poison", 2);
    EXPECT_EQ(p.modifyEffectMagnitude("Poison", 7), 0);
}

// Same rounding as for effects: 1.5 x 3 = 4.5 becomes 4 and 0.5 x 5 = 2.5 becomes 2, where
// rounding halves upwards would give 5 and 3.
TEST_F(PlayerTest, HealthCostScalesWithTiesToEven) {
    auto& p = Fresh(CharacterClass::Crusader);
    const struct {
        float modifier;
        int cost, expected;
    } cases[] = {{1.5f, 3, 4}, {1.5f, 1, 2}, {0.5f, 5, 2}, {1.0f, 0, 0}};
    for (const auto& c : cases) {
        p.HealthCostModifier = c.modifier;
        EXPECT_EQ(p.ModifyHealthCost(c.cost), c.expected) << c.modifier << " x " << c.cost;
    }
}

TEST_F(PlayerTest, LevelUpLoopGrantsEveryLevelPaidFor) {
    struct Case {
        GloryLevel glory;
        int level, experience;
        int levelAfter, experienceAfter, thresholdAfter, energyGain;
        std::vector<bool> notices;
    };
    // First row: 14 experience pays 4 for level 2 and 8 for level 3, and the remaining 2 fall
    // short of 12. Reaching level 3 brings the one extra energy, and its notice is the one that
    // carries true. The last two rows lie on either side of the threshold: 11 of 12 buys nothing,
    // exactly 12 buys the level and leaves 0.
    const Case cases[] = {
        {GloryLevel::Normal, 1, 14, 3, 2, 12, 1, {false, true}},
        {GloryLevel::Normal, 1, 3, 1, 3, 4, 0, {}},
        {GloryLevel::Final, 2, 11, 2, 11, 12, 0, {}},
        {GloryLevel::Final, 2, 12, 3, 0, 18, 1, {true}},
    };
    for (const auto& c : cases) {
        auto& p = Fresh(CharacterClass::Crusader, c.glory);
        p.level = c.level;
        // The level was set by hand, so its threshold must be too: 4 per level, or 6 per level at
        // Final.
        p.experienceUntilNextLevel = c.level * (c.glory == GloryLevel::Final ? 6 : 4);
        p.experience = c.experience;
        const int energyBefore = p.maxEnergy;
        std::vector<bool> notices;
        const auto id = vf::LevelUpNotice::Get().Subscribe([&](bool up) { notices.push_back(up); });
        p.CheckLevelUp();
        // The callback holds a reference to this pass's local vector, so it must be gone before
        // the pass ends.
        vf::LevelUpNotice::Get().Unsubscribe(id);
        EXPECT_EQ(p.level, c.levelAfter);
        EXPECT_EQ(p.experience, c.experienceAfter);
        EXPECT_EQ(p.experienceUntilNextLevel, c.thresholdAfter);
        EXPECT_EQ(p.maxEnergy - energyBefore, c.energyGain);
        EXPECT_EQ(notices, c.notices);
    }
    EXPECT_TRUE(env.audio->sounds.empty()) << "the dialog plays it, through the effect player";
}

TEST_F(PlayerTest, LevelUpHealsTwiceOnNormalOnceAboveAndNeverOverheals) {
    const struct {
        GloryLevel glory;
        int health, expectedHealth;
    } cases[] = {
        {GloryLevel::Normal, 10, 22},  // +6 max, +12 heal
        {GloryLevel::One, 10, 16},     // +6 heal only
        {GloryLevel::Normal, 30, 36},  // full: capped at the new maximum
        {GloryLevel::Normal, 28, 36},
    };
    for (const auto& c : cases) {
        auto& p = Fresh(CharacterClass::Crusader, c.glory);
        p.health = c.health;
        // LevelUp is called directly, without CheckLevelUp deciding whether the level is paid for,
        // so the experience is set to the exact price.
        p.experience = p.experienceUntilNextLevel;
        p.LevelUp();
        EXPECT_EQ(p.maxHealth, 36);
        EXPECT_EQ(p.health, c.expectedHealth);
    }
}

TEST_F(PlayerTest, ThresholdAtCreationFollowsGlory) {
    EXPECT_EQ(Fresh(CharacterClass::Viking, GloryLevel::Two).experienceUntilNextLevel, 4);
    EXPECT_EQ(Fresh(CharacterClass::Viking, GloryLevel::Final).experienceUntilNextLevel, 6);
}

TEST_F(PlayerTest, AvatarFilenameAndMissingHealth) {
    auto& p = Fresh(CharacterClass::Soothsayer);
    EXPECT_EQ(p.getAvatarFilename(), "Soothsayer-0");
    p.characterClass = CharacterClass::Viking;
    p.characterAvatar = 2;
    EXPECT_EQ(p.getAvatarFilename(), "Viking-2");
    p.health = 20;
    // Changing the class by hand left the maximum at the Soothsayer's 25, so (25 - 20) / 25 = 0.2.
    EXPECT_FLOAT_EQ(p.getPercentMissingHealth(), 0.2f);
}

TEST_F(PlayerTest, EnergyLeftComesFromTheBattleOnlyWhileInBattle) {
    auto& p = Fresh(CharacterClass::Soothsayer);
    EXPECT_EQ(p.getEnergyLeft(), 5);
    // Made in mid-test on purpose: its existence alone switches the source of the energy from the
    // player's maximum to the battle.
    testing_support::FakeBattle battle;
    battle.energyLeft = 2;
    EXPECT_EQ(p.getEnergyLeft(), 2);
    battle.inBattle = false;
    EXPECT_EQ(p.getEnergyLeft(), 5);
}

TEST_F(PlayerTest, GetInstanceMakesAFreshDefaultPlayer) {
    EXPECT_FALSE(Player::isInitialized());
    const auto& p = Player::GetInstance();
    EXPECT_TRUE(Player::isInitialized());
    EXPECT_EQ(p.health, 20);
    EXPECT_EQ(p.maxEnergy, 4);
    EXPECT_EQ(p.nextRemoveCardCost, 50);
    EXPECT_EQ(p.characterClass, CharacterClass::Crusader);
    // The default class is Crusader, but its table is not applied: block stays at 1.0 instead of
    // 1.3, and health is 20 instead of 30.
    EXPECT_FLOAT_EQ(p.BlockModifier, 1.0f);
}

TEST_F(PlayerTest, ResetInstanceStartsTheChosenClassWithItsDeck) {
    vf::CardLibraryContent::Get().Install([](vf::PlayerCards& deck) {
        for (const char* name : {"Sword", "Shield", "Flask", "Fury Strike", "Fatigue"}) {
            deck.AddToLibrary(
                std::make_shared<vf::PlayerCard>(name, 0, "", std::nullopt, 1, nullptr), true);
        }
    });
    auto& run = vf::GameManager::Run();
    run.characterClass = CharacterClass::Viking;
    run.characterAvatar = 1;
    // A leftover count, so that the first reset below has something to clear.
    vf::Tracker::GetInstance().Encounters = 4;

    for (const auto& [glory, deckSize] :
         {std::pair{GloryLevel::Normal, 7u}, {GloryLevel::Two, 8u}}) {
        run.currentGloryLevel = glory;
        Player::ResetInstance();
        const auto& p = Player::GetInstance();
        EXPECT_EQ(p.characterClass, CharacterClass::Viking);
        EXPECT_EQ(p.characterAvatar, 1);
        EXPECT_EQ(p.maxHealth, 30);
        // Stops here on a wrong size, since index 6 is read next.
        ASSERT_EQ(p.deck.originalCards.size(), deckSize);
        EXPECT_EQ(p.deck.originalCards[6]->name, "Fury Strike");
        EXPECT_EQ(vf::Tracker::GetInstance().Encounters, 0);
    }
    // The loop ended at glory level Two, whose eighth card is the Fatigue added at the end.
    EXPECT_EQ(Player::GetInstance().deck.originalCards.back()->name, "Fatigue");
}

}  // namespace
