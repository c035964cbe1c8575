// The built asset index against the asset table and against the names the rules use: a card,
// creature, tile or sound without an asset fails here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "art/table/AssetTable.h"
#include "dungeon/TileCatalogue.h"
#include "engine/assets/AssetCatalogue.h"

namespace {

// Without the variable the path is relative, so the tests then depend on the directory they are
// started from.
std::filesystem::path AssetDir() {
    const char* env = std::getenv("VELLUMFALL_ASSETS");
    return env ? env : "assets";
}

// Loads the built index afresh for each test, as GoogleTest makes a new fixture every time, so no
// warning carries over from one test to the next.
class BuiltIndex : public ::testing::Test {
  protected:
    void SetUp() override {
        // Added before the load so that messages logged during it are caught. Entries are not
        // filtered by level, so anything logged counts as a complaint.
        log.AddListener([this](const engine::LogEntry& e) { warnings.push_back(e.message); });
        std::string error;
        // A fatal failure in SetUp keeps the test body from running on an empty catalogue.
        ASSERT_TRUE(catalogue.LoadIndex(AssetDir() / "index.tsv", &error)) << error;
    }

    // Uses EXPECT, so one run reports every missing name and not just the first.
    void ExpectPictures(const std::string& prefix, const std::vector<std::string>& names) {
        for (const auto& name : names) {
            EXPECT_TRUE(catalogue.HasPicture(prefix + name)) << prefix + name;
        }
    }

    // Members are built in the order declared, and the catalogue takes the log, so the log must
    // stay above it.
    engine::Log log;
    engine::AssetCatalogue catalogue{log};
    std::vector<std::string> warnings;
};

TEST_F(BuiltIndex, ParsesWithoutAComplaint) {
    // The message is evaluated only on failure, so front() is never called on an empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_FALSE(catalogue.Pictures().empty());
    EXPECT_FALSE(catalogue.Sounds().empty());
}

TEST_F(BuiltIndex, HoldsEveryPictureAndSoundOfTheTableInTableOrder) {
    const auto& pictures = art::PictureTable();
    // Must be fatal: the loop below uses one index for both lists. After it, pictures are compared
    // place by place, while sounds and songs only have to be present.
    ASSERT_EQ(catalogue.Pictures().size(), pictures.size()) << "a picture name appears twice";
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(catalogue.Pictures()[i].name, pictures[i].name);
    }
    for (const auto& sound : art::SoundTable()) {
        EXPECT_TRUE(catalogue.HasSound(sound.name)) << sound.name;
    }
    // The song table leaves out the folder, which the index has in its names.
    for (const auto& song : art::SongTable()) {
        EXPECT_TRUE(catalogue.HasSound("Music/" + song.name)) << song.name;
    }
}

// A tile's code is its place in this list. A tile inserted at place 5 would take code 5 and push
// the old one to 6, so floors saved earlier would show the wrong tiles.
TEST_F(BuiltIndex, EnumeratesTilesInTheCatalogueOrderSavedCodesDependOn) {
    const auto tiles = catalogue.PicturesIn("Tiles");
    const auto expected = vf::TileCatalogue::Names();
    ASSERT_EQ(tiles.size(), expected.size());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i]->name, expected[i]) << "tile code " << i;
    }
}

TEST_F(BuiltIndex, GivesBlueFloorsTwoFloorTilesAndEveryOtherSetFour) {
    // regex_match needs the whole name to fit, so a name with anything after the digits is not
    // counted.
    const std::regex floorTile(".*/FloorTile[0-9]+");
    for (const auto& set : vf::TileCatalogue::TileSetNames()) {
        int floors = 0;
        for (const auto* picture : catalogue.PicturesIn("Tiles/" + set)) {
            floors += std::regex_match(picture->name, floorTile) ? 1 : 0;
        }
        EXPECT_EQ(floors, set == "BlueFloorTileset" ? 2 : 4) << set;
        ExpectPictures("Tiles/" + set + "/", {"WallTile", "EntranceTile", "ExitTile"});
        // The count alone would accept floors numbered 1 to 4. Looking for 0 up to the count minus
        // one finds the gap at 0.
        for (int i = 0; i < floors; ++i) {
            EXPECT_TRUE(catalogue.HasPicture("Tiles/" + set + "/FloorTile" + std::to_string(i)))
                << set << " floors are not numbered from 0";
        }
    }
}

TEST_F(BuiltIndex, PlacesEveryPictureInsideItsSheet) {
    for (const auto& picture : catalogue.Pictures()) {
        std::ifstream png(catalogue.Root() / picture.sheet, std::ios::binary);
        ASSERT_TRUE(png) << picture.sheet;
        // A PNG opens with an 8-byte signature, then the length and type of its header chunk, 4
        // bytes each, so width stands at byte 16 and height at 20. The array starts as zeros, so a
        // file cut short reads as size 0 and fails the bounds.
        unsigned char header[24] = {};
        png.read(reinterpret_cast<char*>(header), sizeof header);
        // PNG numbers are big-endian: the bytes 0, 0, 4, 0 give 1024.
        const auto be = [&](int at) {
            return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) |
                   header[at + 3];
        };
        EXPECT_GT(picture.width, 0) << picture.name;
        EXPECT_GT(picture.height, 0) << picture.name;
        // The right edge is exclusive, so x 992 with width 32 just fits a sheet 1024 wide.
        EXPECT_LE(picture.x + picture.width, be(16)) << picture.name;
        EXPECT_LE(picture.y + picture.height, be(20)) << picture.name;
    }
}

TEST_F(BuiltIndex, HasTwoPortraitsForEveryClass) {
    for (const char* hero :
         {"Crusader", "Viking", "Sorcerer", "Bishop", "Soothsayer", "Hoodlum", "Nomad", "Royal"}) {
        ExpectPictures(std::string("Characters/") + hero, {"-0", "-1"});
    }
}

TEST_F(BuiltIndex, HasEveryIconAltarAndBattlePictureTheRulesName) {
    // Effect icons are padded to two digits, EffectIcon02 to EffectIcon14, while the text icons
    // below are not padded and start at 0.
    for (int i = 2; i <= 14; ++i) {
        ExpectPictures("EffectIcon", {(i < 10 ? "0" : "") + std::to_string(i)});
    }
    for (int i = 0; i <= 14; ++i) {
        ExpectPictures("TextIcons/", {std::to_string(i)});
    }
    ExpectPictures("Altars/", {"Altar", "Altar 1", "Altar 2", "Altar 3", "Altar 4", "Altar 5",
                               "Altar 6", "Altar 7", "Altar 8", "Altar 9", "Altar 10", "Altar 11"});
    ExpectPictures("VisualEffects/", {"Poison", "Fire", "Plague", "DispelMagic"});
    ExpectPictures("", {"Clock", "HighlightedClock", "Deck/Background", "Deck/NameDescription"});
    for (int floor = 0; floor < 10; ++floor) {
        ExpectPictures("CardBackgrounds/Floor", {std::to_string(floor)});
    }
}

// The sound table: the names code plays and the `audioClip` names of cards and actions.
TEST_F(BuiltIndex, HasEverySoundTheRulesName) {
    const std::vector<std::string> names = {
        "Button",        "Light Click", "End Turn",       "No Energy",
        "Open Door",     "Open Chest",  "Small Coins",    "Coins",
        "Perk Up",       "Shopkeeper",  "Level Up",       "Unlock Class",
        "You Died",      "You Won",     "Prick",          "Pick Up Card",
        "Potion",        "Shield",      "Sword",          "Fireball",
        "Bow",           "Axe",         "Grunt",          "Throw Potion",
        "Club",          "Shuffle",     "Wood",           "Summon",
        "Transmute",     "Block",       "Dodge",          "Charge Up",
        "Tiny Attack",   "Medium Bite", "Medium Sword",   "Medium Attack",
        "Medium Magic",  "Medium Bash", "Big Attack",     "Big Sword",
        "Big Magic",     "Ice Magic",   "Crossbow",       "Vampiric",
        "Horcrux",       "Magic Fire",  "Electric Magic", "Thud",
        "Atonal Attack", "Bar Fight",   "AtlasCleaver",   "Avalanche",
        "Mushroom",      "IceMace",     "MagicHelm",      "MagicTome",
        "FiryShield",    "Skull",       "AntiMagic",      "DragonsRage"};
    // Guards the list itself, so a name dropped by accident fails too; adding a sound means
    // raising the number.
    ASSERT_EQ(names.size(), 60u);
    for (const auto& name : names) {
        EXPECT_TRUE(catalogue.HasSound(name)) << name;
    }
    for (const char* song : {"Theme", "Obsidian", "Advent", "Time"}) {
        EXPECT_TRUE(catalogue.HasSound(std::string("Music/") + song)) << song;
    }
}

TEST_F(BuiltIndex, HasTheSoundFamiliesPlayedAtRandom) {
    // The first two families are held to an exact count, so adding a recording to either needs a
    // change here. The third only has to exist.
    EXPECT_EQ(catalogue.SoundsIn("Footsteps").size(), 4u);
    EXPECT_EQ(catalogue.SoundsIn("Reactions").size(), 11u);
    EXPECT_FALSE(catalogue.SoundsIn("Magic").empty());
    // Every breakable object has a breaking family named by its base name, and so has the
    // smashed chest.
    std::vector<std::string> groups = {"bonepile"};
    for (const auto& tile : vf::TileCatalogue::BreakableTiles()) {
        // For a tile named "Tiles/Props/barrel_2" the base is "barrel_2" and the group "barrel".
        // With no slash rfind gives npos, and adding 1 wraps to 0, so the whole name is used; with
        // no underscore the whole base is the group.
        const auto base = tile.substr(tile.rfind('/') + 1);
        groups.push_back(base.substr(0, base.find('_')));
    }
    for (const auto& group : groups) {
        bool found = false;
        for (const auto* sound : catalogue.SoundsIn("Breaking")) {
            // The underscore closes the group name, so "bone" is not satisfied by a sound of
            // "bonepile".
            found = found || sound->name.starts_with("Breaking/" + group + "_");
        }
        EXPECT_TRUE(found) << group;
    }
}

}  // namespace
