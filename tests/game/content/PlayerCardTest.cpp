/*
 * Checks how a card turns its own fields and the player's state into description text, energy cost
 * and copies, and how cards are compared by name. The tests set values directly on the Player
 * singleton, then compare the card's answers with fixed strings and numbers. Two small actions
 * stand in for real ones: one puts a template through formatDescription, the other insists on a
 * new object for each copy. A FakeBattle is created only where the answer depends on a running
 * battle, and creating it midway through a test changes the result from that point on.
 */
#include "content/PlayerCard.h"

#include <gtest/gtest.h>

#include "content/Player.h"
#include "content/PlayerCards.h"
#include "engine/scene/Entity.h"
#include "game/content/FakeBattle.h"
#include "support/TestWorld.h"

namespace {

using vf::CharacterClass;
using vf::DamageType;
using vf::Player;
using vf::PlayerCard;

// A card action whose text is a template, as the catalogue's variable actions are.
class TemplateAction final : public vf::PlayerAction {
  public:
    // The damage type goes to the base class because it affects the text: for a Viking, a physical
    // {8} shows a range while a magic {10} stays 10.
    TemplateAction(DamageType type, std::string text)
        : PlayerAction(type), text_(std::move(text)) {}
    std::string Execute(vf::CreatureCard*) override { return ""; }
    std::string GetDescription() override { return formatDescription(text_); }

  private:
    std::string text_;
};

// An action copied per card, as the growing weapons are.
class OwnCopyAction final : public vf::PlayerAction {
  public:
    std::string Execute(vf::CreatureCard*) override { return ""; }
    std::string GetDescription() override { return "Grows"; }
    // Ignores the pointer it is given and makes a new object, so a copied card never shares this
    // action with its source.
    std::shared_ptr<vf::PlayerAction> ActionForCopy(
        std::shared_ptr<vf::PlayerAction>) const override {
        return std::make_shared<OwnCopyAction>();
    }
};

// The world is a member, so each test starts with a new one, and it is destroyed after the locals
// of the test body, such as a FakeBattle.
class PlayerCardTest : public ::testing::Test {
  protected:
    // Writes three fields on the live singleton and leaves the others alone. Class starting
    // statistics are not applied, so a Crusader here has no block bonus unless the test sets one.
    Player& Hero(CharacterClass characterClass, int health, int maxHealth) {
        auto& p = Player::GetInstance();
        p.characterClass = characterClass;
        p.health = health;
        p.maxHealth = maxHealth;
        return p;
    }
    static std::string Text(DamageType type, const std::string& text) {
        return TemplateAction(type, text).GetDescription();
    }
    // Only name, cost and action vary; tests set flags and description on the returned card.
    // Without an action, the card's own description is what it shows.
    static PlayerCard Card(std::string name, int cost,
                           std::shared_ptr<vf::PlayerAction> action = {}) {
        return PlayerCard(std::move(name), 10, "Art", std::nullopt, cost, std::move(action));
    }

    testing_support::TestWorld env;
};

// The range stays fixed while the current value grows with missing health: {8} shows 8 at full
// health and 13 with 25 of 30 missing, within 8-14. Each placeholder in a text is replaced, and
// both the Crusader and magic damage get a plain number.
TEST_F(PlayerCardTest, DamagePlaceholderShowsVikingRange) {
    const std::string rage = "Deals {6} physical damage. Refunds 2 energy when killing an enemy";
    const struct {
        CharacterClass characterClass;
        int health, maxHealth;
        DamageType type;
        std::string text, expected;
    } cases[] = {
        {CharacterClass::Viking, 20, 20, DamageType::physical, "{8}", "8-14 (current: 8)"},
        {CharacterClass::Viking, 10, 20, DamageType::physical, rage,
         "Deals 6-10 (current: 8) physical damage. Refunds 2 energy when killing an enemy"},
        {CharacterClass::Crusader, 10, 20, DamageType::physical, rage,
         "Deals 6 physical damage. Refunds 2 energy when killing an enemy"},
        {CharacterClass::Viking, 10, 20, DamageType::magic, "{10}", "10"},
        {CharacterClass::Viking, 5, 30, DamageType::physical, "{8} and {8}",
         "8-14 (current: 13) and 8-14 (current: 13)"},
    };
    for (const auto& c : cases) {
        Hero(c.characterClass, c.health, c.maxHealth);
        EXPECT_EQ(Text(c.type, c.text), c.expected) << c.text;
    }
}

// Each placeholder uses its own modifier, and an effect without one keeps its number. Poison 3 x
// 1.5 = 4.5 shows 4, block 5 x 1.3 = 6.5 shows 6, heal 5 x 1.6 = 8, and physical 8 x 1.25 = 10.
// Missing health is 25 - 15 = 10. The effect name is matched whatever its case.
TEST_F(PlayerCardTest, PlaceholdersFollowThePlayersModifiers) {
    auto& p = Hero(CharacterClass::Crusader, 15, 25);
    p.AddEffectModifier("Poison", 1.5f);
    p.BlockModifier = 1.3f;
    p.HealingModifier = 1.6f;
    p.PhysicalDamageModifier = 1.25f;
    // The count of cards played comes from the bound battle, so it has to exist before the texts
    // are built.
    testing_support::FakeBattle battle;
    battle.cardsThisTurn = 3;
    const std::pair<std::string, std::string> cases[] = {
        {"{poison:3}", "4"},
        {"{Poison:4}", "6"},
        {"{burning:3} {weak:2}", "3 2"},
        {"{block:5}", "6"},
        {"{heal:5}", "8"},
        {"{8}", "10"},
        {"Heals {missinghp}, {cardsthisturn} played", "Heals 10, 3 played"},
        {"No placeholders here", "No placeholders here"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Text(DamageType::physical, text), expected) << text;
    }
}

// A Nomad pays one less for a bow, 2 instead of 3. A temporary cost of 0 wins over that, but
// belongs to this one card object and is not carried to a copy.
TEST_F(PlayerCardTest, EnergyCostWithNomadBowAndTemporaryCost) {
    const struct {
        CharacterClass characterClass;
        int full, withTemporary;
    } cases[] = {{CharacterClass::Nomad, 2, 0}, {CharacterClass::Crusader, 3, 0}};
    for (const auto& c : cases) {
        Hero(c.characterClass, 20, 20);
        auto bow = Card("Bow", 3);
        bow.isBow = true;
        EXPECT_EQ(bow.energyCost(), c.full);
        bow.tempEnergyCost = 0;
        EXPECT_EQ(bow.energyCost(), c.withTemporary);
        EXPECT_EQ(bow.Copy()->energyCost(), c.full) << "a copy starts without the temporary cost";
    }
    auto sword = Card("Sword", 2);
    // A temporary cost can only lower the price: 5 on a card that costs 2 still gives 2.
    sword.tempEnergyCost = 5;
    EXPECT_EQ(sword.energyCost(), 2);
}

TEST_F(PlayerCardTest, AllEnergyCardCostsWhatIsLeft) {
    auto blast = Card("Blast", 0);
    blast.usesAllEnergy = true;
    // Must run before the first GetInstance call, which creates a player and would end the case
    // being checked.
    EXPECT_EQ(blast.energyCost(), 0) << "no player";
    EXPECT_EQ(blast.EnergyCostStr(), "X");
    Player::GetInstance().maxEnergy = 5;
    EXPECT_EQ(blast.energyCost(), 5);
    testing_support::FakeBattle battle;
    // Once a battle is bound, the cost follows its remaining energy, 2, instead of the player's
    // maximum of 5.
    battle.energyLeft = 2;
    EXPECT_EQ(blast.energyCost(), 2);
    EXPECT_EQ(Card("Sword", 2).EnergyCostStr(), "2");
}

// The exact spacing is part of the check: sentences and flags end with a full stop and a space,
// while the text about cards left behind comes last with no full stop and the card's name in lower
// case.
TEST_F(PlayerCardTest, DescriptionAddsFlagsInOrder) {
    Hero(CharacterClass::Crusader, 20, 20);
    auto dagger =
        Card("Dagger", 1,
             std::make_shared<TemplateAction>(DamageType::physical, "Deals {4} physical damage"));
    EXPECT_EQ(dagger.GetDescription(), "Deals 4 physical damage. ");

    auto wound = std::make_shared<PlayerCard>(Card("Wound", 1));
    auto spooky = Card("Spooky Sword", 1);
    spooky.description = "Deals 18 physical damage";
    spooky.leavesBehindCard = wound;
    EXPECT_EQ(spooky.GetDescription(), "Deals 18 physical damage. Leaves behind a wound");

    auto potion = Card("Potion", 0);
    potion.description = "Heals {heal:5}";
    potion.exhaust = true;
    potion.consumable = true;
    potion.healthCost = 5;
    // The health cost shown is the modified one: 5 x 0.5 = 2.5, which rounds to 2.
    Player::GetInstance().HealthCostModifier = 0.5f;
    // The potion has no action, so its description is printed as written and {heal:5} is not
    // filled in.
    EXPECT_EQ(potion.GetDescription(), "Heals {heal:5}. Exhaust. Consumable. Costs 2 health. ");

    auto nothing = Card("Ashes", 0);
    nothing.leavesBehindFourCards = wound;
    EXPECT_EQ(nothing.GetDescription(), "Replaces your hand with wound");
}

// Flags, costs and the sound name must be carried over by Copy. The action is the same object in
// both cards unless its ActionForCopy returns another one.
TEST_F(PlayerCardTest, CopySharesTheActionUnlessItCopiesItself) {
    auto shared = std::make_shared<TemplateAction>(DamageType::none, "Blocks");
    auto sword = Card("Sword", 2, shared);
    sword.consumable = true;
    sword.healthCost = 3;
    sword.audioClip = "Slash";
    sword.removable = false;
    const auto copy = sword.Copy();
    EXPECT_EQ(copy->action, sword.action);
    EXPECT_TRUE(copy->consumable);
    EXPECT_EQ(copy->healthCost, 3);
    EXPECT_EQ(copy->audioClip, "Slash");
    EXPECT_FALSE(copy->removable);
    EXPECT_TRUE(copy->Equals(&sword));

    auto growing = Card("Growing Sword", 2, std::make_shared<OwnCopyAction>());
    EXPECT_NE(growing.Copy()->action, growing.action);
}

// A card with a visual gets a second entity when copied, with the child texts included, so that a
// change to the copy's text does not alter the card in hand.
TEST_F(PlayerCardTest, CopyOfACardInHandGetsItsOwnVisual) {
    engine::Entity root("Hand", engine::Space::World);
    auto& visual = root.AddChild("Sword");
    visual.AddChild("HealthCostText").text = "3";
    auto sword = Card("Sword", 2);
    sword.obj = &visual;
    const auto copy = sword.Copy();
    ASSERT_NE(copy->obj, nullptr);
    EXPECT_NE(copy->obj, sword.obj);
    // Stops the test here if the child was not found, since the next line reads through the
    // pointer.
    ASSERT_NE(copy->GetHealthCostText(), nullptr);
    EXPECT_EQ(copy->GetHealthCostText()->text, "3");
}

// Cost plays no part in equality: Swords costing 2 and 5 are equal, and null equals nothing.
TEST_F(PlayerCardTest, EqualityIsByName) {
    const auto sword = Card("Sword", 2);
    const auto other = Card("Sword", 5);
    EXPECT_TRUE(sword.Equals(&other));
    EXPECT_FALSE(sword.Equals(nullptr));
    const auto shield = Card("Shield", 2);
    EXPECT_FALSE(sword.Equals(&shield));

    vf::PlayerCards::CardList deck;
    for (int i = 0; i < 3; ++i) {
        deck.push_back(std::make_shared<PlayerCard>(Card("Sword", i)));
    }
    // Holding this pointer keeps the removed card alive, so the comparison with the new front is
    // between two living objects.
    const auto first = deck.front();
    EXPECT_TRUE(vf::RemoveFirstByName(deck, "Sword"));
    EXPECT_EQ(deck.size(), 2u);
    EXPECT_NE(deck.front(), first);
    // With no card of that name the call reports false.
    EXPECT_FALSE(vf::RemoveFirstByName(deck, "Shield"));
}

}  // namespace
