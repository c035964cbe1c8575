/*
 * Hand-built dialog states are given to one DialogPolicy, and the tests check which button or card
 * it presses. The policy remembers a card it has pressed: the same chest shown again is then
 * confirmed, and a call with no dialogs clears that memory, so the order of calls within a test
 * matters. The expected choices rest on CardWorth, which some tests assert first. The player is a
 * shared instance, reset for each test.
 */
#include "platform/bot/DialogPolicy.h"

#include <gtest/gtest.h>

#include "content/AltarNames.h"
#include "content/Player.h"
#include "content/PlayerCardNames.h"
#include "platform/bot/CardWorth.h"
#include "support/TestWorld.h"

namespace {

using vf::DialogState;
using vf::bot::Action;
using vf::bot::DialogPolicy;
namespace Cards = vf::PlayerCardNames;

// A card's thumbnail title as the dialogs show it.
std::string Title(const std::string& card) {
    // The shown title is longer than the card's name, so the policy has to recognise the card from
    // a text that does not equal it.
    return card + "  2";
}

// The texts are the gold line, then a title and a text for each card, so the titles stand at
// positions 1 and 3. The cards are not among the listed buttons, yet the policy may press them.
DialogState Chest(const std::string& first, const std::string& second) {
    return {"TreasureMenu",
            {"7 gold pieces", Title(first), "its text", Title(second), "its text"},
            {{"ConfirmButton", "Take", true}, {"SkipButton", "+5 gold", true}}};
}

class DialogPolicyTest : public ::testing::Test {
  protected:
    // The members are built before this body runs, so the test world is already in place when the
    // player is reset.
    DialogPolicyTest() { vf::Player::ResetInstance(); }

    // A missing answer fails the test but still returns a harmless wait, so the caller never reads
    // an empty optional.
    Action Answer(const DialogState& dialog) {
        const auto answer = policy.Next({dialog}, vf::Player::GetInstance());
        EXPECT_TRUE(answer.has_value());
        return answer.value_or(Action::Wait(0));
    }

    testing_support::TestWorld world{1'700'000'000'000, 3};
    DialogPolicy policy;
};

TEST_F(DialogPolicyTest, AChestGivesItsBetterCardOrItsGoldWhenNeitherAddsToTheDeck) {
    // The choices below depend on these worths. If they change, the test stops here instead of
    // failing later with a misleading button name.
    ASSERT_GT(vf::bot::CardWorth(Cards::Fireball), vf::bot::CardWorth(Cards::Dagger));
    ASSERT_LT(vf::bot::CardWorth(Cards::TowerShield), 0);
    ASSERT_LT(vf::bot::CardWorth(Cards::Buckler), 0);
    // The better card first: taken at once.
    EXPECT_EQ(Answer(Chest(Cards::Fireball, Cards::Dagger)).entity, "ConfirmButton");
    // The better card second: pressed, then taken.
    const Action press = Answer(Chest(Cards::Dagger, Cards::Fireball));
    EXPECT_EQ(press.kind, Action::Kind::PressEntity);
    // Cards are numbered from 0, so TreasureCard1 is the second one.
    EXPECT_EQ(press.entity, "TreasureCard1");
    // The dialog is the same as before the press; only the policy's memory turns the answer into a
    // confirmation.
    EXPECT_EQ(Answer(Chest(Cards::Dagger, Cards::Fireball)).entity, "ConfirmButton");
    // The press is not remembered into the next chest.
    policy.Next({}, vf::Player::GetInstance());
    // Without the empty call in between, this chest would be answered with ConfirmButton, as the
    // one above was.
    EXPECT_EQ(Answer(Chest(Cards::Dagger, Cards::Fireball)).entity, "TreasureCard1");
    // Two cards that only dilute the deck: the gold.
    EXPECT_EQ(Answer(Chest(Cards::TowerShield, Cards::Buckler)).entity, "SkipButton");
}

TEST_F(DialogPolicyTest, WaresAndAltarsAreTakenForWhatTheyAreWorth) {
    // Price and gold are the same for each ware, so a different answer can only come from the
    // card.
    const auto ware = [](const std::string& card) {
        return DialogState{"BuyDialog",
                           {"35 gold pieces?", "Current gold: 90", Title(card), "its text"},
                           {{"BuyButton", "Yes", true}, {"NoButton", "No", true}}};
    };
    EXPECT_EQ(Answer(ware(Cards::RedMushroom)).entity, "BuyButton");
    EXPECT_EQ(Answer(ware(Cards::HealthPotion)).entity, "BuyButton");
    EXPECT_EQ(Answer(ware(Cards::HelmofWit)).entity, "NoButton");
    // Only the name differs between these altars, so it alone decides between worship and refusal.
    const auto altar = [](const std::string& name) {
        return DialogState{"AltarDialog",
                           {name, "what it does", "Worship?"},
                           {{"WorshipButton", "Worship", true}, {"NoButton", "No", true}}};
    };
    EXPECT_EQ(Answer(altar(vf::AltarNames::VastLibrary)).entity, "WorshipButton");
    EXPECT_EQ(Answer(altar(vf::AltarNames::WellWellWell)).entity, "NoButton");
    EXPECT_EQ(Answer(altar(vf::AltarNames::HellishGrave)).entity, "NoButton");
}

TEST_F(DialogPolicyTest, TheLeastWorthRemovableCardGoes) {
    auto& player = vf::Player::GetInstance();
    player.deck.ResetHand({Cards::Sword, Cards::Fireball, Cards::Shield, Cards::Fatigue});
    ASSERT_LT(vf::bot::CardWorth(Cards::Shield), vf::bot::CardWorth(Cards::Sword));
    EXPECT_EQ(vf::bot::LeastWorthCard(player), Cards::Shield);
    // Fatigue cannot be removed, however little it is worth.
    player.deck.ResetHand({Cards::Fatigue});
    // An empty name means that the deck has no card to remove.
    EXPECT_EQ(vf::bot::LeastWorthCard(player), "");
}

}  // namespace
