/*
 * Checks how two kinds of weapon card raise their own damage and which other copies follow.
 * Horcrux grows on a kill, in the deck cards whose damage equals the played copy's; Dark Sword
 * grows at each play, in deck and hand, until combat ends. Tests mostly put originals into the
 * deck, play a Copy and read the numbers from the card's action.
 */
#include "content/actions/GrowingWeapon.h"

#include <gtest/gtest.h>

#include "game/content/cards/CardFixture.h"

namespace {

using testing_support::CardFixture;
using vf::GrowingWeapon;
using vf::GrowingWeaponAllCopiesPerCombat;

class GrowingWeaponTest : public CardFixture {
  protected:
    GrowingWeaponTest() { Hero(); }

    // Puts a card of this kind into the deck and returns it.
    vf::PlayerCard& ToDeck(const std::string& name) {
        Deck().originalCards.push_back(Card(name));
        // Refers to the card itself, not to the list's slot, so a later ToDeck leaves it valid.
        return *Deck().originalCards.back();
    }
    static int Damage(const vf::PlayerCard& card) {
        // The cast is unchecked: the card must really carry a GrowingWeapon.
        return static_cast<GrowingWeapon&>(*card.action).damage;
    }
    static int Current(const vf::PlayerCard& card) {
        return static_cast<GrowingWeaponAllCopiesPerCombat&>(*card.action).currentDamage;
    }
};

TEST_F(GrowingWeaponTest, EveryCopyHasItsOwnWeapon) {
    const auto first = Card("Horcrux");
    const auto second = first->Copy();
    // Copy duplicates the action as well, so 9 here leaves the copy and a newly made card at the
    // base 2.
    static_cast<GrowingWeapon&>(*first->action).damage = 9;
    EXPECT_EQ(Damage(*second), 2);
    EXPECT_NE(first->action, second->action);
    EXPECT_EQ(Damage(*Card("Horcrux")), 2);
}

TEST_F(GrowingWeaponTest, AKillGrowsTheDeckCardsAtThePlayedCopysDamage) {
    auto& low = ToDeck("Horcrux");
    auto& high = ToDeck("Horcrux");
    static_cast<GrowingWeapon&>(*high.action).damage = 6;

    // Survives the 2 damage, so nothing grows.
    auto& tough = Creature("Ogre", 50);
    EXPECT_EQ(Play(*low.Copy(), &tough), "You did 2 damage.");
    EXPECT_EQ(Damage(low), 2);

    // Exactly 2 health, so this hit kills. low goes from 2 to 6, while high, already at 6, doesn't
    // match the played copy's 2 and stays; growth of every Horcrux would have put it at 10.
    auto& rat = Creature("Rat", 2);
    EXPECT_EQ(Play(*low.Copy(), &rat), "You did 2 damage.");
    EXPECT_EQ(Damage(low), 6);
    EXPECT_EQ(Damage(high), 6);

    // Now at one value, the two grow together.
    auto& bat = Creature("Bat", 6);
    Play(*high.Copy(), &bat);
    EXPECT_EQ(Damage(low), 10);
    EXPECT_EQ(Damage(high), 10);
}

TEST_F(GrowingWeaponTest, HorcruxIgnoresThePlayersDamageBonus) {
    Hero(vf::CharacterClass::Sorcerer);
    auto& ogre = Creature("Ogre", 50);
    EXPECT_EQ(Play(*Card("Horcrux"), &ogre), "You did 2 damage.");
    EXPECT_EQ(ogre.currentHealth, 48);
}

TEST_F(GrowingWeaponTest, DarkSwordGrowsEveryCopyInDeckAndHandForTheBattle) {
    auto& deckA = ToDeck("Dark Sword");
    auto& deckB = ToDeck("Dark Sword");
    const auto played = deckA.Copy();
    const auto held = deckB.Copy();
    const auto otherCard = Card("Sword");
    // The Sword and the empty slot have to be passed over when the hand's copies grow.
    battle.hand = {played.get(), held.get(), otherCard.get(), nullptr};

    auto& ogre = Creature("Ogre", 100);
    // Damage is dealt before the growth: the first play does 4 and leaves 8, the second does 8 and
    // leaves 12.
    EXPECT_EQ(Play(*played, &ogre), "You did 4 damage.");
    EXPECT_EQ(Current(deckA), 8);
    EXPECT_EQ(Current(deckB), 8);
    EXPECT_EQ(Current(*held), 8);
    EXPECT_EQ(Current(*played), 8);

    EXPECT_EQ(Play(*held, &ogre), "You did 8 damage.");
    // A copy drawn later starts grown.
    const auto drawnLater = deckA.Copy();
    EXPECT_EQ(Current(*drawnLater), 12);

    // Called on one card, yet it puts deckB back to 4 too.
    deckA.action->OnCombatEnd();
    EXPECT_EQ(Current(deckA), 4);
    EXPECT_EQ(Current(deckB), 4);
    EXPECT_EQ(deckA.GetDescription(),
              "Deals 4 physical damage. Gains +4 damage each time a copy of this card is played "
              "per combat. ");
}

}  // namespace
