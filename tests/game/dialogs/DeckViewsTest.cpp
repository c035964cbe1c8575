/*
 * Drives the views of the player's deck with a simulated pointer: the chooser that picks a card
 * from a scrolling list, and the player menu with its statistics and its read-only deck list. The
 * chooser tests pass the pointer to the chooser themselves, once per frame, so a press or move has
 * no effect on it until frames are run. The menu tests touch widgets by name or by position and
 * let the scene deliver the events. Both lists place their rows 124 apart, which most of the
 * expected positions and scroll distances build on.
 */
#include "game/dialogs/DialogFixture.h"
#include "interact/dialogs/ChooseFromDeckController.h"
#include "interact/dialogs/DeckDisplayController.h"
#include "interact/dialogs/DisplayUtils.h"
#include "interact/dialogs/PlayerMenu.h"
#include "interact/dialogs/StatsController.h"

namespace vf {
namespace {

// The last name occurs once, so a test can tell the end of the list from its other rows. The
// scroll test also uses the first three names as a short deck.
const std::vector<std::string> kTwelve = {"Sword",  "Shield", "Canteen", "Sword",
                                          "Shield", "Flask",  "Sword",   "Shield",
                                          "Sword",  "Shield", "Sword",   "Poison Cup"};

// Shows a chooser over a deck of twelve and records each pick it reports. The holder must stay
// declared before the chooser, because members are initialised in that order and the chooser is
// built on it.
class DeckChooserTest : public testing_support::DialogFixture {
  protected:
    DeckChooserTest() {
        Player::GetInstance().deck.ResetHand(kTwelve);
        // Routes the chooser's sounds into the recorded audio, where CountSound finds them.
        chooser.playSound = [this](const std::string& s) { audio->PlaySound(s); };
    }
    engine::Entity& holder = scene->ScreenRoot().AddChild("Holder");
    std::vector<int> picks;
    ChooseFromDeckController chooser{
        holder, {270, 480}, {420, 512}, [this](int index) { picks.push_back(index); }};
    // Looks the thumbnail up anew on each call, so it follows the list when Show rebuilds it. The
    // index is not checked.
    engine::Entity& Thumb(int i) { return *chooser.List().Thumbnails()[i]; }
    // Hands over the pointer's state as it stands at each frame. Of several moves made between two
    // frames, the chooser is given the last position alone.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            chooser.OnPointer(scene->Input().PointerIsDown(), scene->Input().PointerPosition());
            engine->Advance(Frame);
        }
    }
};

TEST_F(DeckChooserTest, TwelveCardsLieFrom682Downwards124Apart) {
    chooser.Show(Player::GetInstance().deck);
    // The rows are centred on the list's middle: 11 gaps of 124 make 1364, and half of that is
    // 682.
    EXPECT_EQ(ChooseFromDeckController::FirstRowY(12), 682);
    ASSERT_EQ(chooser.List().Thumbnails().size(), 12u);
    // The list's rows count upwards; the screen's y downwards.
    EXPECT_FLOAT_EQ(Thumb(0).position.y, -682);
    EXPECT_FLOAT_EQ(Thumb(11).position.y, -682 + 1364);
    EXPECT_FLOAT_EQ(Thumb(0).position.x, 0);
    EXPECT_EQ(Thumb(0).Name(), "Sword");
    EXPECT_EQ(Thumb(11).Name(), "Poison Cup");
    // The extent is the farthest the list can scroll: 12 rows of 124 plus 20, less the window's
    // height of 512, which is 996.
    EXPECT_FLOAT_EQ(chooser.List().Extent(), 12 * 124 + 20 - 512);
    EXPECT_EQ(chooser.selectedCardIndex, -1);
    // With no card selected there is nothing for the frame to mark.
    EXPECT_FALSE(chooser.Frame().visible);
    // Scrolled to the top: the first rows show, the last do not.
    EXPECT_TRUE(Thumb(0).Shown());
    EXPECT_TRUE(Thumb(3).Shown());
    // Four rows take 496 of the window's 512, so the fifth is already out of view.
    EXPECT_FALSE(Thumb(4).Shown());
    EXPECT_FALSE(Thumb(11).Shown());
}

TEST_F(DeckChooserTest, APressSlidingAcrossPicksEachCardTheLastStaying) {
    chooser.Show(Player::GetInstance().deck);
    // Downwards from the top row: the list is at its top and cannot scroll further up.
    scene->Input().PointerDown(Thumb(0).WorldPosition(), engine->Now());
    Frames(3);
    scene->Input().PointerMove(Thumb(1).WorldPosition(), engine->Now());
    Frames(1);
    scene->Input().PointerMove(Thumb(2).WorldPosition(), engine->Now());
    Frames(1);
    scene->Input().PointerUp(Thumb(2).WorldPosition(), engine->Now());
    Frames(1);
    EXPECT_EQ(chooser.selectedCardIndex, 2);
    EXPECT_FLOAT_EQ(chooser.List().Scrolled(), 0);
    // A resting finger reports the same card again each frame, so the test checks the ends and the
    // middle card instead of the exact list.
    EXPECT_EQ(picks.front(), 0);
    EXPECT_EQ(picks.back(), 2);
    EXPECT_NE(std::find(picks.begin(), picks.end(), 1), picks.end());
    EXPECT_TRUE(chooser.Frame().visible);
    EXPECT_EQ(chooser.Frame().position, Thumb(chooser.selectedCardIndex).position);
    // Resting on a card picks it every frame but clicks once per new card.
    EXPECT_EQ(CountSound("Button"), 3);
}

TEST_F(DeckChooserTest, APressOutsideTheWindowLeavesThePickAlone) {
    chooser.Show(Player::GetInstance().deck);
    scene->Input().PointerDown(Thumb(1).WorldPosition(), engine->Now());
    Frames(1);
    scene->Input().PointerUp(Thumb(1).WorldPosition(), engine->Now());
    Frames(1);
    // The window reaches 256 either side of y 480, so its foot is at 736 and this press lies below
    // it.
    scene->Input().PointerDown({270, 900}, engine->Now());
    Frames(2);
    scene->Input().PointerUp({270, 900}, engine->Now());
    Frames(1);
    EXPECT_EQ(chooser.selectedCardIndex, 1);
    // The single entry also shows that the frame after the release reported no further pick.
    EXPECT_EQ(picks, (std::vector<int>{1}));
}

TEST_F(DeckChooserTest, DraggingScrollsWithinTheListAndBringsTheLastCardsIntoView) {
    chooser.Show(Player::GetInstance().deck);
    const engine::Vec2 start{270, 700};
    scene->Input().PointerDown(start, engine->Now());
    Frames(1);
    scene->Input().PointerMove(start - engine::Vec2{0, 400}, engine->Now());
    Frames(1);
    // The list follows the finger one to one: 400 upwards scrolls by 400, still short of the
    // extent of 996.
    EXPECT_FLOAT_EQ(chooser.List().Scrolled(), 400);
    scene->Input().PointerMove({270, 240}, engine->Now());
    // No frame lies between these two moves, so the chooser meets the second directly. From 700 to
    // -2000 is a pull of 2700, which has to stop at the extent.
    scene->Input().PointerMove({270, -2000}, engine->Now());
    Frames(1);
    scene->Input().PointerUp({270, -2000}, engine->Now());
    Frames(1);
    EXPECT_FLOAT_EQ(chooser.List().Scrolled(), chooser.List().Extent());
    EXPECT_TRUE(Thumb(11).Shown());
    EXPECT_FALSE(Thumb(0).Shown());
}

// Runs once with no card picked and once with card 1 picked. Landing on card 3 may pick it for a
// moment, but once the movement turns into a scroll the earlier state must be back.
TEST_F(DeckChooserTest, AScrollNeverPicksAndKeepsThePickItFound) {
    const struct { int pickedBefore; } cases[] = {{-1}, {1}};
    for (const auto& c : cases) {
        // The second pass shows the chooser again without hiding it. Since it expects a scroll of
        // exactly 240 too, Show must start again from the top.
        chooser.Show(Player::GetInstance().deck);
        if (c.pickedBefore >= 0) {
            scene->Input().PointerDown(Thumb(c.pickedBefore).WorldPosition(), engine->Now());
            Frames(2);
            scene->Input().PointerUp(Thumb(c.pickedBefore).WorldPosition(), engine->Now());
            Frames(1);
        }
        const int sounds = CountSound("Button");
        // The finger lands on a card, rests a frame, then scrolls the list over other cards.
        const engine::Vec2 start = Thumb(3).WorldPosition();
        scene->Input().PointerDown(start, engine->Now());
        Frames(1);
        // Four steps of 60 add up to 240, almost two rows, so other cards pass under the finger.
        for (int step = 1; step <= 4; ++step) {
            scene->Input().PointerMove(start - engine::Vec2{0, 60.0f * step}, engine->Now());
            Frames(1);
        }
        scene->Input().PointerUp(start - engine::Vec2{0, 240}, engine->Now());
        Frames(1);
        EXPECT_FLOAT_EQ(chooser.List().Scrolled(), 240);
        EXPECT_EQ(chooser.selectedCardIndex, c.pickedBefore);
        // Either no pick was reported, or the last report restored the earlier one, with -1
        // standing for none.
        EXPECT_EQ(picks.empty() ? -1 : picks.back(), c.pickedBefore);
        EXPECT_EQ(chooser.Frame().visible, c.pickedBefore >= 0);
        EXPECT_LE(CountSound("Button") - sounds, 1) << "at most the landing's click";
        // Both passes share this vector; entries left over would be read as the next pass's picks.
        picks.clear();
    }
}

TEST_F(DeckChooserTest, HidingDestroysTheListAndResetsItsSize) {
    chooser.Show(Player::GetInstance().deck);
    engine::Entity* first = &Thumb(0);
    chooser.Hide();
    // Read before another frame runs: the entity is marked destroyed but must still be in memory.
    EXPECT_TRUE(first->Destroyed());
    EXPECT_TRUE(chooser.List().Thumbnails().empty());
    EXPECT_FLOAT_EQ(chooser.List().Extent(), 0);
}

class PlayerMenuTest : public testing_support::DialogFixture {
  protected:
    // The hooks count how often the menu covers the floor and how often it hands it back.
    PlayerMenu menu{*scene, Hooks()};
};

TEST_F(PlayerMenuTest, ShowsTheHeroAndTheRunsFigures) {
    Player& player = Player::GetInstance();
    player.gold = 33;
    menu.Show();
    EXPECT_EQ(menuShowings, 1);
    EXPECT_EQ(Widget("CharacterAvatar")->picture, "Characters/" + player.getAvatarFilename());
    // Comparing the widget with these lines ties the menu to the controller; the literal text
    // below then pins the wording.
    const auto lines = StatsController::For(player);
    EXPECT_EQ(Widget("GoldText")->text, "gold: 33");
    EXPECT_EQ(Widget("AltarsText")->text, "Altars: None yet!");
    EXPECT_EQ(Widget("LevelText")->text, lines.LevelText);
    EXPECT_EQ(lines.LevelText, "Level 1 Crusader");
}

TEST_F(PlayerMenuTest, StatisticsLines) {
    Player& player = Player::GetInstance();
    player.health = 7;
    player.maxHealth = 23;
    player.experience = 2;
    player.experienceUntilNextLevel = 8;
    player.worshippedAltarNames = {"Cemetery", "Royal Throne"};
    const auto lines = StatsController::For(player);
    EXPECT_EQ(lines.HealthText, "health: 7/23");
    EXPECT_EQ(lines.ExpText, "experience: 2/8");
    EXPECT_EQ(lines.AltarsText, "Altars: Cemetery, Royal Throne");
    // The wording of the power line is left open; it just must not be empty.
    EXPECT_FALSE(lines.PowerText.empty());
}

TEST_F(PlayerMenuTest, TheDeckListShowsTheCurrentDeckEachTimeItOpens) {
    Player::GetInstance().deck.ResetHand({"Sword", "Shield", "Canteen"});
    menu.Show();
    Tap("DeckButton");
    ASSERT_NE(menu.DeckList(), nullptr);
    // This list goes away with the switch to the statistics below, so the reference must not be
    // used after that; the reopened list is fetched separately.
    const auto& thumbs = menu.DeckList()->List().Thumbnails();
    ASSERT_EQ(thumbs.size(), 3u);
    EXPECT_EQ(thumbs[0]->position, (engine::Vec2{205, 69}));
    // The third row lies two steps of 124 below the first, and y grows downwards here.
    EXPECT_EQ(thumbs[2]->position, (engine::Vec2{205, 69 + 248}));
    EXPECT_FALSE(thumbs[0]->hitTestable);
    EXPECT_EQ(thumbs[2]->Name(), "Canteen");

    // Changes the deck while its list is open. One card goes and one comes, so the count stays at
    // three and the names have to prove that the list was rebuilt: Shield, Canteen, Poison Cup.
    Player::GetInstance().deck.originalCards.erase(
        Player::GetInstance().deck.originalCards.begin());
    Player::GetInstance().deck.AddToDeck("Poison Cup");
    Tap("StatsButton");
    EXPECT_EQ(menu.DeckList(), nullptr);
    EXPECT_TRUE(Shown("GoldText"));
    Tap("DeckButton");
    const auto& again = menu.DeckList()->List().Thumbnails();
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[0]->Name(), "Shield");
    EXPECT_EQ(again[2]->Name(), "Poison Cup");
}

// Scrolled to its foot, a long deck list shows its last card whole, with the first row's margin
// below it; a list that fits its window does not scroll.
TEST_F(PlayerMenuTest, TheDeckListScrollsFarEnoughToShowItsLastCard) {
    for (const std::size_t cards : {std::size_t{3}, kTwelve.size()}) {
        SCOPED_TRACE(cards);
        Player::GetInstance().deck.ResetHand(
            std::vector<std::string>(kTwelve.begin(), kTwelve.begin() + cards));
        menu.Show();
        Tap("DeckButton");
        ASSERT_NE(menu.DeckList(), nullptr);
        CardListView& list = menu.DeckList()->List();
        // Far beyond either extent, so the list stops at its own limit.
        list.Scroll(100000);
        EXPECT_TRUE(list.Thumbnails().back()->Shown());
        // The first row's centre is at 69; less 60 for half a thumbnail, 9 remain above it.
        const float margin = 69 - 60;
        const float windowBottom = list.Window().Bounds().centre.y + PlayerMenu::DeckWindow.y / 2;
        const float lastBottom =
            list.Thumbnails().back()->Bounds().centre.y + DisplayUtils::ThumbnailSize.y / 2;
        // Three cards fit the window and must not move; twelve have to scroll right to the end.
        if (cards > 4) {
            EXPECT_FLOAT_EQ(windowBottom - lastBottom, margin);
        } else {
            EXPECT_FLOAT_EQ(list.Scrolled(), 0);
        }
        menu.Hide();
    }
}

TEST_F(PlayerMenuTest, APressBeginningOutsideClosesItOneBeginningOnItNever) {
    menu.Show();
    const engine::Vec2 outside{5, 5};
    // Begins on the menu and slides off: stays open.
    Press(Centre("GoldText"));
    // Only the place where a press begins decides, so sliding off and staying there for several
    // frames must not close the menu.
    MoveTo(outside);
    engine->Advance(3 * Frame);
    Release();
    EXPECT_TRUE(menu.IsShowing());
    EXPECT_EQ(switchBacks, 0);

    Press(outside);
    // Checked while the pointer is still down: the press itself closes the menu, not the release.
    EXPECT_FALSE(menu.IsShowing());
    EXPECT_EQ(switchBacks, 1);
    // The earlier press on the menu made no sound, so the one counted belongs to the closing.
    EXPECT_EQ(CountSound("Button"), 1);
    Release();
}

TEST_F(PlayerMenuTest, CloseButtonHandsTheFloorBack) {
    menu.Show();
    Tap("CloseButton");
    EXPECT_FALSE(menu.IsShowing());
    EXPECT_FALSE(Shown("PlayerMenu"));
    EXPECT_EQ(switchBacks, 1);
}

}  // namespace
}  // namespace vf
