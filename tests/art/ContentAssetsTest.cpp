// Every picture and sound the game's content tables name must be in the built assets, so a new card
// or creature without art fails here rather than showing nothing in play.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "content/Altars.h"
#include "content/CreatureCard.h"
#include "content/Creatures.h"
#include "content/EffectsLib.h"
#include "content/Player.h"
#include "content/PlayerCards.h"
#include "content/creature_actions/TransmuteCardAttack.h"
#include "dungeon/TileCatalogue.h"
#include "explore/LevelStateManager.h"
#include "support/TestWorld.h"

namespace {

// Loads the built index into a test world and gathers whatever is missing into one set. The
// helpers fail nothing themselves, so a test must end by expecting the set to be empty; in return
// one run lists every gap, sorted and without repeats.
class ContentAssetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // There is no fallback folder: an unset variable fails here, before a path is built from a
        // null pointer.
        const char* dir = std::getenv("VELLUMFALL_ASSETS");
        ASSERT_NE(dir, nullptr) << "VELLUMFALL_ASSETS names the built assets";
        std::string error;
        ASSERT_TRUE(t.engine->Assets().LoadIndex(std::filesystem::path(dir) / "index.tsv", &error))
            << error;
        // The player is a single shared instance, so it is reset to keep one test's state out of
        // the next.
        vf::Player::ResetInstance();
    }

    void ExpectPicture(const std::string& name, const std::string& usedBy) {
        if (!t.engine->Assets().HasPicture(name)) {
            missing.insert("picture \"" + name + "\" (" + usedBy + ")");
        }
    }
    // An empty name means no sound is played and is passed over. ExpectPicture makes no such
    // exception, so an empty picture name is looked up like any other.
    void ExpectSound(const std::string& name, const std::string& usedBy) {
        if (!name.empty() && !t.engine->Assets().HasSound(name)) {
            missing.insert("sound \"" + name + "\" (" + usedBy + ")");
        }
    }
    void ExpectCard(const vf::PlayerCard& card) {
        ExpectPicture("Cards/" + card.artName, card.name);
        // The shop tile is optional: a card with no name there, or an empty one, needs no tile.
        if (card.buyableTileName && !card.buyableTileName->empty()) {
            ExpectPicture("Tiles/BuyableItems/" + *card.buyableTileName, card.name + " for sale");
        }
        ExpectSound(card.audioClip, card.name);
        // Either pointer may be null. For a card left behind only the picture is checked, not its
        // sound or shop tile.
        for (const auto* left : {card.leavesBehindCard.get(), card.leavesBehindFourCards.get()}) {
            if (left) {
                ExpectPicture("Cards/" + left->artName, left->name);
            }
        }
    }

    testing_support::TestWorld t;
    std::set<std::string> missing;
};

TEST_F(ContentAssetsTest, EveryCardOfTheLibraryHasItsPictureShopTileAndSound) {
    const auto& library = vf::Player::GetInstance().deck.Library();
    // Pins the size of the library, so an empty or shortened one cannot pass by leaving nothing to
    // check. A new card needs this number raised.
    ASSERT_EQ(library.size(), 80u);
    for (const auto& card : library) {
        ExpectCard(*card);
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

TEST_F(ContentAssetsTest, EveryCreatureHasItsFigureAndEveryActionItsSound) {
    const auto& kinds = vf::Creatures::Instance().AllInOrder();
    // Pins the number of kinds for the same reason; a new creature changes it.
    ASSERT_EQ(kinds.size(), 62u);
    for (const auto* kind : kinds) {
        ExpectPicture(vf::CreatureCard::PictureOf(kind->artName), kind->name);
        // Comes after the figure check, so a creature without actions still needs its picture.
        if (!kind->actions) {
            continue;
        }
        for (const auto& action : kind->actions->listActions()) {
            ExpectSound(action->audioClip, kind->name + ": " + action->name);
            // The cards a creature forces into the hand are pictures too.
            if (const auto* transmute =
                    dynamic_cast<const vf::TransmuteCardAttack*>(action.get())) {
                // Goes through the full card check, so the forced card's sound and any shop tile
                // are covered as well.
                ExpectCard(*transmute->newCard);
            }
        }
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

TEST_F(ContentAssetsTest, EveryShopTileOfTheCardTableIsInTheFixedTileCatalogue) {
    // Saved floors store tiles by their place in the catalogue, so a card put on sale needs its
    // tile added there too, not only in the atlas.
    const auto names = vf::TileCatalogue::Names();
    // Only membership matters here, so a set will do; the order of the names plays no part in this
    // test.
    const std::set<std::string> catalogue(names.begin(), names.end());
    for (const auto& card : vf::Player::GetInstance().deck.Library()) {
        if (card->buyableTileName && !card->buyableTileName->empty() &&
            !catalogue.contains("Tiles/BuyableItems/" + *card->buyableTileName)) {
            missing.insert("catalogue tile for " + card->name);
        }
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

TEST_F(ContentAssetsTest, EveryEffectHasItsIconItsInlineIconAndItsAnimation) {
    for (const auto& effect : vf::EffectsLib::Instance().Templates()) {
        // The file name is used whole, while the inline icon is built from the number: spriteIdx 3
        // asks for "TextIcons/3", without padding.
        ExpectPicture(effect->spriteFilename, effect->name);
        ExpectPicture("TextIcons/" + std::to_string(effect->spriteIdx), effect->name);
        // "Shake" is a visual with no picture of its own, so it is left out, as is an effect with
        // no visual.
        if (!effect->visual.empty() && effect->visual != "Shake") {
            ExpectPicture("VisualEffects/" + effect->visual, effect->name);
        }
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

TEST_F(ContentAssetsTest, TheBattleScreenFindsEveryPictureAndSoundItAsksFor) {
    // Written out by hand, so a picture newly used on the battle screen must be added here to be
    // covered.
    for (const char* name : {"Clock", "HighlightedClock", "Energy", "Explosion", "UI/Panel",
                             "EffectIcon10", "TextIcons/0", "TextIcons/1", "Cards/PaperCard"}) {
        ExpectPicture(name, "battle screen");
    }
    for (int floor = 0; floor < 10; ++floor) {
        ExpectPicture("CardBackgrounds/Floor" + std::to_string(floor), "hand cards");
    }
    // Relies on class values running from 0 without gaps. Each class has two looks, so Viking asks
    // for "Characters/Viking-0" and "Characters/Viking-1".
    for (int c = 0; c < vf::CharacterClassCount; ++c) {
        for (int look = 0; look < 2; ++look) {
            ExpectPicture("Characters/" + vf::ClassName(static_cast<vf::CharacterClass>(c)) + "-" +
                              std::to_string(look),
                          "portraits");
        }
    }
    for (const char* sound : {"Button", "No Energy", "End Turn", "Coins", "Level Up"}) {
        ExpectSound(sound, "battle screen");
    }
    // Numbered from 0: Monster0 to Monster4 here, and Player0 to Player2 below.
    for (int i = 0; i < 5; ++i) {
        ExpectSound("Reactions/Monster" + std::to_string(i), "targeted cards");
    }
    for (int i = 0; i < 3; ++i) {
        ExpectSound("Reactions/Player" + std::to_string(i), "hits on the player");
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// The shopkeeper's figure was once asked for under a name the assets do not have, so the shop
// stood empty.
TEST_F(ContentAssetsTest, TheFloorFindsTheShopkeeperAndEveryAltarFigure) {
    // Takes the name from the game's own constant, so the test follows if that constant changes.
    ExpectPicture(vf::LevelStateManager::ShopkeeperArt, "shopkeeper");
    for (const auto& altar : vf::Altars::Instance().ByName()) {
        ExpectPicture(altar->filename, altar->altarName);
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace
