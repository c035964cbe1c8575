// The single place where a picture name meets its source: a cell of a Debian tile atlas, a colour
// emoji, or a drawing of our own.
#include <string>

#include "art/table/AssetTable.h"

namespace art {
namespace {

// Coordinates in these helpers are pixels, not cell numbers: FloorAt(64, 640) cuts the cell in
// column 2, row 20, counted from 0. The width and height keep their default of 32.
PictureSource FloorAt(int x, int y) {
    return CrawlCell{Sheet::Floor, x, y};
}
// Returns the bare cell, because a Mural holds a list of CrawlCell and cannot take the
// PictureSource variant; WallAt wraps the same cell for the table rows.
CrawlCell WallCell(int x, int y) {
    return CrawlCell{Sheet::Wall, x, y};
}
PictureSource WallAt(int x, int y) {
    return WallCell(x, y);
}
PictureSource FeatAt(int x, int y) {
    return CrawlCell{Sheet::Feat, x, y};
}
// The rectangle is often smaller than a cell and keeps the default bottom anchor, so a rat 21 px
// high stands on the floor with 11 empty rows above it instead of floating.
PictureSource Figure(int x, int y, int width, int height) {
    return CrawlCell{Sheet::Player, x, y, width, height};
}
// One item of the packed item sheet, by its exact rectangle.
PictureSource Item(int x, int y, int width, int height) {
    return CrawlCell{Sheet::Main, x, y, width, height};
}
// One feature of the packed feature sheet, by its exact rectangle.
PictureSource Feat(int x, int y, int width, int height) {
    return CrawlCell{Sheet::Feat, x, y, width, height};
}
// One interface icon: most are 28 px framed squares packed edge to edge, centred in the cell.
PictureSource Icon(int x, int y, int width = 28, int height = 28) {
    // The centre anchor must be passed here, since CrawlCell defaults to the bottom. A 28 px icon
    // then has 2 px free on each side; a larger one, such as the 30 x 30 strength icon, gives its
    // own size.
    return CrawlCell{Sheet::Gui, x, y, width, height, Anchor::Centre};
}
PictureSource Glyph(const char* text) {
    return Emoji{text};
}
// The colour defaults to white, as for the hidden markers. It belongs to the drawing itself and is
// separate from the recipe's tint, which is applied afterwards.
PictureSource Draw(Drawing kind, std::uint32_t rgb = 0xffffff) {
    return Drawn{kind, rgb};
}
constexpr Tint Plain{};
constexpr Tint Tinted(std::uint32_t rgb) {
    // Each cast keeps only the low eight bits, which drops the channels above: for 0xc0d8ff the
    // shifts leave 0xc0, 0xc0d8 and 0xc0d8ff, giving red 192, green 216 and blue 255.
    return Tint{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
}
// Turned to greys first, then tinted.
constexpr Tint Greyed(std::uint32_t rgb) {
    Tint tint = Tinted(rgb);
    // A multiplier alone cannot take the hue out of a brown figure: (120, 80, 40) times 0xd8d8e8
    // is about (102, 68, 36), still brown. With the flag set the picture loses its hue first, so
    // the tint alone decides the colour.
    tint.grey = true;
    return tint;
}

// One floor theme: its wall, stairs and floor images (two or four floors).
struct TileSetRow {
    const char* name;
    PictureSource wall;
    PictureSource entrance;
    PictureSource exit;
    // The position in this list becomes the number in the picture's name, so the first floor image
    // is FloorTile0.
    std::vector<PictureSource> floors;
};

// The order of the themes and of their floor images fixes tile positions. The first theme adds 3 +
// 2 = 5 entries and each later one 3 + 4 = 7, so a third floor image for the first theme would
// move every tile after it by one.
const std::vector<TileSetRow>& TileSets() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid; the other tables here work the same way.
    static const std::vector<TileSetRow> rows = {
        {"BlueFloorTileset",
         WallAt(256, 96),
         FeatAt(192, 224),
         FeatAt(160, 224),
         {FloorAt(0, 640), FloorAt(64, 640)}},
        {"MossyBrownTileset",
         WallAt(768, 192),
         FeatAt(192, 224),
         FeatAt(160, 224),
         {FloorAt(0, 224), FloorAt(32, 224), FloorAt(64, 224), FloorAt(96, 224)}},
        {"BrownLibraryTileset",
         WallAt(0, 352),
         Feat(311, 224, 32, 32),
         Feat(281, 224, 30, 32),
         {FloorAt(928, 576), FloorAt(960, 576), FloorAt(992, 576), FloorAt(0, 608)}},
        {"FireTileset",
         WallAt(64, 544),
         FeatAt(192, 224),
         FeatAt(224, 224),
         {FloorAt(0, 864), FloorAt(32, 864), FloorAt(64, 864), FloorAt(96, 864)}},
        {"DarkBlueTileset",
         WallAt(352, 352),
         FeatAt(192, 224),
         FeatAt(160, 224),
         {FloorAt(448, 448), FloorAt(480, 448), FloorAt(512, 448), FloorAt(416, 448)}},
        {"HedgeMazeTileset",
         WallAt(0, 480),
         Feat(407, 224, 32, 32),
         Feat(439, 224, 32, 32),
         {FloorAt(0, 384), FloorAt(32, 384), FloorAt(64, 384), FloorAt(96, 384)}},
        {"GraveyardTileset",
         WallAt(0, 0),
         FeatAt(192, 224),
         FeatAt(160, 224),
         {FloorAt(576, 320), FloorAt(544, 320), FloorAt(608, 320), FloorAt(800, 320)}},
        {"SkullbrickTileset",
         WallAt(32, 64),
         FeatAt(192, 224),
         FeatAt(224, 224),
         {FloorAt(0, 480), FloorAt(32, 480), FloorAt(64, 480), FloorAt(96, 480)}},
        {"SandyTileset",
         WallAt(0, 512),
         Feat(375, 224, 32, 32),
         Feat(344, 224, 30, 32),
         {FloorAt(320, 320), FloorAt(352, 320), FloorAt(384, 320), FloorAt(416, 320)}},
        {"SnowyGrayTileset",
         WallAt(512, 192),
         FeatAt(192, 224),
         FeatAt(160, 224),
         {FloorAt(512, 224), FloorAt(480, 224), FloorAt(448, 224), FloorAt(544, 224)}},
    };
    return rows;
}

// Shop images: what lies on the shop floor is the card's own item.
struct NamedSource {
    // Creature, portrait and effect rows hold only the last part of the name, and Build puts the
    // folder or prefix in front. Altar and interface rows hold the full name, which is used as it
    // is.
    const char* name;
    PictureSource source;
    Tint tint = Plain;
};

// Card pictures, by `artName`; the shop image of each card that has one comes from the same row.
struct CardArtRow {
    // Becomes the part after "Cards/" letter for letter, so spelling, digits and spaces count:
    // "Red Mushroom" has a space, and "Flask2" is a different card from "Flask".
    const char* artName;
    // Tested by its first character, so it must point to a string and never be null. It cannot be
    // worked out from the art name: Flask2 is sold as _Canteen and LongBow as _Longbow.
    const char* shopTile;  // empty when the card is never sold
    PictureSource source;
    Tint tint = Plain;
};

// Each row feeds two places: AddTiles makes a shop tile when the row names one, and Build makes
// the card picture in any case. A new row with a shop name in the middle therefore moves the
// position of every later tile, while a row with an empty shop name leaves the tile positions
// alone.
const std::vector<CardArtRow>& CardArt() {
    static const std::vector<CardArtRow> rows = {
        {"Flask", "", Item(300, 538, 25, 27)},
        {"Shield", "", Item(929, 0, 31, 27)},
        {"LongSword", "", Item(125, 160, 32, 32)},
        {"Fatigue", "", Icon(115, 159)},
        {"PolishArmor", "", Item(108, 32, 30, 31)},
        {"BerserkerStrike", "", Item(705, 160, 32, 29)},
        {"MagicMissile", "", Icon(651, 0)},
        {"RadiantLight", "", Item(60, 64, 27, 26)},
        {"Prophesy", "", Icon(567, 0)},
        {"SleightOfHand", "", Icon(84, 32)},
        {"Wander", "", Item(61, 381, 32, 30)},
        {"ImposeTax", "", Icon(144, 0, 32, 32)},
        {"TwigBarrage", "_TwigBarrage", Item(653, 192, 32, 32)},
        {"Fireball", "_Fireball", Icon(508, 32)},
        {"RedGem", "_RedGem", Item(134, 626, 29, 26)},
        {"HealthPotion", "_HealthPotion", Item(75, 538, 25, 27)},
        {"Flask2", "_Canteen", Item(425, 538, 18, 24)},
        {"Buckler", "_Buckler", Item(133, 349, 27, 26)},
        {"SquareShield", "_TowerShield", Item(78, 349, 28, 29)},
        {"BlockPotion", "_BlockPotion", Item(25, 538, 25, 27)},
        {"Dagger", "_Dagger", Item(614, 128, 23, 23)},
        {"LongBow", "_Longbow", Item(199, 64, 31, 29)},
        {"GhostlyGreatsword", "_SpookySword", Item(93, 160, 32, 32), Tinted(0xc0d8ff)},
        {"Cleave", "_Cleave", Item(368, 96, 32, 32)},
        {"Headbutt", "_Headbutt", Item(643, 349, 27, 26)},
        {"Metallicize", "oryx_16bit_fantasy_items_100", Item(349, 319, 31, 30)},
        {"PoisonFlask", "oryx_16bit_fantasy_items_10", Item(250, 538, 25, 27)},
        {"PoisonDagger", "dagger_dipped_in_poison", Item(872, 128, 26, 31)},
        {"Morningstar", "oryx_16bit_fantasy_items_159", Item(60, 128, 31, 32)},
        {"WeakRing", "_WeakRing", Item(85, 475, 32, 18)},
        {"IceBow", "_IceBow", Item(808, 64, 32, 31)},
        {"Gamble", "_GambleDice", Glyph("🎲")},
        {"Crossbow", "_Crossbow", Item(568, 64, 32, 30)},
        {"VampiricBlade", "_Vampiric", Item(799, 32, 31, 28)},
        {"DictionaryBash", "_Dictionary", Item(32, 565, 32, 29)},
        {"Torch", "_Torch", Item(86, 96, 32, 32)},
        {"BrokenHeart", "_BrokenHeart", Glyph("💔")},
        {"Grapple", "_Grapple", Item(154, 128, 32, 30)},
        {"ManaSurge", "_ManaSurge", Icon(140, 127)},
        {"Contagion", "_Contagion", Icon(844, 63)},
        {"TatteredPaper", "_TatteredPaper2", Item(0, 444, 30, 31), Tinted(0xb0d0ff)},
        {"AtlasCleaver", "_AtlasCleaver", Item(892, 64, 32, 32)},
        {"Red Mushroom", "_RedMushroom", Figure(950, 1446, 22, 32)},
        {"IceMace", "_IceMace", Item(713, 96, 32, 32)},
        {"HelmOfWit", "_HelmOfWit", Item(540, 349, 26, 32)},
        {"TomeOfIron", "_TomeOfIron", Item(0, 565, 32, 29)},
        {"RedShield", "_RedShield", Item(236, 349, 29, 28)},
        {"RedEyedSkull", "_RedEyedSkull", Item(644, 626, 28, 31)},
        {"AntiMagicCharm", "_AntiMagicCharm", Item(160, 506, 32, 32)},
        {"PlagueAmulet", "_PlagueAmulet", Item(640, 506, 32, 32)},
        {"NightfallCloak", "_NightfallCloak", Item(708, 0, 28, 29)},
        {"Horcrux", "_Horcrux", Item(608, 506, 32, 32)},
        {"DragonsRage", "_DragonsRage", Icon(392, 32)},
        {"Berserk", "_Berserk", Item(769, 160, 32, 32)},
        {"FocusStrength", "_FocusStrength", Icon(648, 32)},
        {"LuckyNecklace", "_LuckyNecklace", Item(256, 506, 32, 32)},
        {"Justification", "_Justification", Icon(735, 0)},
        {"Confusion", "_Confusion", Icon(280, 32)},
        {"BookOfLife", "_BookOfLife", Item(64, 565, 32, 29)},
        {"BarrelRoll", "_BarrelRoll", Item(531, 626, 24, 32)},
        {"CompoundBow", "_CompoundBow", Item(830, 32, 32, 31)},
        {"AngryMob", "_AngryMob", Icon(30, 509, 30, 30)},
        {"RoyalGuard", "oryx_16bit_fantasy_items_278", Item(724, 349, 27, 30)},
        {"Agility", "_Agility", Item(156, 381, 29, 31)},
        {"Pebble", "_Pebble", Item(356, 626, 32, 27)},
        {"MetalBuckler", "_MetalBuckler", Item(185, 349, 26, 30)},
        {"GoldenBow", "_GoldenBow", Item(262, 64, 28, 26)},
        {"BlueMushroom", "_BlueMushroom", Figure(598, 1446, 29, 32), Greyed(0x90b0ff)},
        {"Pitcher", "_Pitcher", Item(191, 626, 29, 31)},
        {"Enflame", "_Enflame", Icon(592, 32)},
        {"BlueGem", "_BlueGem", Item(196, 658, 21, 21)},
        {"DarkSword", "_DarkSword", Item(608, 32, 32, 32), Tinted(0x9080a0)},
        {"Mitosis", "_Mitosis", Icon(763, 127)},
        {"LightningRod", "_LightningRod", Icon(56, 127)},
        {"PokerFace", "_Pokerface2", Icon(422, 191)},
        {"Investment", "_Investment", Item(398, 689, 32, 32)},
        {"UselessBurn", "", Icon(536, 32)},
        {"UselessAcid", "", Icon(900, 63)},
        {"Demon", "", Icon(200, 95)},
        {"CursedImp", "", Icon(0, 32)},
        // Cards outside the library: leave-behinds, monster curses and the combat's paper.
        {"BlackHole", "", Icon(168, 32)},
        {"Ashes", "", Item(0, 689, 25, 21)},
        {"PaperCard", "", Item(960, 565, 32, 30)},
        {"JadeShard", "", Item(216, 658, 31, 29)},
        {"DiseasedBite", "", Icon(648, 63)},
        {"BlueGooCard", "", Icon(368, 63)},
        {"RockPileCard", "", Item(388, 626, 31, 22)},
        {"GreenGooCard", "", Icon(564, 95)},
        {"BurnCard", "", Icon(448, 32)},
    };
    return rows;
}

// Monster figures, by the bestiary's `artName`: cut from the packed creature sheet, with a tint
// where two kinds share one figure.
const std::vector<NamedSource>& CreatureArt() {
    // Kinds that share a figure use the same rectangle and differ in tint: BlackDog is BrownDog
    // darkened, and GrayMinotaur is BrownMinotaur greyed first. Some tints recolour a figure used
    // once, such as Crow and RedBat. Moving a shared rectangle means changing each row that uses
    // it.
    static const std::vector<NamedSource> rows = {
        {"BlackBug", Figure(159, 694, 32, 31)},
        {"BrownRat", Figure(466, 742, 31, 21)},
        {"BrownDog", Figure(861, 694, 32, 27)},
        {"KoboldWarrior", Figure(149, 1478, 30, 31)},
        {"Thief1", Figure(428, 1222, 23, 32)},
        {"Thief2", Figure(579, 1222, 26, 32)},
        {"Crow", Figure(671, 694, 32, 32), Tinted(0x505060)},
        {"Gnoll2", Figure(179, 1478, 31, 32)},
        {"Gnoll3", Figure(210, 1478, 31, 32)},
        {"Gnoll4", Figure(241, 1478, 30, 32)},
        {"GrayDog", Figure(952, 694, 32, 32)},
        {"Pidgeon", Figure(639, 694, 32, 32)},
        {"GrayRat", Figure(401, 742, 32, 32)},
        {"KoboldDruid", Figure(0, 1478, 28, 27)},
        {"BlackDog", Figure(861, 694, 32, 27), Tinted(0x505070)},
        {"KoboldArcher", Figure(121, 1478, 28, 25), Tinted(0xffe890)},
        {"KoboldMinion", Figure(121, 1478, 28, 25)},
        {"Troll1", Figure(245, 1254, 32, 32)},
        {"Spider1", Figure(738, 742, 32, 32)},
        {"Angel", Figure(52, 1254, 32, 32)},
        {"Devil", Figure(493, 1094, 27, 31)},
        {"RedHood", Figure(955, 1222, 30, 32)},
        {"HoodBandit", Figure(914, 1190, 25, 27)},
        {"GenasiFighter1", Figure(32, 1446, 31, 32)},
        {"GenasiFighter2", Figure(32, 1126, 32, 32)},
        {"RedBat", Figure(223, 694, 32, 32), Tinted(0xff8080)},
        {"Spider2", Figure(771, 742, 32, 29)},
        {"Pharaoh", Figure(553, 1350, 31, 32)},
        {"Mummy", Figure(584, 1350, 30, 31)},
        {"Cobra", Figure(0, 1382, 27, 32)},
        {"BlueGoo", Figure(65, 1350, 31, 26)},
        {"Genie", Figure(642, 1062, 32, 32)},
        {"BrownMinotaur", Figure(708, 1286, 30, 31)},
        {"GrayMinotaur", Figure(708, 1286, 30, 31), Greyed(0xd8d8e8)},
        {"Ghost", Figure(601, 1510, 24, 28)},
        {"FireGolem", Figure(197, 1158, 30, 32), Tinted(0xff8040)},
        {"StoneGolem", Figure(280, 1158, 32, 32)},
        {"DarkMage", Figure(489, 1350, 32, 32)},
        {"Skeleton", Figure(553, 1622, 19, 30)},
        {"GreenGoo", Figure(868, 1318, 28, 18)},
        {"TumblefenShaman", Figure(528, 998, 31, 27)},
        {"TumblefenMama", Figure(466, 998, 31, 30)},
        {"TumblefenFighter", Figure(497, 998, 31, 27)},
        {"AnimatedTree", Figure(839, 1382, 32, 32)},
        {"WaterDroplet", Figure(428, 1030, 32, 31)},
        {"Zombie", Figure(0, 1622, 31, 32)},
        {"FireDroplet", Figure(312, 1030, 31, 31)},
        {"DarkGhost", Figure(651, 1510, 32, 32)},
        {"Witch", Figure(731, 1222, 28, 32)},
        {"SandWorm", Figure(216, 774, 30, 28), Tinted(0xe0c080)},
        {"BlueWitch", Figure(705, 1222, 26, 32)},
        {"Scorpion", Figure(615, 742, 32, 32)},
        {"Beholder", Figure(529, 1126, 32, 32)},
        {"EyeballSwarm", Figure(228, 1094, 23, 26)},
        {"SkeletonWarrior", Figure(945, 1510, 28, 32)},
        // The sheets have no skeleton with a bow, so ours is drawn into its hand.
        {"SkeletonArcher", Overlaid{{Sheet::Player, 580, 1622, 24, 32}, {Drawing::Bow, 0x9a6a34}}},
        {"UndeadMage", Figure(921, 1510, 24, 32)},
        {"UndeadScytheLord", Figure(65, 1094, 32, 32)},
        {"Vellumfaller", Figure(288, 1286, 32, 32)},
        {"YellowKnight", Figure(881, 1094, 28, 31)},
        {"BlueKnight", Figure(526, 1222, 27, 31)},
        // The treasure chest in a darker, bloodier wood: the trap looks like the loot.
        {"AnimatedChest", Draw(Drawing::ClosedChest, 0x7a3426)},
    };
    return rows;
}

// Hero portraits: a man (look 0) and a woman (look 1) per class, in class order, each dressed
// for the class.
const std::vector<NamedSource>& Portraits() {
    // The name is the class, a dash and the look number, so each class needs both a -0 and a -1
    // row; Build turns the first row into Characters/Crusader-0.
    static const std::vector<NamedSource> rows = {
        {"Crusader-0", Figure(474, 1222, 25, 31)},  {"Crusader-1", Figure(777, 1190, 30, 32)},
        {"Viking-0", Figure(111, 1222, 32, 32)},    {"Viking-1", Figure(0, 1222, 28, 32)},
        {"Sorcerer-0", Figure(745, 1190, 32, 32)},  {"Sorcerer-1", Figure(936, 1414, 32, 32)},
        {"Bishop-0", Figure(931, 1222, 24, 30)},    {"Bishop-1", Figure(939, 1190, 27, 31)},
        {"Soothsayer-0", Figure(63, 1446, 29, 32)}, {"Soothsayer-1", Figure(968, 1414, 27, 32)},
        {"Hoodlum-0", Figure(606, 1190, 27, 32)},   {"Hoodlum-1", Figure(966, 1190, 24, 30)},
        {"Nomad-0", Figure(887, 1190, 27, 32)},     {"Nomad-1", Figure(687, 1190, 32, 32)},
        {"Royal-0", Figure(807, 1190, 30, 32)},     {"Royal-1", Figure(990, 1190, 22, 31)},
    };
    return rows;
}

// Effect icons by registry number; the inline text icons reuse them at the same index.
const std::vector<NamedSource>& EffectIcons() {
    // Names must be plain decimal digits because Build uses them twice: as text for EffectIcon02,
    // and as a number for TextIcons/2. The interface table already supplies TextIcons/0 and
    // TextIcons/1, so a row 00 or 01 here would make a second entry under a name already taken.
    static const std::vector<NamedSource> rows = {
        {"02", Icon(448, 32)},           // Burning
        {"03", Icon(140, 32)},           // spare: golden apple
        {"04", Icon(788, 63)},           // Poison
        {"05", Icon(87, 159)},           // Stun
        {"06", Icon(592, 63)},           // Vampiric
        {"07", Icon(196, 32)},           // spare: heart
        {"08", Icon(844, 32)},           // Ethereal
        {"09", Icon(738, 160, 30, 30)},  // Strength
        {"10", Item(929, 0, 31, 27)},    // Block
        {"11", Icon(224, 32)},           // Haste
        {"12", Icon(929, 95)},           // Enrage
        {"13", Icon(956, 32)},           // Dodge
        {"14", Icon(873, 95)},           // Weak
    };
    return rows;
}

// One altar per god, each looking like its name: a spring, a dry basin, a burning grave, a sword
// grave, a demon, a dark ring, candles by a headstone, a dancer with blades, a book, a crown,
// a golden spearman and a well.
const std::vector<NamedSource>& Altars() {
    // The first altar carries no number, so Altar 1 is the second row. Names already contain the
    // folder and Build adds none. Rows give their exact width, since the packed features differ
    // from 28 to 32 px; Altar 4 is a whole cell.
    static const std::vector<NamedSource> rows = {
        {"Altars/Altar", Feat(373, 352, 29, 32)},    {"Altars/Altar 1", Feat(64, 416, 30, 32)},
        {"Altars/Altar 2", Feat(118, 352, 31, 32)},  {"Altars/Altar 3", Feat(88, 352, 29, 32)},
        {"Altars/Altar 4", FeatAt(544, 160)},        {"Altars/Altar 5", Feat(117, 384, 28, 32)},
        {"Altars/Altar 6", Feat(836, 384, 30, 32)},  {"Altars/Altar 7", Feat(484, 352, 28, 32)},
        {"Altars/Altar 8", Feat(29, 384, 29, 32)},   {"Altars/Altar 9", Feat(513, 352, 29, 32)},
        {"Altars/Altar 10", Feat(736, 160, 28, 32)}, {"Altars/Altar 11", Feat(894, 384, 30, 32)},
    };
    return rows;
}

const std::vector<NamedSource>& Interface() {
    // The menu background's mural is 180 x 320 px, which is ten rows of 32 px cells and five
    // columns plus 20 px of a sixth. Its list has five cells and each row starts two further on,
    // so the rows begin at cells 0, 2, 4, 1, 3 and then repeat. The list length matters: with two
    // cells, every row would begin alike.
    static const std::vector<NamedSource> rows = {
        {"Clock", Icon(56, 221)},
        {"HighlightedClock", Icon(616, 361)},
        {"Energy", Icon(140, 389)},
        {"Explosion", Icon(704, 32)},
        {"Shopkeeper", Figure(985, 1222, 24, 30)},
        {"AwokenMarker", Draw(Drawing::Exclamation, 0xff4020)},
        {"GloryHelmet", Item(588, 349, 28, 25)},
        {"VisualEffects/Poison", Icon(956, 63)},
        {"VisualEffects/Fire", Icon(448, 32)},
        {"VisualEffects/Plague", Icon(230, 159)},
        {"VisualEffects/DispelMagic", Icon(455, 0)},
        {"VisualEffects/Explosion", Icon(704, 32)},
        {"Deck/Background", Draw(Drawing::ThumbnailFrame, 0x6b4a2b)},
        {"Deck/NameDescription", Draw(Drawing::NameDescription, 0xeadbb8)},
        {"UI/Button", Draw(Drawing::Button, 0x5a2e22)},
        // Rough dungeon stone, darkened so the title reads over it; a third of the screen's
        // size, so it is drawn at exactly three times.
        {"UI/MenuBackground",
         Mural{{WallCell(0, 0), WallCell(32, 0), WallCell(192, 32), WallCell(64, 64),
                WallCell(32, 64)},
               180,
               320},
         Tinted(0x8c8ca0)},
        {"UI/Panel", Draw(Drawing::Panel, 0x221a1c)},
        // The floor screen's two corner icons: the settings and the hero's own menu.
        {"UI/SettingsIcon", Glyph("⚙️")},
        {"TextIcons/0", Icon(196, 32)},
        {"TextIcons/1", Item(153, 689, 19, 26)},
    };
    return rows;
}

// One card face per floor, coloured after the floor's theme.
const std::vector<std::uint32_t>& CardBackgroundColours() {
    // The list runs parallel to the tile themes: entry 3, a red, matches FireTileset, also entry 3
    // counted from 0. Build takes the number of card faces from this list's length, so a colour
    // added or moved here adds a face or changes which floor gets it.
    static const std::vector<std::uint32_t> colours = {
        0x3c5a9a, 0x6a7a3a, 0x7a5230, 0xa03a20, 0x2a3a6a,
        0x3a7a3a, 0x5a5a5a, 0x7a3a4a, 0xb09050, 0xb8c0c8,
    };
    return colours;
}

// The chests' wood, drawn by us: the sheets have no chest that opens.
constexpr std::uint32_t kChestWood = 0x8a5a2e;

// Expects an empty list and appends the tiles in the order their saved codes rely on. Functional
// markers take positions 0 to 10, the boxes and signpost 11 to 13, the doors 14 to 25, the themes
// 26 to 93 and the shopkeeper floors 94 to 96; the shop tiles start at 97. An insertion anywhere
// but at the end shifts all later positions.
void AddTiles(std::vector<PictureRecipe>& out) {
    const char* functional[] = {"DoorTile",      "EntranceTile",   "ExitTile",
                                "TreasureTile",  "WallTile",       "TorchTile",
                                "BreakableTile", "ShopkeeperTile", "BuyableItemTile",
                                "SignpostTile",  "AltarTile"};
    for (const char* name : functional) {
        out.push_back({std::string("Tiles/Functional/") + name, Draw(Drawing::Hidden), Plain});
    }
    out.push_back({"Tiles/Furniture/closed_box", Draw(Drawing::ClosedChest, kChestWood), Plain});
    out.push_back({"Tiles/Furniture/open_box", Draw(Drawing::OpenChest, kChestWood), Plain});
    // The signpost alone: its neighbour on the interface sheet is a lightbulb.
    out.push_back({"Tiles/Furniture/signpost", CrawlCell{Sheet::Gui, 30, 0, 24, 32}, Plain});
    // Door styles, closed then open: a shut leaf against an empty doorway the floor shows
    // through. 0 plain wood, 1 a hedge gate in grey stone, 2 rune-carved wood, 3 a sealed
    // gilt portal, 4 iron-bound oak, 5 crystal.
    const PictureSource doors[6][2] = {
        {FeatAt(499, 32), FeatAt(723, 32)}, {FeatAt(160, 64), FeatAt(448, 128)},
        {FeatAt(947, 32), FeatAt(723, 32)}, {FeatAt(541, 320), FeatAt(573, 320)},
        {FeatAt(704, 96), FeatAt(928, 96)}, {FeatAt(608, 64), FeatAt(832, 64)},
    };
    for (int i = 0; i < 6; ++i) {
        const std::string door = "Tiles/Furniture/Doors/" + std::to_string(i);
        // Closed comes before open for each style, so style i takes positions 14 + 2i and 15 + 2i;
        // style 3 is 20 closed and 21 open.
        out.push_back({door + "_closed", doors[i][0], Plain});
        out.push_back({door + "_open", doors[i][1], Plain});
    }
    for (const auto& set : TileSets()) {
        const std::string prefix = std::string("Tiles/") + set.name + "/";
        out.push_back({prefix + "WallTile", set.wall, Plain});
        out.push_back({prefix + "EntranceTile", set.entrance, Plain});
        out.push_back({prefix + "ExitTile", set.exit, Plain});
        for (std::size_t i = 0; i < set.floors.size(); ++i) {
            out.push_back({prefix + "FloorTile" + std::to_string(i), set.floors[i], Plain});
        }
    }
    out.push_back({"Tiles/Shopkeeper/ShopkeepFloor1", FloorAt(160, 544), Plain});
    out.push_back({"Tiles/Shopkeeper/ShopkeepFloor2", FloorAt(192, 544), Plain});
    out.push_back({"Tiles/Shopkeeper/ShopkeepFloor3", FloorAt(224, 544), Plain});
    for (const auto& card : CardArt()) {
        // A card without a shop name is skipped and takes no position, so the positions count only
        // the cards that are sold: Flask, Shield and the others at the head of the list add
        // nothing, and TwigBarrage becomes the first shop tile at 97.
        if (*card.shopTile != '\0') {
            out.push_back(
                {std::string("Tiles/BuyableItems/") + card.shopTile, card.source, card.tint});
        }
    }
    // A round clay jar in three glazes, and glazed blue as the vase.
    const PictureSource jar = Item(192, 626, 23, 32);
    out.push_back({"Tiles/Breakable/pot_0", jar, Plain});
    out.push_back({"Tiles/Breakable/pot_1", jar, Tinted(0xd0b090)});
    out.push_back({"Tiles/Breakable/pot_2", jar, Tinted(0xa0c0a0)});
    out.push_back({"Tiles/Breakable/vase_0", jar, Tinted(0x9cb4ff)});
    // The stone block stained to wood reads as a crate.
    out.push_back({"Tiles/Breakable/crate_0", Item(673, 626, 23, 32), Tinted(0xd09858)});
    out.push_back({"Tiles/Breakable/barrel_0", Item(531, 626, 24, 32), Plain});
    out.push_back({"Tiles/Lighting/FogOfWar", Draw(Drawing::Fog, 0x000000), Plain});
    out.push_back({"Tiles/Lighting/CurrentVision", Draw(Drawing::Dimming, 0x000000), Plain});
    out.push_back({"Tiles/UI/Crosshair", Draw(Drawing::Crosshair, 0xffe040), Plain});
    // This tile stands apart from the two other lighting tiles, and moving it up beside them would
    // shift the crosshair. Only an entry added after it leaves every existing tile position as it
    // is.
    out.push_back({"Tiles/Lighting/FogInSight", Draw(Drawing::FogInSight, 0x000000), Plain});
}

// Joins the tables into one list, copying each row's source and tint, so the result does not refer
// back to them.
std::vector<PictureRecipe> Build() {
    std::vector<PictureRecipe> out;
    // Must run first, while the list is empty, so that a tile's index in the whole table equals
    // its place among the tiles.
    AddTiles(out);
    for (const auto& card : CardArt()) {
        // Cards that are never sold get their picture here too, and a sold card's picture uses the
        // same source and tint as its shop tile.
        out.push_back({std::string("Cards/") + card.artName, card.source, card.tint});
    }
    for (const auto& creature : CreatureArt()) {
        out.push_back({std::string("Creatures/") + creature.name, creature.source, creature.tint});
    }
    for (const auto& portrait : Portraits()) {
        out.push_back({std::string("Characters/") + portrait.name, portrait.source, portrait.tint});
    }
    for (const auto& icon : EffectIcons()) {
        out.push_back({std::string("EffectIcon") + icon.name, icon.source, icon.tint});
    }
    for (const auto& altar : Altars()) {
        out.push_back({altar.name, altar.source, altar.tint});
    }
    for (const auto& item : Interface()) {
        out.push_back({item.name, item.source, item.tint});
    }
    for (const auto& icon : EffectIcons()) {
        // The conversion drops the leading zero and reads in base ten, so 08 gives 8 and the name
        // TextIcons/8; it throws when a name does not begin with a number. Together with the two
        // entries from the interface table, the text icons run from 0 to 14 without a gap.
        out.push_back(
            {"TextIcons/" + std::to_string(std::stoi(icon.name)), icon.source, icon.tint});
    }
    const auto& colours = CardBackgroundColours();
    for (std::size_t floor = 0; floor < colours.size(); ++floor) {
        // The tint stays plain because the floor's colour goes into the drawing: floor 0 gives
        // CardBackgrounds/Floor0, drawn in 0x3c5a9a.
        out.push_back({"CardBackgrounds/Floor" + std::to_string(floor),
                       Draw(Drawing::CardFrame, colours[floor]), Plain});
    }
    return out;
}

}  // namespace

const std::vector<PictureRecipe>& PictureTable() {
    // Build runs on the first call only, and later calls return the same list. If several threads
    // call at once, the language lets one build it while the others wait.
    static const std::vector<PictureRecipe> table = Build();
    return table;
}

}  // namespace art
