/*
 * Builds the single ordered list of tile names and answers small questions about parts of it.
 * BuildNames joins the tables below in a fixed sequence, and Names keeps the result for the rest
 * of the run. A name's position carries meaning: the functional type lookup uses the type's value
 * minus one as an index, and tile codes depend on earlier entries staying put. The other accessors
 * return the source tables or constants, not the list's own strings, so compare tiles by text and
 * not by address.
 */
#include "dungeon/TileCatalogue.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace vf {
namespace {

// Order and membership fix positions in the list: the first set takes 26 to 30 and the second
// starts at 31, so a set added anywhere here moves the names behind it.
const std::vector<std::string> kTileSets = {
    "BlueFloorTileset", "MossyBrownTileset", "BrownLibraryTileset", "FireTileset",
    "DarkBlueTileset",  "HedgeMazeTileset",  "GraveyardTileset",    "SkullbrickTileset",
    "SandyTileset",     "SnowyGrayTileset",
};

// The blue set has two floor images so its floors get the smoothed two-tone pattern.
constexpr std::string_view kTwoToneSet = "BlueFloorTileset";

// Must match FunctionalType entry for entry: WallTile sits at index 4 because Wall is 5.
const std::vector<std::string> kFunctional = {
    "DoorTile",      "EntranceTile",   "ExitTile",        "TreasureTile", "WallTile",  "TorchTile",
    "BreakableTile", "ShopkeeperTile", "BuyableItemTile", "SignpostTile", "AltarTile",
};

// The shop images of every card that can be offered for sale, in card table order.
const std::vector<std::string> kBuyables = {
    "_TwigBarrage",
    "_Fireball",
    "_RedGem",
    "_HealthPotion",
    "_Canteen",
    "_Buckler",
    "_TowerShield",
    "_BlockPotion",
    "_Dagger",
    "_Longbow",
    "_SpookySword",
    "_Cleave",
    "_Headbutt",
    "oryx_16bit_fantasy_items_100",
    "oryx_16bit_fantasy_items_10",
    "dagger_dipped_in_poison",
    "oryx_16bit_fantasy_items_159",
    "_WeakRing",
    "_IceBow",
    "_GambleDice",
    "_Crossbow",
    "_Vampiric",
    "_Dictionary",
    "_Torch",
    "_BrokenHeart",
    "_Grapple",
    "_ManaSurge",
    "_Contagion",
    "_TatteredPaper2",
    "_AtlasCleaver",
    "_RedMushroom",
    "_IceMace",
    "_HelmOfWit",
    "_TomeOfIron",
    "_RedShield",
    "_RedEyedSkull",
    "_AntiMagicCharm",
    "_PlagueAmulet",
    "_NightfallCloak",
    "_Horcrux",
    "_DragonsRage",
    "_Berserk",
    "_FocusStrength",
    "_LuckyNecklace",
    "_Justification",
    "_Confusion",
    "_BookOfLife",
    "_BarrelRoll",
    "_CompoundBow",
    "_AngryMob",
    "oryx_16bit_fantasy_items_278",
    "_Agility",
    "_Pebble",
    "_MetalBuckler",
    "_GoldenBow",
    "_BlueMushroom",
    "_Pitcher",
    "_Enflame",
    "_BlueGem",
    "_DarkSword",
    "_Mitosis",
    "_LightningRod",
    "_Pokerface2",
    "_Investment",
};

// Base names before "_" pick the breaking sound family.
const std::vector<std::string> kBreakables = {
    "Tiles/Breakable/pot_0",  "Tiles/Breakable/pot_1",   "Tiles/Breakable/pot_2",
    "Tiles/Breakable/vase_0", "Tiles/Breakable/crate_0", "Tiles/Breakable/barrel_0",
};

const std::vector<std::string> kShopFloors = {
    "Tiles/Shopkeeper/ShopkeepFloor1",
    "Tiles/Shopkeeper/ShopkeepFloor2",
    "Tiles/Shopkeeper/ShopkeepFloor3",
};

const std::string kFog = "Tiles/Lighting/FogOfWar";
const std::string kVision = "Tiles/Lighting/CurrentVision";
const std::string kCrosshair = "Tiles/UI/Crosshair";
const std::string kFogInSight = "Tiles/Lighting/FogInSight";

// Adds three fixed tiles, then the set's floor images, so the two-tone set adds 5 names and any
// other listed set 7.
void AddTileSet(std::vector<std::string>& out, const std::string& set) {
    const std::string prefix = "Tiles/" + set + "/";
    out.push_back(prefix + "WallTile");
    out.push_back(prefix + "EntranceTile");
    out.push_back(prefix + "ExitTile");
    for (int i = 0; i < TileCatalogue::FloorTileCount(set); ++i) {
        out.push_back(prefix + "FloorTile" + std::to_string(i));
    }
}

std::vector<std::string> BuildNames() {
    std::vector<std::string> out;
    // These must come first, since FunctionalTileTypes indexes the list from 0.
    std::transform(kFunctional.begin(), kFunctional.end(), std::back_inserter(out),
                   [](const std::string& name) { return "Tiles/Functional/" + name; });
    out.push_back("Tiles/Furniture/closed_box");
    out.push_back("Tiles/Furniture/open_box");
    out.push_back("Tiles/Furniture/signpost");
    // Closed comes before open for each style, so style 2 takes positions 18 and 19. The same
    // names are built separately in FurnitureTileTypes, so a renamed image needs both changed.
    for (int i = 0; i < 6; ++i) {
        const std::string door = "Tiles/Furniture/Doors/" + std::to_string(i);
        out.push_back(door + "_closed");
        out.push_back(door + "_open");
    }
    for (const auto& set : kTileSets) {
        AddTileSet(out, set);
    }
    out.insert(out.end(), kShopFloors.begin(), kShopFloors.end());
    // A card inserted in this table shifts the breakables and the lighting and UI names after it.
    for (const auto& name : kBuyables) {
        out.push_back("Tiles/BuyableItems/" + name);
    }
    out.insert(out.end(), kBreakables.begin(), kBreakables.end());
    out.push_back(kFog);
    out.push_back(kVision);
    out.push_back(kCrosshair);
    // Appended later: earlier codes keep their meaning.
    out.push_back(kFogInSight);
    return out;
}

}  // namespace

// The list is built on the first call and not changed afterwards, so the span stays valid. That
// call must come after the tables above have been constructed, which rules out using it from
// another source file's static initialisers.
std::span<const std::string> TileCatalogue::Names() {
    static const std::vector<std::string> names = BuildNames();
    return names;
}

std::span<const std::string> TileCatalogue::TileSetNames() {
    return kTileSets;
}

// Zero marks a name that isn't a listed set; the match is exact, including case.
int TileCatalogue::FloorTileCount(std::string_view tileSetName) {
    if (std::find(kTileSets.begin(), kTileSets.end(), tileSetName) == kTileSets.end()) {
        return 0;
    }
    return tileSetName == kTwoToneSet ? 2 : 4;
}

std::span<const std::string> TileCatalogue::BreakableTiles() {
    return kBreakables;
}
const std::string& TileCatalogue::FogTile() {
    return kFog;
}
const std::string& TileCatalogue::FogInSightTile() {
    return kFogInSight;
}
const std::string& TileCatalogue::VisionTile() {
    return kVision;
}
const std::string& TileCatalogue::CrosshairTile() {
    return kCrosshair;
}
std::span<const std::string> TileCatalogue::ShopFloorTiles() {
    return kShopFloors;
}

}  // namespace vf
