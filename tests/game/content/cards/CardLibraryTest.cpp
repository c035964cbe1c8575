/*
 * Checks the card library that a new player receives: the numbers on its cards, the pool of cards
 * that can be found, the starting decks, and how piles and pools change as cards are exhausted or
 * destroyed. Tests that touch the deck call Hero() first, because Deck() and Card() read whichever
 * player instance is current and Hero() replaces it. Cards are then fetched by name and compared
 * through small helpers that turn them into plain names and flag letters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/ShortPowerDescriptions.h"
#include "game/content/cards/CardFixture.h"

namespace {

using testing_support::CardFixture;
using vf::CharacterClass;
using vf::GloryLevel;

class CardLibraryTest : public CardFixture {
  protected:
    // Keeps the order and the duplicates of the list, so comparing two results checks sequence as
    // well as content. Entries are dereferenced directly, so the list must not hold null.
    static std::vector<std::string> Names(const vf::PlayerCards::CardList& cards) {
        std::vector<std::string> names;
        for (const auto& card : cards) {
            names.push_back(card->name);
        }
        return names;
    }
    // Builds one letter per property: U untargeted, X uses all energy, E exhaust, C consumable, B
    // bow. N is the inverted one, added when the card is not removable, so an ordinary card such
    // as Sword yields no letters.
    static std::string Flags(const vf::PlayerCard& card) {
        std::string flags;
        flags += card.untargeted ? "U" : "";
        flags += card.usesAllEnergy ? "X" : "";
        flags += card.exhaust ? "E" : "";
        flags += card.consumable ? "C" : "";
        flags += card.isBow ? "B" : "";
        flags += card.removable ? "" : "N";
        return flags;
    }
    // Takes its text by value and sorts that copy. Both sides of a flag comparison pass through
    // here, so a row may list its letters freely: Psychic Blast is written "XUE", Flags() yields
    // "UXE", and both become "EUX".
    static std::string Sorted(std::string text) {
        std::sort(text.begin(), text.end());
        return text;
    }
};

// Every row of the card table: name, discoverable, energy, price, flags, health cost, art, shop
// tile (null = none) and sound.
struct Row {
    const char* name;
    // Decides whether the name is also expected in treasureCards, at the same relative position as
    // in the table.
    bool discoverable;
    int energy, shopCost;
    // Uses the letters that Flags() produces, in whatever order.
    const char* flags;
    int healthCost;
    const char* art;
    const char* shopTile;
    const char* sound;
};

TEST_F(CardLibraryTest, EveryCardOfTheTableIsBuiltWithItsNumbersInOrder) {
    // Row order matters: the names are compared with the library as a sequence, so a new card
    // needs its row at the matching position, and the totals in the next test need to change with
    // it.
    const Row rows[] = {
        {"Flask", false, 2, 0, "UE", 0, "Flask", nullptr, "Potion"},
        {"Shield", false, 2, 0, "U", 0, "Shield", nullptr, "Shield"},
        {"Sword", false, 2, 0, "", 0, "LongSword", nullptr, "Sword"},
        {"Fatigue", false, 1, 0, "UEN", 0, "Fatigue", nullptr, "Magic Fire"},
        {"Polish Armor", false, 0, 0, "UE", 0, "PolishArmor", "", "Shield"},
        {"Fury Strike", false, 0, 0, "U", 3, "BerserkerStrike", "", "Axe"},
        {"Magic Missile", false, 2, 0, "", 0, "MagicMissile", "", "Fireball"},
        {"Radiant Light", false, 2, 0, "U", 0, "RadiantLight", "", "Fireball"},
        {"Prophesy", false, 1, 0, "E", 0, "Prophesy", "", "Grunt"},
        {"Uncanny Skill", false, 0, 0, "UE", 0, "SleightOfHand", "", ""},
        {"Wander", false, 0, 0, "UE", 0, "Wander", "", "Perk Up"},
        {"Impose Tax", false, 1, 0, "UE", 0, "ImposeTax", "", "Small Coins"},
        {"Twig Barrage", true, 2, 60, "", 0, "TwigBarrage", "_TwigBarrage", "Wood"},
        {"Fireball", true, 3, 35, "U", 0, "Fireball", "_Fireball", "Fireball"},
        {"Red Gem", true, 1, 25, "U", 0, "RedGem", "_RedGem", "Fireball"},
        {"Health Potion", true, 2, 15, "UC", 0, "HealthPotion", "_HealthPotion", "Potion"},
        {"Canteen", true, 3, 25, "UE", 0, "Flask2", "_Canteen", "Potion"},
        {"Buckler", true, 1, 25, "U", 0, "Buckler", "_Buckler", "Shield"},
        {"Tower Shield", true, 3, 20, "U", 0, "SquareShield", "_TowerShield", "Shield"},
        {"Block Potion", true, 2, 25, "UC", 5, "BlockPotion", "_BlockPotion", "Potion"},
        {"Dagger", true, 1, 20, "", 0, "Dagger", "_Dagger", "Sword"},
        {"Long Bow", true, 3, 15, "B", 0, "LongBow", "_Longbow", "Bow"},
        {"Spooky Sword", true, 3, 30, "", 0, "GhostlyGreatsword", "_SpookySword", "Sword"},
        {"Cleave", true, 2, 30, "UE", 0, "Cleave", "_Cleave", "Axe"},
        {"Headbutt", true, 2, 40, "E", 5, "Headbutt", "_Headbutt", "Grunt"},
        {"Metallicize", true, 2, 30, "U", 0, "Metallicize", "oryx_16bit_fantasy_items_100",
         "Shield"},
        {"Poison Cup", true, 3, 35, "", 0, "PoisonFlask", "oryx_16bit_fantasy_items_10",
         "Throw Potion"},
        {"Poison Dagger", true, 1, 25, "", 0, "PoisonDagger", "dagger_dipped_in_poison", "Sword"},
        {"Morningstar", true, 3, 35, "", 0, "Morningstar", "oryx_16bit_fantasy_items_159", "Club"},
        {"Ring of Fear", true, 1, 70, "", 0, "WeakRing", "_WeakRing", "Summon"},
        {"Ice Bow", true, 3, 20, "B", 0, "IceBow", "_IceBow", "Ice Magic"},
        {"Gambling Ring", true, 1, 50, "UE", 0, "Gamble", "_GambleDice", "Shuffle"},
        {"Crossbow", true, 2, 45, "B", 0, "Crossbow", "_Crossbow", "Crossbow"},
        {"Bloodlust", true, 3, 55, "", 0, "VampiricBlade", "_Vampiric", "Vampiric"},
        {"Dictionary", true, 3, 35, "", 0, "DictionaryBash", "_Dictionary", "Thud"},
        {"Torch", true, 1, 55, "", 0, "Torch", "_Torch", "Magic Fire"},
        {"Burning Heart", true, 0, 80, "UE", 5, "BrokenHeart", "_BrokenHeart", ""},
        {"Grapple", true, 0, 40, "XE", 0, "Grapple", "_Grapple", "Bar Fight"},
        {"Psychic Blast", true, 0, 50, "XUE", 0, "ManaSurge", "_ManaSurge", "Electric Magic"},
        {"Contagion", true, 3, 50, "UE", 0, "Contagion", "_Contagion", "Vampiric"},
        {"Frost Scroll", true, 2, 45, "C", 0, "TatteredPaper", "_TatteredPaper2", "Avalanche"},
        {"Atlas' Blade", true, 5, 65, "E", 0, "AtlasCleaver", "_AtlasCleaver", "AtlasCleaver"},
        {"Red Mushroom", true, 3, 12, "UC", 0, "Red Mushroom", "_RedMushroom", "Mushroom"},
        {"Ice Mace", true, 2, 35, "C", 0, "IceMace", "_IceMace", "IceMace"},
        {"Helm of Wit", true, 2, 30, "U", 0, "HelmOfWit", "_HelmOfWit", "MagicHelm"},
        {"Thesaurus", true, 3, 25, "U", 0, "TomeOfIron", "_TomeOfIron", "MagicTome"},
        {"Fire Shield", true, 3, 40, "", 0, "RedShield", "_RedShield", "FiryShield"},
        {"Sacrifice", true, 0, 60, "UE", 5, "RedEyedSkull", "_RedEyedSkull", "Skull"},
        {"Dispel Magic", true, 2, 50, "UE", 0, "AntiMagicCharm", "_AntiMagicCharm", "AntiMagic"},
        {"Plague Amulet", true, 2, 30, "U", 0, "PlagueAmulet", "_PlagueAmulet", "AntiMagic"},
        {"Nightfall", true, 2, 35, "", 0, "NightfallCloak", "_NightfallCloak", "NightfallCloak"},
        {"Horcrux", true, 2, 75, "E", 2, "Horcrux", "_Horcrux", "Horcrux"},
        {"Dragon's Rage", true, 2, 45, "", 0, "DragonsRage", "_DragonsRage", "DragonsRage"},
        {"Berserk", true, 1, 50, "", 3, "Berserk", "_Berserk", "Axe"},
        {"Focus Strength", true, 2, 80, "UE", 0, "FocusStrength", "_FocusStrength", "Medium Magic"},
        {"Lucky Necklace", true, 0, 30, "UE", 0, "LuckyNecklace", "_LuckyNecklace", "Potion"},
        {"Justification", true, 1, 45, "UE", 0, "Justification", "_Justification", "Potion"},
        {"Confusion", true, 1, 25, "", 0, "Confusion", "_Confusion", "Perk Up"},
        {"Book of Life", true, 2, 35, "UC", 0, "BookOfLife", "_BookOfLife", "Potion"},
        {"Barrel Roll", true, 2, 75, "U", 0, "BarrelRoll", "_BarrelRoll", "Thud"},
        {"Compound Bow", true, 3, 15, "UB", 0, "CompoundBow", "_CompoundBow", "Bow"},
        {"Angry Mob", true, 3, 50, "", 0, "AngryMob", "_AngryMob", "Medium Bash"},
        {"Royal Guard", true, 3, 50, "U", 0, "RoyalGuard", "oryx_16bit_fantasy_items_278",
         "Shield"},
        {"Agility", true, 1, 100, "UE", 0, "Agility", "_Agility", "Perk Up"},
        {"Pebble", true, 0, 5, "E", 0, "Pebble", "_Pebble", "Thud"},
        {"Metal Buckler", true, 1, 50, "", 0, "MetalBuckler", "_MetalBuckler", "Shield"},
        {"Golden Bow", true, 3, 75, "B", 0, "GoldenBow", "_GoldenBow", "Magic Fire"},
        {"Blue Mushroom", true, 1, 12, "C", 0, "BlueMushroom", "_BlueMushroom", "Mushroom"},
        {"Pitcher", true, 5, 50, "UC", 0, "Pitcher", "_Pitcher", "Potion"},
        {"Enflame", true, 2, 30, "U", 0, "Enflame", "_Enflame", "AntiMagic"},
        {"Blue Gem", true, 2, 60, "UE", 0, "BlueGem", "_BlueGem", "Potion"},
        {"Dark Sword", true, 2, 75, "", 0, "DarkSword", "_DarkSword", "Horcrux"},
        {"Mitosis", true, 1, 25, "E", 0, "Mitosis", "_Mitosis", "Sword"},
        {"Lightning Rod", true, 3, 30, "", 0, "LightningRod", "_LightningRod", "Sword"},
        {"Poker Face", true, 2, 35, "UE", 0, "PokerFace", "_Pokerface2", "Shuffle"},
        {"Investment", true, 0, 60, "UE", 3, "Investment", "_Investment", "Skull"},
        {"Useless Burn", false, 0, 0, "UE", 1, "UselessBurn", nullptr, "Magic Fire"},
        {"Useless Acid", false, 0, 0, "UE", 1, "UselessAcid", nullptr, "Magic Fire"},
        {"Demon", false, 0, 0, "E", 0, "Demon", nullptr, "AtlasCleaver"},
        {"Cursed Imp", false, 2, 0, "UC", 10, "CursedImp", nullptr, "Prick"},
    };
    Hero();
    std::vector<std::string> all, pool;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto card = Card(row.name);
        // Stops the test when the library has no such card, since the checks below dereference it.
        // The trace above names the row in the failure message.
        ASSERT_TRUE(card);
        EXPECT_EQ(card->baseEnergyCost(), row.energy);
        EXPECT_EQ(card->shopCost, row.shopCost);
        EXPECT_EQ(Sorted(Flags(*card)), Sorted(row.flags));
        EXPECT_EQ(card->healthCost, row.healthCost);
        EXPECT_EQ(card->artName, row.art);
        // The null case is split off because building a std::string from a null pointer is
        // undefined. A null tile expects an optional with no value, while a non-null one expects a
        // value to be present.
        if (row.shopTile) {
            EXPECT_EQ(card->buyableTileName, std::optional<std::string>(row.shopTile));
        } else {
            EXPECT_EQ(card->buyableTileName, std::nullopt);
        }
        EXPECT_EQ(card->audioClip, row.sound);
        all.push_back(row.name);
        if (row.discoverable) {
            pool.push_back(row.name);
        }
    }
    // Looking up rows by name cannot reveal a library card that has no row. Comparing the complete
    // name lists does, and it also catches a changed order.
    EXPECT_EQ(Names(Deck().Library()), all);
    EXPECT_EQ(Names(Deck().treasureCards), pool);
}

TEST_F(CardLibraryTest, TheLibraryHoldsEightyCardsOfWhichSixtyFourCanBeFound) {
    Hero();
    EXPECT_EQ(Deck().Library().size(), 80u);
    // The 16 cards outside the pool are the three basic cards, Fatigue, the eight class cards, and
    // Useless Burn, Useless Acid, Demon and Cursed Imp: 64 + 16 = 80.
    EXPECT_EQ(Deck().treasureCards.size(), 64u);
    // These two exist only as records hanging off the cards that create them. Looking them up by
    // name therefore gives null, and they can be reached only through their source card.
    for (const char* leftBehind : {"Wound", "Ashes"}) {
        EXPECT_FALSE(Deck().InLibrary(leftBehind));
        EXPECT_EQ(Card(leftBehind), nullptr);
    }
}

TEST_F(CardLibraryTest, LeftBehindCardsAreSharedRecordsThatOnlyCostToClear) {
    Hero();
    const struct {
        const char* source;
        const char* sourceText;
        // A pointer to member lets one loop test two different fields: Spooky Sword fills
        // leavesBehindCard, Lightning Rod fills leavesBehindFourCards.
        std::shared_ptr<vf::PlayerCard> vf::PlayerCard::*leftBehind;
        const char* name;
        int energy, healthCost;
        const char* text;
    } cases[] = {
        {"Spooky Sword", "Deals 18 physical damage. Leaves behind a wound",
         &vf::PlayerCard::leavesBehindCard, "Wound", 0, 5,
         "A painful wound. Play it to be rid of it. Consumable. Costs 5 health. "},
        {"Lightning Rod", "Deals 20 magic damage. Replaces your hand with ashes",
         &vf::PlayerCard::leavesBehindFourCards, "Ashes", 1, 0,
         "Cold ashes clogging your hand. Play it to clear it away. Consumable. "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const auto source = Card(c.source);
        EXPECT_EQ(source->GetDescription(), c.sourceText);
        // Binds to the pointer inside the source card, so source has to stay alive while record is
        // used. The last check of the loop compares this pointer with the one in a newly fetched
        // source card, which shows that the record itself is not duplicated.
        const auto& record = (*source).*c.leftBehind;
        ASSERT_TRUE(record);
        // The values are read from a copy, which shows that Copy() carries over costs, flags and
        // text.
        const auto left = record->Copy();
        EXPECT_EQ(left->name, c.name);
        EXPECT_EQ(left->energyCost(), c.energy);
        EXPECT_EQ(left->healthCost, c.healthCost);
        EXPECT_TRUE(left->consumable);
        EXPECT_TRUE(left->untargeted);
        // There is no action to run, so these cards cannot go through the fixture's Play(), which
        // calls Execute on the action without checking it.
        EXPECT_EQ(left->action, nullptr);
        EXPECT_EQ(left->GetDescription(), c.text);
        // Every copy of the source card shares the one left-behind record.
        EXPECT_EQ((*Card(c.source)).*c.leftBehind, record);
    }
}

// Runs 8 classes at 4 glory levels, 32 decks in total. A deck is the six common cards, then the
// class card, then Fatigue at the higher levels, in exactly that order. A Crusader at level Two
// thus starts with 8 cards, at level One with 7.
TEST_F(CardLibraryTest, StartingDecksFollowTheClassAndGlory) {
    const std::vector<std::string> common = {"Sword",  "Sword",  "Sword",
                                             "Shield", "Shield", "Flask"};
    const struct {
        CharacterClass hero;
        const char* classCard;
    } classes[] = {
        {CharacterClass::Crusader, "Polish Armor"},  {CharacterClass::Viking, "Fury Strike"},
        {CharacterClass::Sorcerer, "Magic Missile"}, {CharacterClass::Bishop, "Radiant Light"},
        {CharacterClass::Soothsayer, "Prophesy"},    {CharacterClass::Hoodlum, "Uncanny Skill"},
        {CharacterClass::Nomad, "Wander"},           {CharacterClass::Royal, "Impose Tax"},
    };
    for (const auto& c : classes) {
        for (const auto glory :
             {GloryLevel::Normal, GloryLevel::One, GloryLevel::Two, GloryLevel::Final}) {
            // Class and glory are read when the player is created, so each combination needs a new
            // player. Changing the run's settings alone would leave the previous deck in place.
            Hero(c.hero, glory);
            auto expected = common;
            expected.push_back(c.classCard);
            // Relies on the enum's order: of the four levels tried, Two and Final satisfy this.
            if (glory >= GloryLevel::Two) {
                expected.push_back("Fatigue");
            }
            EXPECT_EQ(Names(Deck().originalCards), expected)
                << c.classCard << " at glory " << static_cast<int>(glory);
        }
    }
}

TEST_F(CardLibraryTest, DeckCardsAreCopiesThatCompareEqualByName) {
    Hero();
    const auto a = Card("Sword");
    const auto b = Card("Sword");
    // Compares the pointers, so it shows that each lookup makes a separate card object.
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->Equals(b.get()));
    // The copies point to one action object. Anything stored in an action is therefore seen by
    // each card that shares it, while fields on the card itself can differ between copies.
    EXPECT_EQ(a->action, b->action);
}

TEST_F(CardLibraryTest, DestroyingHealthPotionTakesItOutOfLibraryPoolAndOneDeckCard) {
    Hero();
    // Two Health Potions are needed to show that only one of them goes.
    Deck().ResetHand({"Sword", "Health Potion", "Shield", "Health Potion"});
    Deck().DestroyFromLibrary("Health Potion");
    // The first potion, at index 1, is removed and the later one stays. The other cards keep their
    // order.
    EXPECT_EQ(Names(Deck().originalCards),
              (std::vector<std::string>{"Sword", "Shield", "Health Potion"}));
    const auto pool = Names(Deck().treasureCards);
    EXPECT_EQ(std::count(pool.begin(), pool.end(), "Health Potion"), 0);
    EXPECT_EQ(pool.size(), 63u);
    // The potion still in the deck does not make the name available again, because lookups go
    // through the library, now down from 80 to 79 cards.
    EXPECT_EQ(Card("Health Potion"), nullptr);
    EXPECT_EQ(Deck().Library().size(), 79u);
}

// Follows one deck through a battle. Exhausted cards are subtracted one for one when the pile is
// rebuilt, so a second card of the same name survives. If the exclusion dropped each matching name
// instead, the new Mitosis would vanish along with the played one.
TEST_F(CardLibraryTest, AnExhaustedMitosisStaysOutOfARebuiltPileOnce) {
    Hero();
    Deck().ResetHand({"Mitosis", "Sword", "Shield"});
    // The second argument is true at the start of a battle and false for a rebuild during it.
    // Passing true later would bring the exhausted cards back.
    Deck().Shuffle(nullptr, true);
    // Mitosis is played: it exhausts and adds a second Mitosis to the deck.
    Deck().exhaustCardsUsedThisFight.push_back(Card("Mitosis"));
    // Only serves as the target. At 30 health it survives the 5 damage, and it is never placed in
    // a battle slot.
    auto& rat = Creature("Rat", 30);
    // The fixture's Play() counts the card and runs its action but does not record exhaustion,
    // which is why the step above adds the entry by hand. The action supplies the fourth deck
    // card.
    Play(*Card("Mitosis"), &rat);
    ASSERT_EQ(Deck().originalCards.size(), 4u);

    Deck().Shuffle(nullptr, false);
    auto pile = Names(Deck().cards);
    // The deck is Mitosis, Sword, Shield, Mitosis. Taking out one exhausted Mitosis leaves 3
    // cards, one of them a Mitosis.
    EXPECT_EQ(std::count(pile.begin(), pile.end(), "Mitosis"), 1);
    EXPECT_EQ(pile.size(), 3u);

    // The hand's cards are left out too.
    const vf::PlayerCards::CardList hand = {Card("Sword"), Card("Shield")};
    // The hand holds newly fetched copies, not the deck's own objects, so cards are matched by
    // equality rather than by address. 4 deck cards less 1 exhausted and 2 in hand leaves 1.
    Deck().Shuffle(&hand, false);
    EXPECT_EQ(Names(Deck().cards), std::vector<std::string>{"Mitosis"});

    // The next battle starts with every card again.
    Deck().Shuffle(nullptr, true);
    pile = Names(Deck().cards);
    EXPECT_EQ(std::count(pile.begin(), pile.end(), "Mitosis"), 2);
}

TEST_F(CardLibraryTest, CountsTheCardsThatNeitherExhaustNorAreConsumed) {
    Hero(CharacterClass::Crusader);
    // The Crusader starts with 7 cards. Flask and Polish Armor exhaust, which leaves three Swords
    // and two Shields.
    EXPECT_EQ(Deck().CountNonConsumableCards(), 5);
    Deck().originalCards.push_back(Card("Health Potion"));
    Deck().originalCards.push_back(Card("Dagger"));
    // Health Potion is consumable and adds nothing; Dagger is neither and raises the count to 6.
    EXPECT_EQ(Deck().CountNonConsumableCards(), 6);
}

TEST_F(CardLibraryTest, RandomUnlockableCardsComeFromThePool) {
    Hero();
    const auto pool = Names(Deck().treasureCards);
    // A set drops repeats, so its size is the number of different cards seen. With 64 equally
    // likely cards, 500 draws miss about 0.02 of them on average, so the bound of more than 55
    // leaves ample room for chance.
    std::set<std::string> drawn;
    for (int i = 0; i < 500; ++i) {
        const auto name = Deck().GetRandomUnlockableCard();
        EXPECT_NE(std::find(pool.begin(), pool.end(), name), pool.end()) << name;
        drawn.insert(name);
    }
    // Uniform over 64 cards: 500 draws reach nearly all of them.
    EXPECT_GT(drawn.size(), 55u);
}

TEST_F(CardLibraryTest, ClassPowersInAFewWords) {
    // The last two rows cast plain integers to the enum, so Get() is also tried with values that
    // no named class in this list supplies. It has to return a text for them too.
    const std::pair<CharacterClass, const char*> powers[] = {
        {CharacterClass::Crusader, "Block is more effective."},
        {CharacterClass::Viking, "Do more damage when hurt."},
        {CharacterClass::Sorcerer, "Extra magic damage."},
        {CharacterClass::Bishop, "Increased healing."},
        {CharacterClass::Soothsayer, "Extra starting energy."},
        {CharacterClass::Hoodlum, "Heal every 3rd card."},
        {CharacterClass::Nomad, "Bows use less energy."},
        {CharacterClass::Royal, "Apply extra poison."},
        {static_cast<CharacterClass>(8), ""},
        {static_cast<CharacterClass>(-1), ""},
    };
    for (const auto& [hero, text] : powers) {
        EXPECT_EQ(vf::ShortPowerDescriptions::Get(hero), text);
    }
}

}  // namespace
