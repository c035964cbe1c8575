/*
 * Plays cards that block, heal, give energy or gold, or prepare later turns, and checks cards
 * built from several actions. Many tests walk a table whose rows share one player and one battle,
 * so each loop sets back the state its cards read before it calls Play. The message is then
 * compared along with the player's or the battle's own numbers, since either could be wrong alone.
 */
#include <gtest/gtest.h>

#include "content/actions/PlayerMultiAction.h"
#include "game/content/cards/CardFixture.h"

namespace {

using testing_support::CardFixture;
using vf::CharacterClass;
using vf::DamageType;

class SupportCardsTest : public CardFixture {};

TEST_F(SupportCardsTest, BlockCardsUseTheBlockBonusWhereTheyPrintANumber) {
    auto& player = Hero(CharacterClass::Crusader);
    const struct {
        const char* card;
        // cardsThisTurn counts the cards played before this one, and block is the total
        // afterwards, not the gain.
        int blockBefore, cardsThisTurn, enemies, block;
    } cases[] = {
        {"Shield", 0, 0, 0, 8},        // 6 at 1.3
        {"Metallicize", 7, 0, 0, 14},  // doubles, no bonus
        {"Helm of Wit", 0, 2, 0, 8},   // the third card of the turn
        {"Helm of Wit", 0, 0, 0, 0},   // the first
        {"Thesaurus", 0, 0, 0, 7},     // one per deck card, no bonus
        {"Royal Guard", 0, 0, 3, 15},  // 4 at 1.3 is 5, per enemy
    };
    for (const auto& c : cases) {
        player.defense = c.blockBefore;
        battle.cardsThisTurn = c.cardsThisTurn;
        // Rats left from an earlier row would count for Royal Guard.
        battle.slots = {};
        for (int i = 0; i < c.enemies; ++i) {
            battle.Place(i, Creature("Rat", 10));
        }
        // The message names the gain: Metallicize goes from 7 to 14 and reports 7. A gain of 0 is
        // still reported.
        const int gained = c.block - c.blockBefore;
        EXPECT_EQ(Play(*Card(c.card)), "You gained " + std::to_string(gained) + " block.")
            << c.card;
        EXPECT_EQ(player.defense, c.block) << c.card;
    }
}

TEST_F(SupportCardsTest, MetallicizeStopsAtTheBlockCap) {
    auto& player = Hero();
    // Doubling would give 1200, well past the cap of 999.
    player.defense = 600;
    Play(*Card("Metallicize"));
    EXPECT_EQ(player.defense, 999);
}

// Rounding comes before multiplying here too. Book of Life shows it: 1 at 1.6 rounds to 2, and
// seven deck cards make 14, where 7 at 1.6 would be 11.2.
TEST_F(SupportCardsTest, HealingCardsUseTheHealingBonusWhereTheyPrintANumber) {
    auto& player = Hero(CharacterClass::Bishop);
    const struct {
        const char* card;
        int burning, enemies, heal;
    } cases[] = {
        {"Flask", 0, 0, 6},           // 4 at 1.6 is 6.4
        {"Justification", 2, 3, 10},  // 3 at 1.6 is 5, per burning enemy
        {"Book of Life", 0, 0, 14},   // 1 at 1.6 is 2, per deck card
        {"Blue Gem", 0, 2, 6},        // 2 at 1.6 is 3, per enemy
        {"Pitcher", 0, 0, 24},        // all that is missing
    };
    for (const auto& c : cases) {
        player.maxHealth = 100;
        // Leaves 99 health to regain, so the maximum cuts off no row's heal.
        player.health = 1;
        battle.slots = {};
        for (int i = 0; i < c.enemies; ++i) {
            auto& rat = Creature("Rat", 10);
            // Only the first rats burn. Justification has two burning out of three, so it heals 2
            // * 5 = 10 and not 15.
            if (i < c.burning) {
                rat.AddEffect(vf::EffectsLib::EffectByName("Burning", 1));
            }
            battle.Place(i, rat);
        }
        if (std::string(c.card) == "Pitcher") {
            // Pitcher fills up to the maximum, so 25 - 1 = 24 is expected, with no bonus on top.
            player.maxHealth = 25;
        }
        EXPECT_EQ(Play(*Card(c.card)), "You healed " + std::to_string(c.heal) + " health.")
            << c.card;
        // The list keeps the heals of earlier rows, so the newest is at the back.
        EXPECT_EQ(battle.healed.back(), c.heal) << c.card;
    }
}

TEST_F(SupportCardsTest, EnergyAndGoldCards) {
    const struct {
        CharacterClass hero;
        const char* card;
        int bottomRow;
        const char* message;
        int energy;
    } cases[] = {
        {CharacterClass::Crusader, "Wander", 0, "You gained 2 energy.", 2},
        {CharacterClass::Soothsayer, "Wander", 0, "You gained 2 energy.", 2},
        {CharacterClass::Crusader, "Sacrifice", 0, "You gained 3 energy.", 3},
        {CharacterClass::Crusader, "Agility", 2, "You gained 2 energy.", 2},
    };
    for (const auto& c : cases) {
        Hero(c.hero);
        battle.energyGained = 0;
        battle.slots = {};
        battle.Place(0, Creature("Bat", 10));
        for (int i = 0; i < c.bottomRow; ++i) {
            // Slots from 3 on are the bottom row. Agility gives 2 for the two Rats here and
            // doesn't count the Bat in slot 0.
            battle.Place(3 + i, Creature("Rat", 10));
        }
        EXPECT_EQ(Play(*Card(c.card)), c.message) << c.card;
        EXPECT_EQ(battle.energyGained, c.energy) << c.card;
    }
    // Takes out the Bat and Rats of the last row, so that the tax meets just the three enemies
    // below.
    battle.slots = {};
    Field({&Creature("Rat", 10), &Creature("Bat", 10), &Creature("Ogre", 10)});
    EXPECT_EQ(Play(*Card("Impose Tax")), "You gained 30 gold.");
}

TEST_F(SupportCardsTest, TurnCardsSetTheBattleUp) {
    Hero();
    EXPECT_EQ(Play(*Card("Uncanny Skill")), "The next card you play will cost 0 energy");
    EXPECT_EQ(battle.nextCardCost, 0);
    EXPECT_EQ(Play(*Card("Focus Strength")), "The next attack card you play will deal 2x damage");
    EXPECT_EQ(battle.focus, 2);
    EXPECT_EQ(Play(*Card("Gambling Ring")), "You discarded your deck and drew all new cards");
    EXPECT_EQ(battle.reshuffles, 1);
    EXPECT_EQ(Play(*Card("Fatigue")), "You feel a weight lifted off your shoulders.");
}

TEST_F(SupportCardsTest, HookCardsAddTheSameHookAtEveryPlay) {
    Hero();
    const auto pokerFace = Card("Poker Face");
    EXPECT_EQ(Play(*pokerFace), "You applied discard effect!");
    Play(*Card("Poker Face"));
    ASSERT_EQ(battle.turnStartEffects.size(), 2u);
    // Two separate Poker Face cards add equal entries, and the list keeps both instead of dropping
    // the duplicate.
    EXPECT_EQ(battle.turnStartEffects[0], battle.turnStartEffects[1]);

    auto& player = vf::Player::GetInstance();
    player.health = 10;
    EXPECT_EQ(Play(*Card("Investment")), "You applied persistent heal!");
    ASSERT_EQ(battle.turnEndEffects.size(), 1u);
    // No turn ends in this test, so the hook is run by hand; one run heals 1.
    battle.turnEndEffects[0]->Execute();
    EXPECT_EQ(player.health, 11);
}

TEST_F(SupportCardsTest, MitosisAddsACopyOfItselfToTheDeck) {
    Hero();
    const auto before = Deck().originalCards.size();
    auto& rat = Creature("Rat", 30);
    EXPECT_EQ(Play(*Card("Mitosis"), &rat),
              "You did 5 physical damage.\nYou added Mitosis to your deck.");
    // Counted from the size before the play, whatever deck the hero starts with. It must hold
    // before back() is read.
    ASSERT_EQ(Deck().originalCards.size(), before + 1);
    const auto& added = *Deck().originalCards.back();
    EXPECT_EQ(added.name, "Mitosis");
    EXPECT_TRUE(added.exhaust);
    EXPECT_EQ(rat.currentHealth, 25);
}

// Parts of type none don't override an earlier type: Metal Buckler ends with a defend action but
// stays physical. With no damaging part at all, as in Nightfall, the result is none.
TEST_F(SupportCardsTest, AMultiActionTakesTheTypeOfItsLastDamagingPart) {
    Hero();
    const struct {
        const char* card;
        DamageType type;
    } cases[] = {
        {"Metal Buckler", DamageType::physical},  // attack + defend
        {"Nightfall", DamageType::none},          // defend + poison
        {"Frost Scroll", DamageType::magic},      // stun + magic area attack
        {"Poison Dagger", DamageType::physical},  // attack + poison
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Card(c.card)->action->damageType, c.type) << c.card;
    }
    // Physical, none, magic: the result is magic, so a later damaging part wins over an earlier
    // one.
    const vf::PlayerMultiAction three(
        {Card("Sword")->action, Card("Shield")->action, Card("Magic Missile")->action});
    EXPECT_EQ(three.damageType, DamageType::magic);
    // Built from bare actions with no text given, it has only this placeholder to show.
    EXPECT_EQ(vf::PlayerMultiAction(three.actions).GetDescription(), "undefined");
}

TEST_F(SupportCardsTest, AMultiActionRunsItsPartsInOrderOnOneTarget) {
    auto& player = Hero();
    auto& rat = Creature("Rat", 30);
    // The order of the message lines is the order of the parts, and the target is passed on to the
    // attack while the block goes to the player.
    EXPECT_EQ(Play(*Card("Fire Shield"), &rat), "You did 8 magic damage.\nYou gained 10 block.");
    EXPECT_EQ(rat.currentHealth, 22);
    EXPECT_EQ(player.defense, 10);
    EXPECT_EQ(Play(*Card("Blue Mushroom"), &rat), "You applied 1 Stun!\nYou applied 2 Weak!");
    EXPECT_TRUE(rat.HasEffect("Stun"));
    EXPECT_TRUE(rat.HasEffect("Weak"));
}

}  // namespace
