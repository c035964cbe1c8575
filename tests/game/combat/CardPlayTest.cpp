/*
 * Plays single cards by drag and checks their costs, their effects, where they go afterwards and
 * what the screen says meanwhile. Most tests add special cards to the library, choose a deck by
 * name and start a fight, in that order, then drop a card on a creature or on the open field. A
 * played card's slot is refilled from the pile, and an empty pile is rebuilt from the deck. Since
 * the hand holds four cards, small decks make its contents predictable; otherwise the tests look a
 * card up by name. Shared counters for cards played, statistics and unlocks are read after the
 * plays.
 */
#include <algorithm>

#include "BattleFixture.h"
#include "content/Fatigue.h"
#include "online/EncounterStats.h"
#include "progress/Achievements.h"

namespace {

using testing_support::BattleTest;
using testing_support::FixtureEffectCard;
using vf::BattleScreen;

// Counts the draw pile alone; cards in the hand are not included.
int CountInPile(const vf::PlayerCards& deck, const std::string& name) {
    return static_cast<int>(std::count_if(deck.cards.begin(), deck.cards.end(),
                                          [&](const auto& c) { return c->name == name; }));
}

TEST_F(BattleTest, FatigueInTheHandAddsHealthCostsThatBlockDoesNotStop) {
    AddCard("Fatigue", std::make_shared<vf::Fatigue>(1), 0);
    // Four cards fill a hand of four, so both Fatigues are in it whatever the shuffle.
    UseDeck({"Fatigue", "Fatigue", "Strike", "Strike"});
    Fight({{"Dummy", 50}});
    player().defense = 10;
    const int health = player().health;
    std::vector<std::string> names;
    for (const auto& card : battle->State().playerHand) {
        names.push_back(card->name);
    }
    ASSERT_EQ(std::count(names.begin(), names.end(), "Fatigue"), 2);
    const int strike =
        static_cast<int>(std::find(names.begin(), names.end(), "Strike") - names.begin());
    PlayOn(strike, 0);
    EXPECT_EQ(player().health, health - 2) << "two Fatigue cards: 2 health, not taken from block";
    EXPECT_EQ(player().defense, 10);
    // The slots come from the list made before the Strike was played. They still hold, because the
    // drawn card takes the played one's slot and the others stay put.
    const int fatigue =
        static_cast<int>(std::find(names.begin(), names.end(), "Fatigue") - names.begin());
    // With two Fatigues in hand, playing one costs 1 health: the other one weighs, the played card
    // does not count itself.
    const int before = player().health;
    PlayOn(fatigue, 0);
    EXPECT_EQ(player().health, before - 1) << "the other Fatigue still weighs; the played one not";
}

TEST_F(BattleTest, ExhaustedCardsStayOutOfEveryRebuildOfTheBattle) {
    auto burnout =
        AddCard("Burnout", std::make_shared<testing_support::FixtureStrike>(1, false), 0);
    burnout->exhaust = true;
    // Five cards for a hand of four may leave Burnout in the pile at first, so the loop below
    // plays slot 0 until it has been drawn and played.
    UseDeck({"Burnout", "Strike", "Strike", "Strike", "Strike"});
    Fight({{"Dummy", 500}});
    auto& deck = player().deck;
    for (int round = 0; round < 6; ++round) {
        const auto it =
            std::find_if(battle->State().playerHand.begin(), battle->State().playerHand.end(),
                         [](const auto& c) { return c && c->name == "Burnout"; });
        if (it != battle->State().playerHand.end()) {
            PlayOn(static_cast<int>(it - battle->State().playerHand.begin()), 0);
            break;
        }
        PlayOn(0, 0);
        battle->State().energyLeft = 10;
    }
    // Once Burnout is exhausted, four Strikes remain for four slots. The pile therefore runs out
    // again and again, and each rebuild is a chance for the card to come back wrongly. Twelve
    // Strikes take just 36 of the creature's 500 health, so the battle goes on.
    for (int plays = 0; plays < 12; ++plays) {
        battle->State().energyLeft = 10;
        PlayOn(0, 0);
        for (const auto& card : battle->State().playerHand) {
            ASSERT_TRUE(!card || card->name != "Burnout") << "an exhausted card came back";
        }
    }
    EXPECT_EQ(CountInPile(deck, "Burnout"), 0);
}

TEST_F(BattleTest, ARebuiltPileLeavesOutTheCardsInTheHand) {
    UseDeck({"Strike", "Strike", "Cleave", "Cleave", "Spark", "Spark"});
    Fight({{"Dummy", 500}});
    auto& deck = player().deck;
    // Emptying the pile by hand forces a rebuild at the very next draw.
    deck.cards.clear();
    battle->State().energyLeft = 10;
    PlayOn(0, 0);  // the empty pile is rebuilt without the three cards left in the hand
    std::vector<std::string> pileAndHand;
    for (const auto& c : deck.cards) {
        pileAndHand.push_back(c->name);
    }
    for (const auto& c : battle->State().playerHand) {
        pileAndHand.push_back(c->name);
    }
    // The rebuild takes 6 - 3 = 3 cards and one of them is drawn, which leaves 2 in the pile and 4
    // in the hand. Had the hand been included, the total would be 6 + 3 = 9.
    EXPECT_EQ(pileAndHand.size(), 6u) << "the deck is split between pile and hand, nothing twice";
}

TEST_F(BattleTest, ANextCardCostReachesTheFreshlyDrawnCardAndLastsAcrossTurns) {
    AddCard("Haggle", std::make_shared<FixtureEffectCard>([] {
                vf::BattleOperations::Current().SetNextCardCost(0);
            }),
            1)
        ->untargeted = true;
    UseDeck({"Haggle", "Cleave", "Cleave", "Cleave", "Cleave", "Cleave"});
    Fight({{"Dummy", 500}});
    const auto haggle =
        std::find_if(battle->State().playerHand.begin(), battle->State().playerHand.end(),
                     [](const auto& c) { return c->name == "Haggle"; });
    ASSERT_NE(haggle, battle->State().playerHand.end());
    Drag(static_cast<int>(haggle - battle->State().playerHand.begin()), {0, 1});
    e.Step(engine::FixedStep);
    // The hand now includes the card drawn into Haggle's slot, so this also shows that the
    // discount reaches a card that was not there when it was set.
    for (const auto& card : battle->State().playerHand) {
        EXPECT_EQ(card->energyCost(), 0) << card->name;
    }
    EndTurnAndWait();
    for (const auto& card : battle->State().playerHand) {
        EXPECT_EQ(card->energyCost(), 0) << "still free in a later turn";
    }
    // Playing one free card uses up the discount for the whole hand, and the Cleaves return to
    // their own cost of 2.
    PlayOn(0, 0);
    for (const auto& card : battle->State().playerHand) {
        EXPECT_EQ(card->energyCost(), 2) << "the discount ends with the next card played";
    }
}

// Cleave hits each creature for 5, doubled to 10, so both go from 50 to 40. A focus spent on the
// first hit would leave the second creature at 45. The modifier falls back to 1, which changes
// nothing, after the card and not after the hit.
TEST_F(BattleTest, FocusDoublesEveryHitOfTheNextDamagingCardThenResets) {
    AddCard("Focus", std::make_shared<FixtureEffectCard>([] {
                vf::BattleOperations::Current().FocusStrength(2);
            }),
            0)
        ->untargeted = true;
    UseDeck({"Focus", "Cleave", "Cleave", "Cleave", "Cleave"});
    Fight({{"Dummy", 50}, {"Dummy", 50}});
    const auto focus =
        std::find_if(battle->State().playerHand.begin(), battle->State().playerHand.end(),
                     [](const auto& c) { return c->name == "Focus"; });
    Drag(static_cast<int>(focus - battle->State().playerHand.begin()), {0, 1});
    EXPECT_EQ(battle->State().focusStrengthModifier, 2);
    battle->State().energyLeft = 10;
    // The deck holds a single Focus, so at least one of the first two slots has a Cleave.
    const int cleave = battle->State().playerHand[0]->name == "Cleave" ? 0 : 1;
    Drag(cleave, {0, 1});
    EXPECT_EQ(battle->State().creatureCards[0]->currentHealth, 40);
    EXPECT_EQ(battle->State().creatureCards[1]->currentHealth, 40);
    EXPECT_EQ(battle->State().focusStrengthModifier, 1);
}

// The action notes the count while it runs and starts from -1. Seeing 1 shows that the card is
// counted before its action is carried out, so an action that depends on the count includes its
// own card.
TEST_F(BattleTest, TheTrackerCountsTheCardBeingPlayed) {
    Fight({{"Dummy", 50}});
    PlayOn(0, 0);
    EXPECT_EQ(strikeAction->seenCardsThisTurn, 1);
    EXPECT_EQ(vf::CardTracker::Instance().cardsPlayedThisTurn, 1);
}

// Character selection drops the tracker while the floor scene's battle may still be around.
TEST_F(BattleTest, ABattleCountsOnTheTrackerThatReplacedADroppedOne) {
    Fight({{"Dummy", 50}});
    // The battle has to look the tracker up when it counts. One that kept hold of the tracker from
    // its start would leave the new one at 0.
    vf::CardTracker::ResetInstance();
    PlayOn(0, 0);
    EXPECT_EQ(vf::CardTracker::Instance().cardsPlayedThisTurn, 1);
    EXPECT_EQ(vf::CardTracker::Instance().totalCardsPlayed, 1);
}

TEST_F(BattleTest, PlayingManyCardsInOneTurnUnlocksClasses) {
    // Sparks are magic and cost nothing, so ten can be played in one turn without touching the
    // energy.
    UseDeck({"Spark", "Spark", "Spark", "Spark", "Spark"});
    Fight({{"Dummy", 500}});
    auto& unlocks = vf::Achievements::Instance();
    for (int i = 0; i < 10; ++i) {
        PlayOn(0, 0);
        // The index starts at 0: 3 is the fourth card, and 8 is the ninth, one short of the ten
        // that are needed.
        if (i == 3) {
            EXPECT_TRUE(unlocks.IsUnlocked(vf::CharacterClass::Sorcerer)) << "fourth magic card";
        }
        if (i == 8) {
            EXPECT_FALSE(unlocks.IsUnlocked(vf::CharacterClass::Hoodlum));
        }
    }
    EXPECT_TRUE(unlocks.IsUnlocked(vf::CharacterClass::Hoodlum)) << "tenth card of one turn";
    EXPECT_FALSE(unlocks.IsUnlocked(vf::CharacterClass::Nomad));
    // Unspent energy is judged when the turn ends, so the amount is set just before the tap on the
    // clock.
    battle->State().energyLeft = 10;
    TapClock();
    EXPECT_TRUE(unlocks.IsUnlocked(vf::CharacterClass::Nomad)) << "10 energy left at turn end";
}

TEST_F(BattleTest, MessagesFollowThePlay) {
    Fight({{"Dummy", 50}});
    PlayOn(0, 0);
    EXPECT_EQ(Message(), "You used Strike\nHit for 3.");
    Drag(0, {0, -4.6f});
    EXPECT_EQ(Message(), "That card can only be played on an enemy.");
    // Held on the hand to be read and let go there, it goes back without a scolding.
    const auto slot = battle->ToScreen(battle->Screen().layout.handSlots[1]);
    input().PointerDown(slot, e.Now());
    e.Advance(0.5);
    EXPECT_TRUE(battle->Screen().playerCardCanvas.visible) << "its full text, while held";
    const std::string reading = Message();
    input().PointerUp(slot, e.Now());
    EXPECT_EQ(Message(), reading);
    // The card needs a moment to glide back, so its place is checked after 0.3 s.
    e.Advance(0.3);
    EXPECT_EQ(battle->State().playerHand[1]->obj->position, battle->Screen().layout.handSlots[1]);
    battle->State().energyLeft = 0;
    // The warning appears while the card is still pressed, before any attempt to drop it.
    input().PointerDown(battle->ToScreen(battle->Screen().layout.handSlots[0]), e.Now());
    e.Advance(0.02);
    EXPECT_EQ(Message(), "Not enough energy!\nTap the clock to end turn.");
    input().PointerUp(battle->ToScreen(battle->Screen().layout.handSlots[0]), e.Now());
}

TEST_F(BattleTest, ADraggedCardIsLiftedAboveTheFingerAndItsTargetIsFramed) {
    Fight({{"Dummy", 50}, {"Dummy", 50}});
    const auto& marker = battle->Screen().targetMarker;
    const auto finger = [&](engine::Vec2 at) { return battle->ToScreen(at); };
    input().PointerDown(finger(battle->Screen().layout.handSlots[0]), e.Now());
    e.Advance(0.02);
    const engine::Vec2 aim = battle->Screen().layout.creatureSlots[1];
    input().PointerMove(finger(aim), e.Now());
    e.Advance(0.02);
    const auto& card = *battle->State().playerHand[0]->obj;
    const engine::Rect drawn = card.Bounds();
    const engine::Vec2 root = battle->Screen().root.WorldPosition();
    // The aim is relative to the battle's root, so the root's position is added before comparing
    // it with world bounds. The y axis points up, which makes the lower edge the centre minus half
    // the height.
    EXPECT_GT(drawn.centre.y - drawn.size.y / 2, root.y + aim.y) << "the card's lower edge is "
                                                                    "above the fingertip";
    const auto& target = *battle->State().creatureCards[1]->obj;
    ASSERT_TRUE(marker.Shown());
    EXPECT_EQ(marker.WorldPosition(), target.WorldPosition());
    // The frame is measured against the creature as it is now, already scaled up because the card
    // hovers over it.
    EXPECT_GT(marker.size.x, target.Bounds().size.x) << "round the enlarged figure";
    EXPECT_EQ(target.scale.x, vf::CardManager::creatureCardScaleFactor);

    // Off every creature the mark goes; a release there plays nothing.
    input().PointerMove(finger({0, -1.3f}), e.Now());
    e.Advance(0.02);
    EXPECT_FALSE(marker.Shown());
    input().PointerMove(finger(battle->Screen().layout.creatureSlots[0]), e.Now());
    e.Advance(0.02);
    EXPECT_EQ(marker.WorldPosition(), battle->State().creatureCards[0]->obj->WorldPosition());
    // The drag passed over the second creature first, but the release decides: the first one falls
    // from 50 to 47 and the second keeps its 50.
    input().PointerUp(finger(battle->Screen().layout.creatureSlots[0]), e.Now());
    EXPECT_FALSE(marker.Shown()) << "released";
    EXPECT_EQ(battle->State().creatureCards[0]->currentHealth, 47) << "the finger's foe was hit";
    EXPECT_EQ(battle->State().creatureCards[1]->currentHealth, 50);
}

TEST_F(BattleTest, TappingACreatureShowsASayingOrHmmAndItsInfoPanel) {
    Fight({{"Dummy", 50}});
    // Press and release happen at the same instant, yet the panel still opens within the next 0.3
    // s. The fixture's creatures have no saying, so the fallback text is shown.
    Tap(battle->Screen().layout.creatureSlots[0]);
    e.Advance(0.3);
    EXPECT_EQ(Message(), "Hmmmm...");
    EXPECT_TRUE(battle->Screen().infoPanel.visible);
    EXPECT_EQ(battle->Screen().creatureInfoLevel.text, "level 1");
    // The creature's picture is drawn on the panel, not hidden beneath it, and stays inside it.
    const auto& panel = battle->Screen().infoPanel;
    const auto& picture = battle->Screen().infoPanelPicture;
    EXPECT_EQ(picture.picture, battle->State().creatureCards[0]->Picture());
    EXPECT_GT(picture.drawOrder, panel.drawOrder);
    const engine::Rect inner = panel.Bounds(), shown = picture.Bounds();
    // On each axis the distance between the centres plus half the picture must fit into half the
    // panel; this fails if the picture sticks out on either side.
    EXPECT_LE(std::abs(shown.centre.x - inner.centre.x) + shown.size.x / 2, inner.size.x / 2);
    EXPECT_LE(std::abs(shown.centre.y - inner.centre.y) + shown.size.y / 2, inner.size.y / 2);
}

TEST_F(BattleTest, APressThatMovesBeforeAQuarterSecondOpensNoPanel) {
    Fight({{"Dummy", 50}});
    const auto at = battle->ToScreen(battle->Screen().layout.creatureSlots[0]);
    input().PointerDown(at, e.Now());
    e.Advance(0.1);
    // A shift of 3 screen units after 0.1 s is enough to cancel the hold, so the panel stays shut
    // although the press lasts 0.4 s in all.
    input().PointerMove(at + engine::Vec2{3, 0}, e.Now());
    e.Advance(0.3);
    EXPECT_FALSE(battle->Screen().infoPanel.visible);
    input().PointerUp(at + engine::Vec2{3, 0}, e.Now());

    // The same press without the shift shows that it was the movement that kept the panel closed.
    input().PointerDown(at, e.Now());
    e.Advance(0.3);
    EXPECT_TRUE(battle->Screen().infoPanel.visible) << "held still, it opens";
    input().PointerUp(at, e.Now());
}

TEST_F(BattleTest, TheBattleStatisticsCountCardsAndFoes) {
    // The first Strike kills the Dummy with 3 health, and the other foes keep the battle going for
    // the second.
    Fight({{"Dummy", 3}, {"Dummy", 50}, {"Brute", 50}});
    PlayOn(0, 0);
    battle->State().energyLeft = 10;
    PlayOn(0, 1);
    auto& stats = vf::EncounterStats::Instance();
    // Plays are gathered by card name, so two Strikes make one entry with a count of 2, not two
    // entries.
    ASSERT_EQ(stats.CardsPlayed.size(), 1u);
    EXPECT_EQ(stats.CardsPlayed[0].second, 2);
    // The foes are named here by the test and grouped in the text, three names giving two entries,
    // while the cards come from what was played above.
    stats.LogEncounterStats({"Dummy", "Dummy", "Brute"}, 1);
    EXPECT_EQ(stats.encounterStr, "Dummy x2, Brute x1");
    EXPECT_EQ(stats.cardsStr, "Strike x2");
}

}  // namespace
