// The rooms with a fixed purpose: the shop, the altar and the tutorial's rooms.
#include <algorithm>
#include <cctype>
#include <vector>

#include "dungeon/FloorGeneration.h"
#include "dungeon/FloorTables.h"
#include "dungeon/TileCatalogue.h"
#include "dungeon/TutorialLayout.h"

namespace vf {
namespace {

// Draws before a shop gives up on finding twelve different cards.
constexpr int kMaxWareDraws = 1000;

// A ring's corners lie on both a column and a row. Without this check they would be listed twice,
// and the shop could draw one cell for two wares.
void AddOnce(std::vector<GridPos>& places, GridPos cell) {
    if (std::find(places.begin(), places.end(), cell) == places.end()) {
        places.push_back(cell);
    }
}

// Ring n of a room: its left and right columns, then its bottom and top rows.
void AddRing(std::vector<GridPos>& places, const Room& room, int n) {
    const GridPos bl = room.bottomLeft;
    for (int y = bl.y + n; y <= bl.y + room.height - 1; ++y) {
        AddOnce(places, {bl.x + n, y});
    }
    for (int y = bl.y + n; y <= bl.y + room.height - 1; ++y) {
        AddOnce(places, {bl.x + room.width - n, y});
    }
    for (int x = bl.x + n; x <= bl.x + room.width - 1; ++x) {
        AddOnce(places, {x, bl.y + n});
    }
    for (int x = bl.x + n; x <= bl.x + room.width - 1; ++x) {
        AddOnce(places, {x, bl.y + room.height - n});
    }
}

std::string Upper(std::string text) {
    // The parameter is unsigned char because std::toupper is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

void FloorGeneration::generateShop(const Room& room) {
    // Remembering the room is what makes placeDecorations skip it.
    shopkeeperRoom_ = room;
    const GridPos c = room.getCenterCoords();
    Functional().SetType(c, FunctionalType::Shopkeeper);
    std::vector<GridPos> places;
    AddRing(places, room, 0);
    AddRing(places, room, 1);
    std::vector<std::string> wares;
    if (request_.healthPotionsInShop) {
        wares.emplace_back("Health Potion");
    }
    // The potion counts towards the twelve, so with it the shop seeks eleven cards. A repeated
    // name is dropped but still uses up a draw, which ends the loop when the source has too few
    // different cards. Without a card source no draw is made.
    for (int draw = 0;
         cardSource_ && wares.size() < FloorTables::numItemsInShop && draw < kMaxWareDraws;
         ++draw) {
        std::string card = RandomCard();
        if (std::find(wares.begin(), wares.end(), card) == wares.end()) {
            wares.push_back(std::move(card));
        }
    }
    for (std::size_t i = 0; i < wares.size(); ++i) {
        const int k = rng_->Range(0, static_cast<int>(places.size()));
        const GridPos place = places[k];
        // A used cell leaves the list, so no two wares can share one.
        places.erase(places.begin() + k);
        placeBuyableItem(wares[i], place);
        // Nothing is logged when the last ware takes the last cell. With 12 wares and 10 cells,
        // the loop stops at i = 9 and reports 12 - 9 - 1 = 2 remaining.
        if (places.empty() && i + 1 < wares.size()) {
            Log("Ran out of spaces to place items. Remaining: " +
                    std::to_string(wares.size() - i - 1),
                true);
            break;
        }
    }
    const auto shopFloors = TileCatalogue::ShopFloorTiles();
    for (GridPos cell : room.Cells()) {
        // The draw gives 0, 1 or 2, so the catalogue must hold at least three shop floor tiles.
        draft_.Layers().floors->Set(cell.ToCell(), shopFloors[rng_->Range(0, 3)]);
    }
}

// The altar must not be null, as its position is written straight away. The object and the
// functional layer both record the centre cell, and the two must agree.
void FloorGeneration::generateAltar(const Room& room, std::shared_ptr<Altar> altar) {
    const GridPos c = room.getCenterCoords();
    altar->x = c.x;
    altar->y = c.y;
    Functional().SetType(c, FunctionalType::Altar);
    // Each offset is -1, 0 or 1. For a centre at (4,6), the offsets 1 and -1 put the sign at
    // (5,5), while 0 and 0 would hit the altar and give (3,6) instead.
    const int dx = rng_->Range(-1, 2);
    const int dy = rng_->Range(-1, 2);
    // The sign never stands on the altar itself.
    const GridPos s = dx == 0 && dy == 0 ? GridPos{c.x - 1, c.y} : GridPos{c.x + dx, c.y + dy};
    altar->signX = s.x;
    altar->signY = s.y;
    placeSignpost(s, "You found an altar!\n\n" + Upper(altar->altarName) +
                         "\n\nClick on the altar to make changes to the game.");
    // The pointer is moved from here, so every use of the altar has to come before this line.
    draft_.SetAltar(std::move(altar));
}

// Both offsets count from the room's centre, so the signs keep their arrangement whatever the
// room's size.
void FloorGeneration::PlaceTutorialSigns(const Room& room, GridPos offsetA, const char* textA,
                                         GridPos offsetB, const char* textB) {
    const GridPos c = room.getCenterCoords();
    placeSignpost(c + offsetA, textA);
    placeSignpost(c + offsetB, textB);
}

void FloorGeneration::addTutorialContent() {
    // The lessons index rooms up to rooms_[6], so the required number must be at least seven. The
    // test comes before any placement, so a short floor gets none of the lessons.
    if (rooms_.size() < static_cast<std::size_t>(TutorialLayout::NumTutorialRooms)) {
        Log("The tutorial floor lacks rooms; its lessons are left out.", true);
        return;
    }
    const auto centre = [this](int i) { return rooms_[i].getCenterCoords(); };
    std::vector<int> list = groupIndices();
    // Draws a group without putting it back, so the tutorial's fights use different entries of the
    // list. Once the list is empty, a room simply gets no monsters.
    const auto takeGroup = [&](const Room& room) {
        if (list.empty()) {
            return;
        }
        const int pick = rng_->Range(0, static_cast<int>(list.size()));
        const int group = list[pick];
        list.erase(list.begin() + pick);
        spawnEncounterInRoom(group, room);
    };
    PlaceTutorialSigns(rooms_[1], {-1, 1},
                       "To attack enemies, drag attack cards (like swords) onto enemies.", {1, 1},
                       "Drag defensive cards (like shields) up out of your hand to gain block. "
                       "Block is like temporary health, and helps keep you safe.");
    placeSignpost(centre(1) + GridPos{1, -1},
                  "Each card costs energy. When you're out of energy, tap the clock to end your "
                  "turn.");
    takeGroup(rooms_[2]);
    placeSignpost(centre(3) + GridPos{1, 1},
                  "To the victor go the spoils. Tap the box to open it, and choose which card to "
                  "add to your deck.");
    // Fixed, different cards mean the redraw loop in placeTreasureChestOnPoint is not entered, so
    // the lesson offers exactly these two.
    placeTreasureChestOnPoint(centre(3) + GridPos{-1, 0}, "Fireball", "Buckler");
    placeSignpost(centre(3) + GridPos{1, -1},
                  "Tap your player portrait in the upper left corner to view character stats and "
                  "the contents of your deck.");
    PlaceTutorialSigns(rooms_[4], {-1, -1},
                       "\"Consumable\" cards will disappear from your deck after one use.", {1, -1},
                       "\"Exhaust\" cards can only be used once per battle.");
    placeTreasureChestOnPoint(centre(4) + GridPos{0, 1}, "Health Potion", "Sacrifice");
    takeGroup(rooms_[5]);
    // SpawnGroupInRoom adds no chest in the tutorial, so this room gets one here, on a cell that
    // the search finds free.
    placeTreasureChest(rooms_[5]);
    PlaceTutorialSigns(rooms_[6], {1, -1},
                       "In your travels, you may find item shops. Try tapping on the shopkeeper "
                       "to remove cards from your deck!",
                       {1, 1},
                       "Last tips:\n- Try not spending gold for a higher score!\n- If you're "
                       "bored with hitting pots, don't bother. They're totally optional.");
    placeSignpost(centre(6) + GridPos{-1, -1},
                  "That's it! Tap the icon in the lower left to go back to the main menu and "
                  "start your first run.");
    // Decorations come last because they take any free cell. Run earlier, they could occupy the
    // fixed cells of the signs and chests.
    placeDecorations();
}

}  // namespace vf
