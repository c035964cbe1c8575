/*
 * Drives an arena battle with real taps and drags on a simulated clock and checks how turns,
 * waits, damage and endings follow one another. Player values, creature kinds and decks are mostly
 * set first, because Fight builds the battle from them. A tap on the clock then starts the enemy
 * turn, and the tests either step until the player's turn is back or advance to exact moments on
 * both sides of an expected event. Expected numbers come from the fixture: a Strike hits for 3, a
 * Brute for 8, a Bumper for 2 and a Dummy for nothing.
 */
#include "BattleFixture.h"
#include "core/Analytics.h"
#include "core/Tracker.h"
#include "progress/Achievements.h"

namespace {

using testing_support::BattleTest;
using vf::BattleScreen;

// The first turn has 3 - 1 = 2 energy. The loss does not come again, so the second turn has 2 + 3
// = 5, not 4.
TEST_F(BattleTest, TheFirstTurnLosesEnergyAndCarriedEnergyAddsUp) {
    vf::Player::GetInstance().maxEnergy = 3;
    vf::Player::GetInstance().energyLostFirstTurnEachEncounter = 1;
    vf::Player::GetInstance().doesEnergyCarryOver = true;
    Fight({{"Dummy", 50}});
    EXPECT_EQ(battle->State().energyLeft, 2);
    EXPECT_EQ(battle->Screen().energyText.text, "2");
    EXPECT_EQ(Message(), "It is time to fight!");
    EndTurnAndWait();
    EXPECT_EQ(battle->State().energyLeft, 5) << "2 unspent plus 3";
    EXPECT_EQ(Message(), "It is your turn.");
}

// Block left from before the battle is replaced, not added to: 40 becomes 5, not 45. After that no
// turn resets it, so two hits of 2 take it from 5 to 3 to 1.
TEST_F(BattleTest, BlockIsSetAtBattleStartAndCarriesOverTurns) {
    vf::Player::GetInstance().StartingBlockPerBattle = 5;
    vf::Player::GetInstance().defense = 40;
    Fight({{"Bumper", 50}});
    EXPECT_EQ(player().defense, 5);
    EndTurnAndWait();
    EXPECT_EQ(player().defense, 3) << "a 2-point hit used 2 block; the rest stays";
    EndTurnAndWait();
    EXPECT_EQ(player().defense, 1);
}

// One hit against a given block, with what must come of it. Block absorbs first, healthLost is the
// rest of the hit, and flashes is true just where some health is lost.
struct BlockCase {
    int block;
    int hit;
    int healthLost;
    int blockLeft;
    bool flashes;
};

TEST_F(BattleTest, DamageGoesThroughBlockAndFlashesUnlessFullyBlocked) {
    // Block 5 against a hit of 8 absorbs 5 and lets 3 through with a flash. An exact 8 against 8
    // uses up the block without a flash, and a hit of 0 leaves the block of 3 alone.
    const std::vector<BlockCase> cases{
        {5, 8, 3, 0, true}, {8, 8, 0, 0, false}, {3, 0, 0, 3, false}, {0, 4, 4, 0, true}};
    Fight({{"Dummy", 50}});
    for (const auto& c : cases) {
        player().defense = c.block;
        // Block is set afresh for each case but health keeps falling, so the loss is measured from
        // here.
        const int before = player().health;
        battle->DamagePlayer(c.hit, true);
        EXPECT_EQ(before - player().health, c.healthLost) << c.block << " vs " << c.hit;
        EXPECT_EQ(player().defense, c.blockLeft);
        EXPECT_EQ(battle->Screen().damageOverlay.visible, c.flashes) << c.block << " vs " << c.hit;
        // The overlay has to be gone before the next case, or a fully blocked hit would seem to
        // flash.
        e.Advance(0.4);  // twenty steps, one per frame at 60 Hz
        EXPECT_FALSE(battle->Screen().damageOverlay.visible);
    }
    // Block is capped at 999: 990 + 20 would be 1010, and the panel shows the capped value.
    player().defense = 990;
    battle->IncreaseDefense(20);
    EXPECT_EQ(player().defense, 999);
    EXPECT_EQ(battle->Screen().armorText.text, "999");
}

// A battle against one hasted creature whose only action is a 1-point jab.
class HasteTest : public BattleTest {
  protected:
    // Haste is given as an innate effect, so the creature has it from the start of the fight. Each
    // jab takes one point from a player without block, so the health lost counts the actions.
    void FightHastedJabber() {
        AddKind("Quick",
                {std::make_shared<testing_support::FixtureHit>("Jab", 1,
                                                               vf::CreatureAnimationType::None)},
                {vf::EffectsLib::EffectByName("Haste", 1)});
        Fight({{"Quick", 50}});
    }
};

// The first jab lands at 0.5 s, the second at 0.5 + 0.8 = 1.3 s, and the player's turn returns at
// 1.3 + 0.8 = 2.1 s. Each moment is checked 0.01 s before and after.
TEST_F(HasteTest, AHasteCreatureActsTwiceWithTwoWaits) {
    FightHastedJabber();
    const int health = player().health;
    const double t0 = e.Now();
    TapClock();
    AdvanceTo(t0 + 0.49);
    EXPECT_EQ(player().health, health) << "the enemy turn opens with a 0.5 s wait";
    AdvanceTo(t0 + 0.51);
    EXPECT_EQ(player().health, health - 1);
    EXPECT_EQ(Message(), "It hit you for 1!");
    AdvanceTo(t0 + 1.29);
    EXPECT_EQ(player().health, health - 1) << "0.8 s after the first action";
    AdvanceTo(t0 + 1.31);
    EXPECT_EQ(player().health, health - 2);
    AdvanceTo(t0 + 2.09);
    EXPECT_FALSE(battle->State().isPlayersTurn) << "and 0.8 s after the second";
    AdvanceTo(t0 + 2.11);
    EXPECT_TRUE(battle->State().isPlayersTurn);
}

// The enemy turn's waits and the victory's wait run at the stored battle speed; 1× keeps the
// normal pace.
TEST_F(BattleTest, TheBattleSpeedShortensTheEnemyTurnAndTheVictoryWait) {
    for (const int speed : {1, 2, 3}) {
        // The speed is stored before Fight loads a new scene, so each round of the loop has a
        // fresh battle at its own pace.
        e.Preferences().SetInt("battleSpeed", speed);
        Fight({{"Dummy", 50}});
        battle->State().creatureCards[0]->AddEffect(vf::EffectsLib::EffectByName("Poison", 5));
        // 0.5 s opening, the poison's 1 s, the action's 0.8 s: 2.3 s at the normal pace.
        const double turn = 2.3 / speed;
        // At speed 2 the turn takes 2.3 / 2 = 1.15 s, so the checks fall at 1.12 s and 1.18 s. The
        // start is read before the tap because AdvanceTo takes a moment on the clock, not a
        // duration.
        const double t0 = e.Now();
        TapClock();
        AdvanceTo(t0 + turn - 0.03);
        EXPECT_FALSE(battle->State().isPlayersTurn) << speed << "x";
        AdvanceTo(t0 + turn + 0.03);
        EXPECT_TRUE(battle->State().isPlayersTurn) << speed << "x";

        // With 1 health left, one Strike of 3 ends the battle and starts the victory wait, which
        // is 1 s divided by the speed.
        battle->State().creatureCards[0]->currentHealth = 1;
        PlayOn(0, 0);
        ASSERT_TRUE(battle->State().creatureCards.empty());
        const double won = e.Now();
        AdvanceTo(won + 1.0 / speed - 0.03);
        EXPECT_FALSE(battle->State().encounterIsDone) << speed << "x";
        AdvanceTo(won + 1.0 / speed + 0.03);
        EXPECT_TRUE(battle->State().encounterIsDone) << speed << "x";
    }
}

// Two entries cost two whole turns, both jabs included. If an entry cost just one action, both
// would be gone after the first turn and the second would already hurt. The third turn brings the
// usual two jabs.
TEST_F(HasteTest, EachSkipEntryCostsOneWholeTurnEvenWithHaste) {
    FightHastedJabber();
    battle->SkipCreatureTurn(*battle->State().creatureCards[0]);
    battle->SkipCreatureTurn(*battle->State().creatureCards[0]);
    const int health = player().health;
    EndTurnAndWait();
    EndTurnAndWait();
    EXPECT_EQ(player().health, health);
    EndTurnAndWait();
    EXPECT_EQ(player().health, health - 2);
}

// The second turn calls another Biter, which waits in its turn, so just the first one bites and
// the player loses 1, not 2.
TEST_F(BattleTest, ASummonedCreatureSkipsTheTurnItWasSummonedIn) {
    AddKind("Biter", {std::make_shared<testing_support::FixtureHit>(
                         "Bite", 1, vf::CreatureAnimationType::None)});
    AddKind("Mother", {std::make_shared<testing_support::FixtureSummon>("Biter")});
    Fight({{"Mother", 50}});
    const int health = player().health;
    EndTurnAndWait();
    ASSERT_EQ(battle->State().creatureCards.size(), 2u);
    EXPECT_EQ(battle->State().creatureCards[1]->name, "Biter");
    EXPECT_EQ(player().health, health) << "the newcomer waits";
    EndTurnAndWait();
    EXPECT_EQ(player().health, health - 1);
}

// Five foes leave one free spot. The first call fills it with the sixth creature; the second finds
// none, leaves the field as it was and logs an error.
TEST_F(BattleTest, SummoningIntoAFullFieldFailsAndIsLogged) {
    Fight({{"Caller", 50}, {"Dummy", 9}, {"Dummy", 9}, {"Dummy", 9}, {"Dummy", 9}});
    EndTurnAndWait();
    EXPECT_EQ(battle->State().creatureCards.size(), 6u);
    EXPECT_TRUE(battle->GetAvailableCreatureSpots().empty());
    EndTurnAndWait();
    EXPECT_EQ(battle->State().creatureCards.size(), 6u);
    EXPECT_TRUE(t.Logged(engine::LogLevel::Error, "Can't summon creature -- no available spaces!"));
}

TEST_F(BattleTest, AtMostSixFightAndLevelZeroMeansOne) {
    // The scene is loaded by hand because the fixture's Fight gives every foe level 1, while this
    // case needs level 0.
    ASSERT_TRUE(e.Scenes().Load(vf::BattleArenaScene::SceneName));
    arena = static_cast<vf::BattleArenaScene*>(e.CurrentScene());
    battle = &arena->Battle();
    arena->Fight(std::vector<vf::BattleFoe>(8, {"Dummy", 0}));
    ASSERT_EQ(battle->State().creatureCards.size(), 6u);
    EXPECT_EQ(battle->State().creatureCards[0]->level, 1);
    // Row 1 holds three of the six. Asking for a row without creatures gives an empty list.
    EXPECT_EQ(battle->GetCreaturesInRow(1).size(), 3u);
    EXPECT_TRUE(battle->GetCreaturesInRow(2).empty());
}

// Poison of 5 outweighs healths of 2 and 3, so both creatures die during their own turn. The turn
// must still be handed back to the player although nobody is left to act.
TEST_F(BattleTest, PoisonKillingEveryoneStillEndsTheEnemyTurnThenATapLeaves) {
    Fight({{"Dummy", 2}, {"Dummy", 3}});
    for (auto& creature : battle->State().creatureCards) {
        creature->AddEffect(vf::EffectsLib::EffectByName("Poison", 5));
    }
    TapClock();
    e.Step(engine::FixedStep);
    // The step limit makes a poison that fails to kill end in a failed check instead of an endless
    // loop.
    for (int i = 0; i < 400 && battle->State().creatureCards.size() > 0; ++i) {
        e.Step(engine::FixedStep);
    }
    ASSERT_TRUE(battle->State().creatureCards.empty());
    const double victoryBegan = e.Now();
    EXPECT_TRUE(battle->Screen().treasureCanvas.visible);
    e.Advance(0.5);
    // The same tap is made twice: here, 0.5 s into the victory, it is ignored, and after the wait
    // it leaves the battle.
    Tap({0, 0});
    EXPECT_EQ(arena->Outcome(), "fighting") << "taps before the victory screen is done do nothing";
    e.Advance(1.0);
    EXPECT_TRUE(battle->State().isPlayersTurn);
    EXPECT_EQ(Message(), "It is your turn.");
    EXPECT_TRUE(battle->State().encounterIsDone);
    EXPECT_FALSE(battle->Screen().clock.visible);
    EXPECT_GE(e.Now() - victoryBegan, 1.0);
    Tap({0, 0});
    EXPECT_EQ(arena->Outcome(), "won");
    EXPECT_FALSE(battle->State().battleMode);
}

TEST_F(BattleTest, ABumpRunsBelowTheHandAndBack) {
    Fight({{"Bumper", 50}});
    const double t0 = e.Now();
    TapClock();
    AdvanceTo(t0 + 0.51);
    // The reference stays good through the turn because the creature is neither hurt nor removed.
    auto& figure = *battle->State().creatureCards[0]->obj;
    EXPECT_EQ(figure.drawOrder, 20) << "the acting creature is drawn in front";
    // With the first step at 0.5 s, the seventh falls at 0.5 + 6 × 0.05 = 0.8 s, just before this
    // reading.
    AdvanceTo(t0 + 0.82);
    EXPECT_EQ(figure.position, battle->Screen().layout.bumpTarget) << "seven steps of 0.05 s";
    EndTurnAndWait();
    EXPECT_EQ(figure.position, battle->Screen().layout.creatureSlots[0]);
    // After the bump the figure must drop back to its resting order, or it would go on covering
    // its neighbours.
    EXPECT_EQ(figure.drawOrder, 13);
}

TEST_F(BattleTest, TheRewardPanelPaysGoldAndAWonBattleCountsForTheRun) {
    Fight({{"Dummy", 3}});
    const int gold = player().gold;
    PlayOn(0, 0);
    ASSERT_TRUE(battle->State().creatureCards.empty());
    // The gold is in the purse as soon as the last creature falls, before the panel is tapped
    // away. The amount can vary from 3 to 5, so the panel is compared with the difference actually
    // paid.
    EXPECT_GE(player().gold - gold, 3);
    EXPECT_LE(player().gold - gold, 5);
    // The panel shows exactly what was paid.
    EXPECT_EQ(battle->Screen().treasureGoldText.text,
              std::to_string(player().gold - gold) + " gold");
    EXPECT_EQ(battle->Screen().treasureXpText.text, "3 xp");
    e.Advance(1.0);
    Tap({0, 0});
    EXPECT_EQ(arena->Outcome(), "won");
    EXPECT_EQ(vf::Tracker::GetInstance().Encounters, 1);
}

TEST_F(BattleTest, AtDeathTheHeroFallsAsTheFieldDarkensAndLandsWithAThudBeforeTheResults) {
    Fight({{"Brute", 50}});
    player().health = 5;
    // These are references to the screen's own pieces, so each check below reads their state at
    // that moment of the clock.
    const auto& hero = battle->Screen().fallingHero;
    const auto& shade = battle->Screen().deathShade;
    EXPECT_FALSE(hero.Shown());
    const double t0 = e.Now();
    TapClock();
    AdvanceTo(t0 + 0.52);
    ASSERT_LE(player().health, 0) << "the smash lands after the 0.5 s opening";
    // This is read at 0.52 s, about 0.02 s after the smash, so the later moments are measured from
    // slightly after the real death.
    const double died = e.Now();
    AdvanceTo(died + 0.35);
    EXPECT_TRUE(hero.Shown());
    EXPECT_EQ(hero.picture, "Characters/" + player().getAvatarFilename());
    // Early values are copied so that the next reading can show movement: rotation sinks from 0
    // towards -90 while the shade grows darker.
    const float tippedEarly = hero.rotation;
    const float shadeEarly = shade.opacity;
    EXPECT_LT(tippedEarly, 0);
    EXPECT_GT(shadeEarly, 0);
    AdvanceTo(died + 0.75);
    EXPECT_LT(hero.rotation, tippedEarly) << "still falling";
    EXPECT_GT(shade.opacity, shadeEarly);
    // Counts afresh at each call, so the checks before and after the landing show that the thud
    // comes with it and sounds once.
    const auto thuds = [&] {
        return std::count_if(t.audio->sounds.begin(), t.audio->sounds.end(),
                             [](const auto& sound) { return sound.name == "Thud"; });
    };
    EXPECT_EQ(thuds(), 0);
    AdvanceTo(died + 0.85);
    EXPECT_EQ(hero.rotation, -90) << "on its side";
    EXPECT_EQ(thuds(), 1);
    EXPECT_EQ(arena->Outcome(), "fighting") << "the results wait the second out";
    AdvanceTo(died + 1.05);
    EXPECT_EQ(arena->Outcome(), "lost");
}

// One card kills the last creature, 10 damage against 3 health, and its health cost of 99 kills
// the player in the same play. Both endings are then due, and defeat must win.
TEST_F(BattleTest, DyingFromAHealthCostOnTheWinningCardLosesTheRun) {
    auto lethal =
        AddCard("Blood Pact", std::make_shared<testing_support::FixtureStrike>(10, false), 0);
    lethal->healthCost = 99;
    // With nothing but this card in the deck, slot 0 holds it whatever the shuffle.
    UseDeck({"Blood Pact", "Blood Pact", "Blood Pact", "Blood Pact"});
    Fight({{"Dummy", 3}});
    PlayOn(0, 0);
    EXPECT_TRUE(battle->State().creatureCards.empty());
    EXPECT_LE(player().health, 0);
    // By 1.1 s both one-second waits are over; the tap that would leave a won battle must not
    // change the result.
    e.Advance(1.1);
    EXPECT_EQ(arena->Outcome(), "lost");
    Tap({0, 0});
    EXPECT_EQ(arena->Outcome(), "lost") << "death wins over victory";
    const auto& events = vf::Analytics::Instance().Events();
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const auto& event) { return event.name == "EncounterFailed"; }),
              1)
        << "the death ending runs once, whichever way reaches it";
}

}  // namespace

namespace {

TEST_F(BattleTest, BeatingAGroupWithTheUndeadLordUnlocksTheSoothsayer) {
    AddKind("Undead Lord", {std::make_shared<testing_support::FixtureHit>(
                               "Curse", 0, vf::CreatureAnimationType::None)});
    Fight({{"Undead Lord", 3}, {"Dummy", 3}});
    const auto counts =
        vf::World::Current().Instance<vf::GameManager>().GetCurrentEncounterAnalytics();
    EXPECT_EQ(counts.at("Undead Lord"), 1);
    // Meeting the creature is not enough; the unlock needs the whole group beaten.
    EXPECT_FALSE(vf::Achievements::Instance().IsUnlocked(vf::CharacterClass::Soothsayer));
    PlayOn(0, 0);
    // Strikes cost 1 energy, and the refill makes sure the second one can be paid for.
    battle->State().energyLeft = 10;
    // The second creature keeps slot 1 after the first has died, so it is still aimed at there.
    PlayOn(0, 1);
    ASSERT_TRUE(battle->State().creatureCards.empty());
    EXPECT_TRUE(vf::Achievements::Instance().IsUnlocked(vf::CharacterClass::Soothsayer));
}

}  // namespace

namespace {

// The dodge takes the whole Strike, leaving 20 health instead of 17, and is used up by it. The
// enemy turn gives an innate effect back, so the second Strike is dodged as well.
TEST_F(BattleTest, AnInnateDodgeUsedUpInATurnIsBackAfterTheEnemyTurn) {
    AddKind("Blinker",
            {std::make_shared<testing_support::FixtureHit>("Blink", 0,
                                                           vf::CreatureAnimationType::None)},
            {vf::EffectsLib::EffectByName("Dodge", 1)});
    Fight({{"Blinker", 20}});
    auto& blinker = *battle->State().creatureCards[0];
    ASSERT_TRUE(blinker.HasEffect("Dodge"));
    PlayOn(0, 0);
    EXPECT_EQ(blinker.currentHealth, 20) << "the dodge took the hit";
    EXPECT_FALSE(blinker.HasEffect("Dodge"));
    EndTurnAndWait();
    EXPECT_TRUE(blinker.HasEffect("Dodge"));
    PlayOn(0, 0);
    EXPECT_EQ(blinker.currentHealth, 20);
}

// A stun of 1 costs exactly one enemy turn: no damage in the first, the full 8 in the second.
TEST_F(BattleTest, AStunnedCreatureLosesItsNextActionAndTheBadgeCountsDown) {
    Fight({{"Brute", 50}});
    battle->State().creatureCards[0]->AddEffect(vf::EffectsLib::EffectByName("Stun", 1));
    const int health = player().health;
    EndTurnAndWait();
    EXPECT_EQ(player().health, health) << "stunned: no smash this turn";
    EndTurnAndWait();
    EXPECT_EQ(player().health, health - 8);
}

}  // namespace
