/*
 * Compares the descriptions of the library's cards with fixed texts for two players, then checks
 * that the numbers in a text move with the player and the battle. Descriptions are worked out from
 * the current player, so each test first creates one with Hero(), adjusts it, and only then reads
 * the texts. The test class switches the battle off in its constructor, which keeps per-turn
 * counts at 0 until a test turns it on again.
 */
#include <gtest/gtest.h>

#include "game/content/cards/CardFixture.h"

namespace {

using testing_support::CardFixture;

// Every card's full text, for a Crusader at the start of a run (block at 1.3, 30 of 30 health)
// and for a Viking at 15 of 30 health (physical damage up to 1.375 now), both with the starting
// deck of 7 cards and outside battle.
struct CardText {
    // Doubles as the lookup key, so it has to match the library's name exactly, including
    // apostrophes as in "Atlas' Blade".
    const char* name;
    // Block numbers here include the 1.3 factor, rounded to a whole number: Shield is 6 x 1.3 =
    // 7.8, shown as 8, and Polish Armor is 8 x 1.3 = 10.4, shown as 10. An exact half goes to the
    // even neighbour: Block Potion is 25 x 1.3 = 32.5, shown as 32. Helm of Wit reads 4 for both
    // heroes, so its text leaves the factor out.
    const char* crusader;
    // Physical damage reads as base, maximum and current value. The maximum is 1.75 times the base
    // and the current value 1.375 times at half health, so Sword gives 8, 14 and 11. Halves go to
    // the even number here too: Compound Bow's 12 x 1.375 = 16.5 shows 16, while Dagger's 4 x
    // 1.375 = 5.5 shows 6. Magic damage has no range, and block shows the plain base value.
    const char* viking;
};

// clang-format off
const CardText Texts[] = {
    {"Flask", "Heals 4 health points. Exhaust. ", "Heals 4 health points. Exhaust. "},
    {"Shield", "Increases your block by 8. ", "Increases your block by 6. "},
    {"Sword", "Deals 8 physical damage. ", "Deals 8-14 (current: 11) physical damage. "},
    {"Fatigue", "Take 1 damage each time you play another card while this is in your hand. Exhaust. ",
                "Take 1 damage each time you play another card while this is in your hand. Exhaust. "},
    {"Polish Armor", "Increases your block by 10. Exhaust. ", "Increases your block by 8. Exhaust. "},
    {"Fury Strike", "Deals 5 physical damage to all enemies. Costs 3 health. ",
                    "Deals 5-9 (current: 7) physical damage to all enemies. Costs 3 health. "},
    {"Magic Missile", "Deals 8 magic damage. ", "Deals 8 magic damage. "},
    {"Radiant Light", "Deals 4 magic damage to all enemies and heals 4. ",
                      "Deals 4 magic damage to all enemies and heals 4. "},
    {"Prophesy", "Applies 1 Stun. Exhaust. ", "Applies 1 Stun. Exhaust. "},
    {"Uncanny Skill", "The next card you play will cost 0 energy. Exhaust. ",
                      "The next card you play will cost 0 energy. Exhaust. "},
    {"Wander", "Gain 2 energy. Exhaust. ", "Gain 2 energy. Exhaust. "},
    {"Impose Tax", "Gain 10 gold from each active monster. Exhaust. ",
                   "Gain 10 gold from each active monster. Exhaust. "},
    {"Twig Barrage", "Deals 3 physical damage for each card played this turn (0). ",
                     "Deals 3-5 (current: 4) physical damage for each card played this turn (0). "},
    {"Fireball", "Deals 10 magic damage to all enemies. ", "Deals 10 magic damage to all enemies. "},
    {"Red Gem", "Deals 3 magic damage to all enemies. ", "Deals 3 magic damage to all enemies. "},
    {"Health Potion", "Heals 20 health points. Consumable. ", "Heals 20 health points. Consumable. "},
    {"Canteen", "Heals 8 health points. Exhaust. ", "Heals 8 health points. Exhaust. "},
    {"Buckler", "Increases your block by 4. ", "Increases your block by 3. "},
    {"Tower Shield", "Increases your block by 16. ", "Increases your block by 12. "},
    {"Block Potion", "Increases your block by 32. Consumable. Costs 5 health. ",
                     "Increases your block by 25. Consumable. Costs 5 health. "},
    {"Dagger", "Deals 4 physical damage. ", "Deals 4-7 (current: 6) physical damage. "},
    {"Long Bow", "Deals 15 physical damage. ", "Deals 15-26 (current: 21) physical damage. "},
    {"Spooky Sword", "Deals 18 physical damage. Leaves behind a wound",
                     "Deals 18-32 (current: 25) physical damage. Leaves behind a wound"},
    {"Cleave", "Spend all your block to deal that much damage to all enemies. Exhaust. ",
               "Spend all your block to deal that much damage to all enemies. Exhaust. "},
    {"Headbutt", "Deal damage equal to half of your current health. Exhaust. Costs 5 health. ",
                 "Deal damage equal to half of your current health. Exhaust. Costs 5 health. "},
    {"Metallicize", "Double your current block. ", "Double your current block. "},
    {"Poison Cup", "Applies 10 Poison. ", "Applies 10 Poison. "},
    {"Poison Dagger", "Deals 3 physical damage and applies 3 poison. ",
                      "Deals 3-5 (current: 4) physical damage and applies 3 poison. "},
    {"Morningstar", "Deals 10 physical damage and applies 2 weak. ",
                    "Deals 10-18 (current: 14) physical damage and applies 2 weak. "},
    {"Ring of Fear", "Deals 2 magic damage and applies 1 weak. ",
                     "Deals 2 magic damage and applies 1 weak. "},
    {"Ice Bow", "Deals 15 magic damage. ", "Deals 15 magic damage. "},
    {"Gambling Ring", "Discard your hand and draw all new cards. Exhaust. ",
                      "Discard your hand and draw all new cards. Exhaust. "},
    {"Crossbow", "Deals physical damage equal to your current block. ",
                 "Deals physical damage equal to your current block. "},
    {"Bloodlust", "Deals 10 physical damage and heals 4 health points. ",
                  "Deals 10-18 (current: 14) physical damage and heals 4 health points. "},
    {"Dictionary", "Deals 1 point of damage for each card in your deck (7). ",
                   "Deals 1 point of damage for each card in your deck (7). "},
    {"Torch", "Applies 1 Burning. ", "Applies 1 Burning. "},
    {"Burning Heart", "Applies 1 Burning to all enemies. Exhaust. Costs 5 health. ",
                      "Applies 1 Burning to all enemies. Exhaust. Costs 5 health. "},
    {"Grapple", "Spend all energy. Deals 7 damage per energy spent. Exhaust. ",
                "Spend all energy. Deals 7-12 (current: 10) damage per energy spent. Exhaust. "},
    {"Psychic Blast", "Spend all energy. Deals 3 damage to all enemies per energy spent. Exhaust. ",
                      "Spend all energy. Deals 3 damage to all enemies per energy spent. Exhaust. "},
    {"Contagion", "Applies 3 Poison and 1 Weak to all enemies. Exhaust. ",
                  "Applies 3 Poison and 1 Weak to all enemies. Exhaust. "},
    {"Frost Scroll", "Stuns a single target. Deals 10 magic damage to all enemies. Consumable. ",
                     "Stuns a single target. Deals 10 magic damage to all enemies. Consumable. "},
    {"Atlas' Blade", "Deals 40 physical damage. Exhaust. ",
                     "Deals 40-70 (current: 55) physical damage. Exhaust. "},
    {"Red Mushroom", "Applies 1 Stun and 6 Poison to all enemies. Consumable. ",
                     "Applies 1 Stun and 6 Poison to all enemies. Consumable. "},
    {"Ice Mace", "Deals 25 magic damage. Consumable. ", "Deals 25 magic damage. Consumable. "},
    {"Helm of Wit", "Gain 4 block for each card you've played this turn (0). ",
                    "Gain 4 block for each card you've played this turn (0). "},
    {"Thesaurus", "Gain 1 block for each card in your deck (7). ",
                  "Gain 1 block for each card in your deck (7). "},
    {"Fire Shield", "Deals 8 magic damage and increases your block by 10. ",
                    "Deals 8 magic damage and increases your block by 8. "},
    {"Sacrifice", "Gain 3 energy. Exhaust. Costs 5 health. ", "Gain 3 energy. Exhaust. Costs 5 health. "},
    {"Dispel Magic", "Consumes all effects on all enemies, dealing 7 damage each. Exhaust. ",
                     "Consumes all effects on all enemies, dealing 7 damage each. Exhaust. "},
    {"Plague Amulet", "Doubles the amount of Poison on all enemies. ",
                      "Doubles the amount of Poison on all enemies. "},
    {"Nightfall", "Increases your block by 8 and applies 3 poison. ",
                  "Increases your block by 6 and applies 3 poison. "},
    {"Horcrux", "Deals 2 magic damage. Permanently gains +4 damage when it kills an enemy. Exhaust. Costs 2 health. ",
                "Deals 2 magic damage. Permanently gains +4 damage when it kills an enemy. Exhaust. Costs 2 health. "},
    {"Dragon's Rage", "Deals 6 physical damage. Refunds 2 energy when killing an enemy. ",
                      "Deals 6-10 (current: 8) physical damage. Refunds 2 energy when killing an enemy. "},
    {"Berserk", "Deal damage equal to your missing health (0). Costs 3 health. ",
                "Deal damage equal to your missing health (15). Costs 3 health. "},
    {"Focus Strength", "The next attack card you play will deal 2x damage. Exhaust. ",
                       "The next attack card you play will deal 2x damage. Exhaust. "},
    {"Lucky Necklace", "Heals 2 health points. Exhaust. ", "Heals 2 health points. Exhaust. "},
    {"Justification", "Heal 3 for each burning monster. Exhaust. ",
                      "Heal 3 for each burning monster. Exhaust. "},
    {"Confusion", "Applies a random negative effect to an enemy. ",
                  "Applies a random negative effect to an enemy. "},
    {"Book of Life", "Heal 1 for each card in your deck (7). Consumable. ",
                     "Heal 1 for each card in your deck (7). Consumable. "},
    {"Barrel Roll", "Deals 8 physical damage to the bottom row and 4 to the top row. ",
                    "Deals 8-14 (current: 11) physical damage to the bottom row and 4-7 (current: 6) to the top row. "},
    {"Compound Bow", "Deals 12 physical damage to the top row. ",
                     "Deals 12-21 (current: 16) physical damage to the top row. "},
    {"Angry Mob", "Deal 6 physical damage for each enemy on screen. ",
                  "Deal 6-10 (current: 8) physical damage for each enemy on screen. "},
    {"Royal Guard", "Gain 5 block for each enemy on screen. ", "Gain 4 block for each enemy on screen. "},
    {"Agility", "Gain 1 energy for each enemy in the bottom row. Exhaust. ",
                "Gain 1 energy for each enemy in the bottom row. Exhaust. "},
    {"Pebble", "Deals 2 physical damage. Exhaust. ", "Deals 2-4 (current: 3) physical damage. Exhaust. "},
    {"Metal Buckler", "Deals 3 physical damage and increases your block by 4. ",
                      "Deals 3-5 (current: 4) physical damage and increases your block by 3. "},
    {"Golden Bow", "Deals 12 physical damage and applies 2 burning. ",
                   "Deals 12-21 (current: 16) physical damage and applies 2 burning. "},
    {"Blue Mushroom", "Applies 1 Stun and 2 Weak to an enemy. Consumable. ",
                      "Applies 1 Stun and 2 Weak to an enemy. Consumable. "},
    {"Pitcher", "Heal completely. Consumable. ", "Heal completely. Consumable. "},
    {"Enflame", "Doubles the amount of Burning on all enemies. ",
                "Doubles the amount of Burning on all enemies. "},
    {"Blue Gem", "Heal 2 for each enemy on screen. Exhaust. ", "Heal 2 for each enemy on screen. Exhaust. "},
    {"Dark Sword", "Deals 4 physical damage. Gains +4 damage each time a copy of this card is played per combat. ",
                   "Deals 4-7 (current: 6) physical damage. Gains +4 damage each time a copy of this card is played per combat. "},
    {"Mitosis", "Deals 5 physical damage and adds a permanent copy of mitosis to your deck. Exhaust. ",
                "Deals 5-9 (current: 7) physical damage and adds a permanent copy of mitosis to your deck. Exhaust. "},
    {"Lightning Rod", "Deals 20 magic damage. Replaces your hand with ashes",
                      "Deals 20 magic damage. Replaces your hand with ashes"},
    {"Poker Face", "One card out of your hand randomly discards itself at the start of each turn. Exhaust. ",
                   "One card out of your hand randomly discards itself at the start of each turn. Exhaust. "},
    {"Investment", "Heal 1 hp at the end of each turn. Exhaust. Costs 3 health. ",
                   "Heal 1 hp at the end of each turn. Exhaust. Costs 3 health. "},
    {"Useless Burn", "A useless burn card. Exhaust. Costs 1 health. ",
                     "A useless burn card. Exhaust. Costs 1 health. "},
    {"Useless Acid", "An acid burn from too-frequent use of poison.. Exhaust. Costs 1 health. ",
                     "An acid burn from too-frequent use of poison.. Exhaust. Costs 1 health. "},
    {"Demon", "Deals 25 magic damage. Exhaust. ", "Deals 25 magic damage. Exhaust. "},
    {"Cursed Imp", "A cursed imp that must be played to be destroyed. Consumable. Costs 10 health. ",
                   "A cursed imp that must be played to be destroyed. Consumable. Costs 10 health. "},
};
// clang-format on

class CardTextTest : public CardFixture {
  protected:
    // Texts are read outside battle.
    CardTextTest() { battle.inBattle = false; }
};

// Two heroes are enough to separate the modifiers: the Crusader changes block but not damage, the
// hurt Viking changes physical damage but not block. A text that is the same in both columns
// depends on neither.
TEST_F(CardTextTest, EveryCardReadsRightForACrusaderAndAHurtViking) {
    // Ties the table to the library's size of 80. The loops below visit only the rows that exist,
    // so without this check a card added without a text would go unnoticed.
    ASSERT_EQ(std::size(Texts), 80u);
    // Uses the default glory level, which gives the 7-card deck that Dictionary, Thesaurus and
    // Book of Life print. At level Two or Final, Fatigue would make it 8 and those texts would no
    // longer match.
    Hero(vf::CharacterClass::Crusader);
    for (const auto& text : Texts) {
        // The card is dereferenced without a null check, so a name that is not in the library
        // would crash here rather than fail with a message.
        EXPECT_EQ(Card(text.name)->GetDescription(), text.crusader) << text.name;
    }
    // Replaces the Crusader, so the reference has to come from this call. The deck is rebuilt with
    // Fury Strike in place of Polish Armor and again holds 7 cards.
    auto& viking = Hero(vf::CharacterClass::Viking);
    // Has to be set before the loop, because the current damage depends on health at the time of
    // reading. Half of 30 gives the 1.375 factor, and it also makes Berserk print 30 - 15 = 15
    // missing health.
    viking.health = 15;
    // Cards are fetched again for the new player rather than kept from the first loop, since the
    // library belongs to the player that Hero() has just replaced.
    for (const auto& text : Texts) {
        EXPECT_EQ(Card(text.name)->GetDescription(), text.viking) << text.name;
    }
}

// Changes one thing at a time on a single player: class, maximum energy, deck size, then cards
// played. The card is fetched anew after each change, so this proves the text of a card looked up
// afterwards, not of one that was already held.
TEST_F(CardTextTest, TextsFollowThePlayerAsItChanges) {
    auto& royal = Hero(vf::CharacterClass::Royal);
    // The Royal's extra poison turns the table's 10 into 15, a factor of 1.5.
    EXPECT_EQ(Card("Poison Cup")->GetDescription(), "Applies 15 Poison. ");
    // The same factor gives 3 x 1.5 = 4.5, shown as 4 because halves go to the even number. Weak
    // stays at 1, so the bonus applies to poison alone.
    EXPECT_EQ(Card("Contagion")->GetDescription(),
              "Applies 4 Poison and 1 Weak to all enemies. Exhaust. ");
    // Wander's gain follows the player's maximum energy: it reads 2 at the starting maximum and 3
    // once the maximum is 7.
    royal.maxEnergy = 7;
    EXPECT_EQ(Card("Wander")->GetDescription(), "Gain 3 energy. Exhaust. ");
    // The Royal starts with 7 cards, six common ones and Impose Tax, so one more Sword makes 8.
    // The text counts originalCards, the permanent deck, which is why adding there is enough and
    // no shuffle is needed.
    royal.deck.originalCards.push_back(Card("Sword"));
    EXPECT_EQ(Card("Thesaurus")->GetDescription(), "Gain 1 block for each card in your deck (8). ");
    // Undoes the constructor's setting, so that the count set on the next line applies to a battle
    // in progress.
    battle.inBattle = true;
    // Set directly instead of through Play(), which would run real actions and change more than
    // the counter.
    battle.cardsThisTurn = 2;
    // Only the count in brackets changes, from 0 to 2. The text keeps 4 as the amount per card and
    // does not print the total of 8.
    EXPECT_EQ(Card("Helm of Wit")->GetDescription(),
              "Gain 4 block for each card you've played this turn (2). ");
}

}  // namespace
