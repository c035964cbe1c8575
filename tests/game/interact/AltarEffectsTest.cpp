/*
 * Checks what each altar does to a hero and how the altar functions treat names, both known and
 * unknown. In the table-driven test a row names an altar and a hero class; the test prepares the
 * hero, records his figures, worships and passes both to the row's check. The rule tests call
 * AltarEffects::Execute by name instead, with no altar object, to look at single effects more
 * closely. Every test works on the player that Hero returns, so the starting figures have to be
 * taken before the altar acts.
 */
#include "interact/AltarEffects.h"

#include <functional>

#include "content/Altars.h"
#include "content/LoseBlockEffect.h"
#include "game/interact/InteractFixture.h"

namespace vf {
namespace {

// The figures an altar may change, taken before worship.
struct Before {
    int health, maxHealth, maxEnergy;
    float healing, block, physical, magic;
    std::vector<std::string> deck;
};

// One row of the table. The altar name must match the registry exactly; setup may be null, but
// check is called without a test and must be given.
struct AltarCase {
    const char* altar;
    CharacterClass hero;
    std::function<void(Player&)> setup;
    std::function<void(const Player&, const Before&)> check;
};

// Names of the cards gained since the snapshot, in the order they joined. It relies on new cards
// going to the end: with 10 cards before and 12 now, it returns those at positions 10 and 11. An
// altar that also removed a card would shift these positions.
std::vector<std::string> Joined(const Player& player, const Before& before) {
    const auto& deck = player.deck.originalCards;
    std::vector<std::string> added;
    for (std::size_t i = before.deck.size(); i < deck.size(); ++i) {
        added.push_back(deck[i]->name);
    }
    return added;
}

using Names = std::vector<std::string>;
constexpr auto Crusader = CharacterClass::Crusader;

const AltarCase kAltarCases[] = {
    {"Uncharted Oasis", CharacterClass::Bishop, nullptr,
     [](const Player& p, const Before&) {
         EXPECT_FLOAT_EQ(p.HealingModifier, 1.6f * 1.5f);
         // Stops the check here if the list is empty, since the next line reads its first element.
         ASSERT_EQ(p.TurnStartEffects.size(), 1u);
         const auto* loseBlock = dynamic_cast<const LoseBlockEffect*>(p.TurnStartEffects[0].get());
         ASSERT_NE(loseBlock, nullptr);
         EXPECT_EQ(loseBlock->amount, 2);
     }},
    {"Dry Fountain", Crusader, nullptr,
     [](const Player& p, const Before& b) {
         EXPECT_EQ(p.maxHealth, b.maxHealth + 15);
         EXPECT_EQ(p.health, b.health + 15);
         EXPECT_FALSE(p.deck.InLibrary("Health Potion"));
         EXPECT_FALSE(p.shouldPutHealthPotionsInShop);
     }},
    {"Hellish Grave", Crusader, nullptr,
     [](const Player& p, const Before& b) {
         // at() throws when the altar has left no entry for the effect, so a missing modifier
         // fails the test instead of reading as zero.
         EXPECT_FLOAT_EQ(p.EffectModifiers.at("Burning"), 2);
         EXPECT_EQ(Joined(p, b), (Names{"Useless Burn", "Useless Burn"}));
     }},
    {"Twisted Grave", Crusader, nullptr,
     [](const Player& p, const Before& b) {
         EXPECT_TRUE(p.doesEnergyCarryOver);
         EXPECT_EQ(p.energyLostFirstTurnEachEncounter, 1);
         // The altar changes how energy carries over and what the first turn costs; the maximum
         // has to stay as it was.
         EXPECT_EQ(p.maxEnergy, b.maxEnergy);
     }},
    {"Hideous Demon", Crusader, nullptr,
     [](const Player& p, const Before& b) {
         EXPECT_EQ(Joined(p, b), (Names{"Demon", "Cursed Imp", "Cursed Imp"}));
     }},
    {"Ring of Death", Crusader, [](Player& p) { p.HealthCostModifier = 3; },
     [](const Player& p, const Before&) {
         // Set, not multiplied.
         EXPECT_FLOAT_EQ(p.HealthCostModifier, 1.5f);
         EXPECT_TRUE(p.healthCostIsAOEDamage);
     }},
    {"Cemetery", Crusader, nullptr,
     [](const Player& p, const Before& b) {
         EXPECT_FLOAT_EQ(p.EffectModifiers.at("Weak"), 2);
         EXPECT_EQ(Joined(p, b), (Names{"Contagion"}));
     }},
    {"Double Daggers", Crusader, nullptr,
     [](const Player& p, const Before& b) {
         EXPECT_FLOAT_EQ(p.MagicDamageModifier, b.magic * 1.5f);
         EXPECT_FLOAT_EQ(p.BlockModifier, b.block * 0.8f);
         // The other kind of damage must not move. Piercing Dagger below is the mirror image,
         // raising physical damage and leaving magic alone.
         EXPECT_FLOAT_EQ(p.PhysicalDamageModifier, b.physical);
     }},
    {"Vast Library", CharacterClass::Royal, nullptr,
     [](const Player& p, const Before& b) {
         EXPECT_EQ(p.maxEnergy, b.maxEnergy + 2);
         // The Royal's poison bonus times nothing is nothing.
         EXPECT_EQ(p.modifyEffectMagnitude("Poison", 10), 0);
         // Whatever magnitude goes in, zero comes out: 10 is only a value that would show any
         // factor other than zero.
         for (const char* effect : {"Stun", "Burning", "Weak"}) {
             EXPECT_EQ(p.modifyEffectMagnitude(effect, 10), 0) << effect;
         }
         EXPECT_TRUE(Joined(p, b).empty());
     }},
    {"Royal Throne", Crusader, nullptr,
     [](const Player& p, const Before& b) {
         EXPECT_FLOAT_EQ(p.EffectModifiers.at("Poison"), 1.5f);
         EXPECT_EQ(Joined(p, b), (Names{"Useless Acid", "Useless Acid"}));
     }},
    {"Piercing Dagger", Crusader, nullptr,
     [](const Player& p, const Before& b) {
         EXPECT_FLOAT_EQ(p.PhysicalDamageModifier, b.physical * 1.5f);
         EXPECT_FLOAT_EQ(p.BlockModifier, b.block * 0.8f);
         EXPECT_FLOAT_EQ(p.MagicDamageModifier, b.magic);
     }},
    {"Well Well Well", Crusader,
     [](Player& p) {
         // Full health at a low maximum shows the cap at work: the altar takes 10 from the
         // maximum, 25 to 15, and health has to come down to 15 with it.
         p.health = 25;
         p.maxHealth = 25;
     },
     [](const Player& p, const Before&) {
         EXPECT_EQ(p.StartingBlockPerBattle, 10);
         EXPECT_EQ(p.health, 15);
         EXPECT_EQ(p.maxHealth, 15);
     }},
};

class AltarEffectsTest : public testing_support::InteractFixture,
                         public ::testing::WithParamInterface<AltarCase> {};

TEST_P(AltarEffectsTest, WorshipAppliesTheAltarOnceAndUsesItUp) {
    const AltarCase& c = GetParam();
    Player& player = Hero(c.hero);
    if (c.setup) {
        c.setup(player);
    }
    // Taken after setup, so a row's own changes count as the starting point and only the altar's
    // work shows up as a difference. The values follow the order of the fields in Before.
    const Before before{player.health,
                        player.maxHealth,
                        player.maxEnergy,
                        player.HealingModifier,
                        player.BlockModifier,
                        player.PhysicalDamageModifier,
                        player.MagicDamageModifier,
                        DeckNames(player)};
    auto altar = Altars::Instance().Find(c.altar);
    ASSERT_NE(altar, nullptr);

    AltarEffects::Worship(*altar, player);

    EXPECT_TRUE(altar->hasBeenWorshipped);
    // The list must hold exactly this one name, so a second entry from the same worship would fail
    // here.
    EXPECT_EQ(player.worshippedAltarNames, (Names{c.altar}));
    c.check(player, before);
}

INSTANTIATE_TEST_SUITE_P(EveryAltar, AltarEffectsTest, ::testing::ValuesIn(kAltarCases),
                         [](const auto& info) {
                             // Test names may not contain spaces, so "Well Well Well" becomes
                             // WellWellWell. Altar names must still differ once their spaces are
                             // gone.
                             std::string name = info.param.altar;
                             std::erase(name, ' ');
                             return name;
                         });

class AltarRulesTest : public testing_support::InteractFixture {};

TEST_F(AltarRulesTest, EveryAltarOfTheTableHasItsEffect) {
    const auto& table = Altars::Instance().ByName();
    // The count is fixed, so adding an altar to the registry fails here until this number is
    // changed as well; the new altar should then get a row in kAltarCases.
    ASSERT_EQ(table.size(), 12U);
    for (const auto& altar : table) {
        EXPECT_TRUE(AltarEffects::Has(altar->altarName)) << altar->altarName;
    }
    // One letter too many must be refused, which shows that Has compares whole names and does not
    // simply agree to everything.
    EXPECT_FALSE(AltarEffects::Has("Dry Fountainn"));
}

TEST_F(AltarRulesTest, WellWellWellKeepsHealthThatStillFits) {
    Player& player = Hero();
    player.maxHealth = 40;
    player.health = 12;
    // The maximum drops from 40 to 30. Health of 12 is already below that, so it stays and does
    // not lose 10 as well.
    AltarEffects::Execute("Well Well Well", player);
    EXPECT_EQ(player.maxHealth, 30);
    EXPECT_EQ(player.health, 12);
}

TEST_F(AltarRulesTest, DryFountainTakesThePotionFromLibraryPoolAndTheFirstDeckCopy) {
    Player& player = Hero();
    player.deck.AddToDeck("Health Potion");
    // The Sword separates the two potions, so the last card tells which copy went: if the later
    // one were taken, the deck would end with the Sword.
    player.deck.AddToDeck("Sword");
    player.deck.AddToDeck("Health Potion");
    // Without a potion in the pool beforehand, the none_of check after the altar would pass even
    // if nothing had been removed.
    ASSERT_TRUE(std::any_of(player.deck.treasureCards.begin(), player.deck.treasureCards.end(),
                            [](const auto& card) { return card->name == "Health Potion"; }));

    AltarEffects::Execute("Dry Fountain", player);

    EXPECT_FALSE(player.deck.InLibrary("Health Potion"));
    EXPECT_TRUE(std::none_of(player.deck.treasureCards.begin(), player.deck.treasureCards.end(),
                             [](const auto& card) { return card->name == "Health Potion"; }));
    // The library's removal takes one deck copy with it; the second copy stays playable.
    EXPECT_EQ(CountInDeck(player, "Health Potion"), 1);
    EXPECT_EQ(DeckNames(player).back(), "Health Potion");
    // No pool draw can name it again.
    for (int i = 0; i < 200; ++i) {
        // Each draw is random, so one miss would prove little; 200 draws give a leftover potion
        // many chances to appear.
        EXPECT_NE(player.deck.GetRandomUnlockableCard(), "Health Potion");
    }
}

TEST_F(AltarRulesTest, AnUnknownAltarIsLoggedAndChangesNothing) {
    Player& player = Hero();
    const auto deck = DeckNames(player);
    const int maxHealth = player.maxHealth;
    // An unknown name must not stop the game: it is reported in the log, and the deck and maximum
    // health stay as they were.
    AltarEffects::Execute("Nowhere", player);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "No altar named Nowhere"));
    EXPECT_EQ(DeckNames(player), deck);
    EXPECT_EQ(player.maxHealth, maxHealth);
}

TEST_F(AltarRulesTest, EveryAltarOfTheRegistryHasAnEffect) {
    Hero();
    for (const auto& altar : Altars::Instance().ByName()) {
        // The effects pile up on one hero, so his figures mean nothing at the end. Only the log is
        // checked, for a registry name that Execute does not know.
        AltarEffects::Execute(altar->altarName, Player::GetInstance());
    }
    EXPECT_FALSE(Logged(engine::LogLevel::Error, "No altar named"));
}

}  // namespace
}  // namespace vf
