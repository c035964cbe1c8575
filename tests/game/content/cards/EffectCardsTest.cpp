/*
 * Plays effect cards and checks the message Play returns, the effects left on the creatures and
 * the animations recorded in battle. Each test calls Hero before it plays a card, because the
 * player's multiplier scales what is applied. Cards that hit the whole enemy side find their
 * targets through Field, while single-target cards get theirs as the second argument of Play.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/content/cards/CardFixture.h"

namespace {

using testing_support::CardFixture;
using vf::CharacterClass;

class EffectCardsTest : public CardFixture {
  protected:
    // Gives 0 for an effect the creature doesn't have, so an expected 0 can't tell a missing
    // effect from one of magnitude 0.
    static int Magnitude(const vf::CreatureCard& creature, const std::string& effect) {
        const auto* found = creature.getEffectyByName(effect);
        return found ? found->magnitude() : 0;
    }
};

TEST_F(EffectCardsTest, DispelMagicTurnsEveryEffectIntoUnreducedDamage) {
    Hero();
    // The damage counts effects, not their magnitudes, at 7 apiece: three on the Ghost make 21 and
    // one on the Rat makes 7. Block and Ethereal don't lower it. The message gives the Ghost's 21,
    // not the total of 28.
    auto& ghost = Creature("Ghost", 30, {{"Poison", 4}, {"Block", 6}, {"Ethereal", 1}});
    auto& rat = Creature("Rat", 30, {{"Weak", 2}});
    auto& bare = Creature("Bat", 30);
    Field({&ghost, &rat, &bare});
    battle.animations.clear();
    EXPECT_EQ(Play(*Card("Dispel Magic")), "You dealt 21 magic damage!");
    EXPECT_EQ(ghost.currentHealth, 9);
    EXPECT_EQ(rat.currentHealth, 23);
    EXPECT_EQ(bare.currentHealth, 30);
    EXPECT_TRUE(ghost.currentEffects.empty());
    EXPECT_TRUE(rat.currentEffects.empty());
    // One animation per creature that lost effects; the Bat had none.
    EXPECT_EQ(battle.animations, (std::vector<std::string>{"DispelMagic", "DispelMagic"}));
}

TEST_F(EffectCardsTest, DispelMagicOnCreaturesWithoutEffectsDealsNothing) {
    Hero();
    auto& rat = Creature("Rat", 30);
    Field({&rat});
    EXPECT_EQ(Play(*Card("Dispel Magic")), "You dealt 0 magic damage!");
    EXPECT_TRUE(battle.damageDealt.empty());
    EXPECT_TRUE(battle.animations.empty());
}

TEST_F(EffectCardsTest, PlagueAmuletDoublesPoisonOnlyWhereThereIsSome) {
    Hero();
    auto& clean = Creature("Rat", 30, {{"Weak", 2}});
    Field({&clean});
    EXPECT_EQ(Play(*Card("Plague Amulet")), "You doubled Poison on 0 enemies!");
    EXPECT_TRUE(battle.animations.empty());
    EXPECT_EQ(Magnitude(clean, "Weak"), 2);

    auto& poisoned = Creature("Bat", 30, {{"Poison", 3}});
    Field({&clean, &poisoned});
    battle.animations.clear();
    EXPECT_EQ(Play(*Card("Plague Amulet")), "You doubled Poison on 1 enemies!");
    EXPECT_EQ(Magnitude(poisoned, "Poison"), 6);
    // One entry for two enemies in the field: the Rat has no Poison, so it gets no animation.
    EXPECT_EQ(battle.animations, std::vector<std::string>{"Plague"});
}

TEST_F(EffectCardsTest, AppliedEffectsCarryThePlayersMultiplier) {
    // The Royal turns a base of 10 into 15, a factor of 1.5, yet effects of 1 stay at 1.
    const struct {
        CharacterClass hero;
        const char* card;
        const char* effect;
        int magnitude;
    } cases[] = {
        {CharacterClass::Crusader, "Poison Cup", "Poison", 10},
        {CharacterClass::Royal, "Poison Cup", "Poison", 15},
        {CharacterClass::Royal, "Torch", "Burning", 1},
        {CharacterClass::Royal, "Prophesy", "Stun", 1},
    };
    for (const auto& c : cases) {
        Hero(c.hero);
        // A new Rat for each row, since magnitudes of repeated plays add up on one creature.
        auto& rat = Creature("Rat", 30);
        EXPECT_EQ(Play(*Card(c.card), &rat),
                  "You applied " + std::to_string(c.magnitude) + " " + c.effect + "!");
        EXPECT_EQ(Magnitude(rat, c.effect), c.magnitude) << c.card;
    }
}

TEST_F(EffectCardsTest, TheLibraryKeepsBaseMagnitudesWhateverPlayerBuiltIt) {
    Hero(CharacterClass::Royal);
    auto& rat = Creature("Rat", 30);
    Play(*Card("Poison Cup"), &rat);
    Play(*Card("Poison Cup"), &rat);
    // 15 each time: the card's 10 is scaled once, when played.
    EXPECT_EQ(Magnitude(rat, "Poison"), 30);
}

TEST_F(EffectCardsTest, AreaEffectsGiveEveryEnemyItsOwnEffect) {
    Hero();
    auto& a = Creature("Rat", 30);
    auto& b = Creature("Bat", 30);
    Field({&a, &b});
    EXPECT_EQ(Play(*Card("Contagion")), "You applied 3 Poison!\nYou applied 1 Weak!");
    // If both enemies held the same effect object, this change would show up on the Bat too.
    a.getEffectyByName("Poison")->setMagnitude(9);
    EXPECT_EQ(Magnitude(b, "Poison"), 3);
    EXPECT_EQ(Magnitude(a, "Weak"), 1);
    EXPECT_EQ(Magnitude(b, "Weak"), 1);
}

TEST_F(EffectCardsTest, ConfusionAppliesOneRandomNegativeEffect) {
    Hero();
    std::set<std::string> seen;
    // Enough plays to see all four names: were they equally likely, a given one would be missed
    // with a chance of 0.75^40, about 1 in 100,000.
    for (int i = 0; i < 40; ++i) {
        auto& rat = Creature("Rat", 30);
        const auto message = Play(*Card("Confusion"), &rat);
        // Must stop the test on failure, as front() on an empty list is undefined.
        ASSERT_EQ(rat.currentEffects.size(), 1u);
        const auto& effect = *rat.currentEffects.front();
        EXPECT_EQ(message, "You applied 1 " + effect.name + "!");
        seen.insert(effect.name);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Burning", "Poison", "Stun", "Weak"}));
}

}  // namespace
