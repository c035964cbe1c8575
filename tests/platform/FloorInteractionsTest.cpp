// The floor's dialogs played through the driver as a player would: walking there by taps,
// opening them by walking, pressing their buttons and reading the deck from the player's menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "interact/dialogs/PlayerMenu.h"
#include "interact/dialogs/RemoveDialog.h"
#include "platform/headless/BattleCommands.h"
#include "platform/headless/FloorCommands.h"
#include "support/DriverSession.h"
#include "support/FloorBot.h"
#include "support/FloorView.h"

namespace {

using Json = nlohmann::json;
using testing_support::Cell;
using testing_support::FloorBot;
using testing_support::FloorView;

constexpr double Frame = 1.0 / 60;
constexpr double RowSpacing = 124;

std::vector<std::string> Cards(const std::vector<std::pair<std::string, int>>& counts) {
    std::vector<std::string> deck;
    for (const auto& [name, count] : counts) {
        deck.insert(deck.end(), count, name);
    }
    return deck;
}

// The number a text of the dialog shows after its prefix, or -1.
int NumberAfter(const Json& dialog, const std::string& prefix) {
    for (const auto& shown : dialog["texts"]) {
        const std::string text = shown.get<std::string>();
        if (text.starts_with(prefix)) {
            return std::stoi(text.substr(prefix.size()));
        }
    }
    return -1;
}

// The price a dialog asks, from its "... gold pieces?" line, or -1.
int Price(const Json& dialog) {
    const std::string suffix = " gold pieces?";
    for (const auto& shown : dialog["texts"]) {
        const std::string text = shown.get<std::string>();
        if (text.ends_with(suffix)) {
            return std::stoi(text.substr(0, text.size() - suffix.size()));
        }
    }
    return -1;
}

bool Shows(const Json& dialog, const std::string& text) {
    for (const auto& shown : dialog["texts"]) {
        if (shown == text) {
            return true;
        }
    }
    return false;
}

bool DialogOpen(const Json& state, const std::string& name) {
    return state["floor"].is_object() && !FloorBot::Dialog(state["floor"], name).is_null();
}

// The cell of the nearest seen monster.
std::optional<Cell> NearestMonster(const FloorView& view, const Json&) {
    std::optional<Cell> best;
    int bestDistance = 0;
    const Cell hero = view.Hero();
    for (const auto& [cell, name] : view.Monsters()) {
        const int distance = std::abs(cell.x - hero.x) + std::abs(cell.y - hero.y);
        if (view.Explored(cell) && (!best || distance < bestDistance)) {
            best = cell;
            bestDistance = distance;
        }
    }
    return best;
}

// A list window of thumbnails as the state shows it: each shown card by its row's place on the
// list's panel (which moves with the scroll, so the place of a row never changes).
struct ShownList {
    double windowX = 0;
    double windowY = 0;
    double panelY = 0;
    // Row place on the panel -> (card name, screen y of its title).
    std::map<int, std::pair<std::string, double>> rows;
};

const Json* FindEntity(const Json& state, const std::string& name) {
    for (const auto& e : state["entities"]) {
        if (e["name"] == name) {
            return &e;
        }
    }
    return nullptr;
}

std::optional<ShownList> ReadShownList(const Json& state, const std::string& window,
                                       engine::Vec2 size) {
    const Json* list = FindEntity(state, window);
    const Json* panel = FindEntity(state, window + "Panel");
    if (list == nullptr || panel == nullptr) {
        return std::nullopt;
    }
    ShownList shown{(*list)["x"], (*list)["y"], (*panel)["y"], {}};
    for (const auto& e : state["entities"]) {
        // A thumbnail's title reads its name, two blanks and its energy cost.
        if (e["name"] != "Title" || !e.contains("text") ||
            std::abs(e["x"].get<double>() - shown.windowX) > size.x / 2 ||
            std::abs(e["y"].get<double>() - shown.windowY) > size.y / 2) {
            continue;
        }
        const std::string title = e["text"];
        const double y = e["y"];
        shown.rows[static_cast<int>(std::lround(y - shown.panelY))] = {
            title.substr(0, title.rfind("  ")), y};
    }
    return shown;
}

class FloorInteractionsTest : public ::testing::Test {
  protected:
    testing_support::DriverSession game{7};
    FloorBot bot{game};

    void SetUp() override {
        vf::AddBattleCommands(game.driver);
        vf::AddFloorCommands(game.driver);
    }

    void StartRun(Json args) {
        args["cmd"] = "run";
        const auto answer = bot.Ask(args);
        ASSERT_TRUE(answer.value("ok", false)) << answer.dump();
    }
    Json OpenDialog(const std::string& name) {
        return FloorBot::Dialog(bot.State()["floor"], name);
    }
    void Press(const std::string& button) {
        const auto answer = bot.Ask({{"cmd", "tap"}, {"entity", button}});
        ASSERT_FALSE(answer.contains("error")) << button << ": " << answer.dump();
        bot.Advance(0.5);
    }
    // A finger resting on a screen point for a few frames, then lifted.
    void Touch(double x, double y) {
        bot.Ask({{"cmd", "press"}, {"screenX", x}, {"screenY", y}});
        bot.Advance(3 * Frame);
        bot.Ask({{"cmd", "release"}, {"screenX", x}, {"screenY", y}});
        bot.Advance(Frame);
    }
    // A finger pressed in a list and slid upwards, bringing lower rows into view.
    void SlideUp(const ShownList& list, double rise) {
        const double x = list.windowX;
        const double y = list.windowY + rise / 2;
        bot.Ask({{"cmd", "press"}, {"screenX", x}, {"screenY", y}});
        bot.Advance(2 * Frame);
        bot.Ask({{"cmd", "move"}, {"screenX", x}, {"screenY", y - rise}});
        bot.Advance(2 * Frame);
        bot.Ask({{"cmd", "release"}, {"screenX", x}, {"screenY", y - rise}});
        bot.Advance(Frame);
    }

    // Every card of a list window, top to bottom, read by sliding the list up until it stops.
    std::vector<std::string> ReadWholeList(const std::string& window, engine::Vec2 size) {
        std::map<int, std::string> rows;
        std::optional<double> lastPanelY;
        for (int page = 0; page < 40; ++page) {
            const auto shown = ReadShownList(bot.State(), window, size);
            if (!shown) {
                ADD_FAILURE() << "no " << window << " is shown";
                break;
            }
            for (const auto& [place, row] : shown->rows) {
                rows[place] = row.first;
            }
            if (lastPanelY == shown->panelY) {
                break;
            }
            lastPanelY = shown->panelY;
            SlideUp(*shown, size.y / 2);
        }
        std::vector<std::string> names;
        for (const auto& [place, name] : rows) {
            names.push_back(name);
        }
        return names;
    }

    // The statistics page of the player's menu, opened from the player icon and closed again.
    Json StatsPage() {
        Press("PlayerIcon");
        const Json menu = OpenDialog("PlayerMenu");
        Press("CloseButton");
        return menu;
    }
    int Gold() { return NumberAfter(StatsPage(), "gold: "); }
    // The deck list of the player's menu, every card of it, scrolled through.
    std::vector<std::string> DeckList() {
        Press("PlayerIcon");
        Press("DeckButton");
        auto deck = ReadWholeList("DeckList", vf::PlayerMenu::DeckWindow);
        Press("CloseButton");
        EXPECT_TRUE(OpenDialog("PlayerMenu").is_null()) << "the menu closed";
        return deck;
    }
    // Picks the card at a deck index in the removal dialog's chooser, just opened (so scrolled
    // to its top), by pressing on it, sliding the list up first while it lies below the window.
    void PickInChooser(std::size_t index) {
        const auto size = vf::RemoveDialog::ChooserWindow;
        const auto top = ReadShownList(bot.State(), "DeckChooser", size);
        ASSERT_TRUE(top && !top->rows.empty()) << "the chooser shows cards";
        const int wanted =
            top->rows.begin()->first + static_cast<int>(RowSpacing * static_cast<double>(index));
        for (int page = 0; page < 40; ++page) {
            const auto shown = ReadShownList(bot.State(), "DeckChooser", size);
            ASSERT_TRUE(shown.has_value());
            if (const auto row = shown->rows.find(wanted); row != shown->rows.end()) {
                // Below the title, on the middle of the thumbnail.
                Touch(shown->windowX, row->second.second + 30);
                return;
            }
            SlideUp(*shown, RowSpacing);
        }
        FAIL() << "card " << index << " never came into view";
    }

    // Walks to the shopkeeper: the removal dialog it opens, or null when it was never reached.
    Json WalkToShopkeeper() {
        const Json state =
            bot.PlayUntil([](const Json& s) { return DialogOpen(s, "RemoveDialog"); },
                          [](const FloorView& view, const Json&) { return view.Find('S'); });
        return FloorBot::Dialog(state["floor"], "RemoveDialog");
    }
};

// Down to the first shop of the run, a ware is bought, then the shopkeeper removes two cards:
// the prices, the gold and the deck list follow each step.
TEST_F(FloorInteractionsTest, AWareIsBoughtAndTwoCardsRemovedAtRisingPrices) {
    auto deck = Cards({{"Demon", 8}, {"Radiant Light", 6}});
    StartRun({{"class", "Sorcerer"}, {"seed", 4}, {"deck", deck}, {"gold", 400}});
    EXPECT_EQ(Gold(), 400);
    EXPECT_EQ(DeckList(), deck) << "the deck the run was started with";

    const auto seenWare = [](const FloorView& view, const Json& floor) -> std::optional<Cell> {
        if (floor["index"] != 2) {
            return view.Find('>');
        }
        for (const auto& ware : floor["wares"]) {
            const Cell cell{ware["cell"]["x"], ware["cell"]["y"]};
            if (view.Explored(cell)) {
                return cell;
            }
        }
        return std::nullopt;
    };
    const Json shop =
        bot.PlayUntil([](const Json& s) { return DialogOpen(s, "BuyDialog"); }, seenWare);
    ASSERT_EQ(shop["floor"]["index"], 2) << "the shop floor was reached";
    const FloorView floor(shop["floor"]);
    const Cell wareCell = floor.Hero();
    ASSERT_EQ(floor.At(wareCell), '*') << "the hero stands on the ware";
    std::string ware;
    for (const auto& w : shop["floor"]["wares"]) {
        if (Cell{w["cell"]["x"], w["cell"]["y"]} == wareCell) {
            ware = w["card"];
        }
    }
    const Json offer = FloorBot::Dialog(shop["floor"], "BuyDialog");
    ASSERT_TRUE(Shows(offer, ware)) << offer.dump();
    const int price = Price(offer);
    const int goldAtWare = NumberAfter(offer, "Current gold: ");
    ASSERT_GT(price, 0) << offer.dump();
    ASSERT_TRUE(FloorBot::ButtonShown(offer, "BuyButton"));
    Press("BuyButton");
    EXPECT_TRUE(OpenDialog("BuyDialog").is_null());
    const Json afterBuy = bot.State()["floor"];
    EXPECT_EQ(FloorView(afterBuy).At(wareCell), '.') << "the ware is gone from the shop";
    for (const auto& w : afterBuy["wares"]) {
        EXPECT_NE((Cell{w["cell"]["x"], w["cell"]["y"]}), wareCell);
    }
    EXPECT_EQ(Gold(), goldAtWare - price);
    deck.push_back(ware);
    EXPECT_EQ(DeckList(), deck) << "the bought card ends the deck";

    // First removal: 50 gold for the second card.
    Json removal = WalkToShopkeeper();
    ASSERT_FALSE(removal.is_null()) << "the shopkeeper was reached";
    EXPECT_EQ(Price(removal), 50) << removal.dump();
    int goldAtShopkeeper = NumberAfter(removal, "Current gold: ");
    PickInChooser(1);
    ASSERT_TRUE(FloorBot::ButtonShown(OpenDialog("RemoveDialog"), "RemoveCardButton"));
    Press("RemoveCardButton");
    EXPECT_TRUE(FloorBot::ButtonShown(OpenDialog("RemoveDialog"), "ConfirmRemoveButton"));
    Press("ConfirmRemoveButton");
    EXPECT_TRUE(OpenDialog("RemoveDialog").is_null());
    EXPECT_EQ(Gold(), goldAtShopkeeper - 50);
    deck.erase(deck.begin() + 1);
    EXPECT_EQ(DeckList(), deck);

    // Second removal: 60 gold for the bought card, at the foot of the list.
    removal = WalkToShopkeeper();
    ASSERT_FALSE(removal.is_null());
    EXPECT_EQ(Price(removal), 60) << removal.dump();
    goldAtShopkeeper = NumberAfter(removal, "Current gold: ");
    PickInChooser(deck.size() - 1);
    ASSERT_TRUE(FloorBot::ButtonShown(OpenDialog("RemoveDialog"), "RemoveCardButton"));
    Press("RemoveCardButton");
    Press("ConfirmRemoveButton");
    EXPECT_EQ(Gold(), goldAtShopkeeper - 60);
    deck.pop_back();
    EXPECT_EQ(DeckList(), deck);

    // The next removal is offered at 70; declining it charges nothing.
    removal = WalkToShopkeeper();
    EXPECT_EQ(Price(removal), 70) << removal.dump();
    goldAtShopkeeper = NumberAfter(removal, "Current gold: ");
    Press("NoButton");
    EXPECT_EQ(Gold(), goldAtShopkeeper);
    EXPECT_EQ(DeckList(), deck);
}

// Where each battle's first turn began: its energy and the hero's level then.
struct BattleStart {
    int floor = 0;
    int energy = 0;
    std::string level;
};

// Notes the start of every battle the states pass through.
class BattleWatch {
  public:
    void See(const Json& state) {
        const bool inBattle = FloorBot::InBattle(state);
        if (inBattle && !inBattle_) {
            noted_ = false;
        }
        inBattle_ = inBattle;
        if (inBattle && !noted_ && state["battle"]["playersTurn"].get<bool>()) {
            noted_ = true;
            starts.push_back(
                {state["floor"]["index"], state["battle"]["energy"], state["floor"]["levelText"]});
        }
    }
    std::vector<BattleStart> starts;

  private:
    bool inBattle_ = false;
    bool noted_ = false;
};

// The altar of the second floor gives two more energy: the next battle begins with it.
// The status plates and icons the floor keeps on screen, as boxes drawn there.
std::vector<std::pair<std::string, engine::Rect>> Covers(const Json& state) {
    std::vector<std::pair<std::string, engine::Rect>> boxes;
    for (const auto& e : state["entities"]) {
        const std::string name = e["name"];
        if (name == "SettingsIcon" || name == "PlayerIcon" || name == "HealthBar" ||
            name == "FloorCounter") {
            boxes.push_back({name,
                             {{e["x"].get<float>(), e["y"].get<float>()},
                              {e["width"].get<float>(), e["height"].get<float>()}}});
        }
    }
    return boxes;
}

// Wherever the hero stands around the shop, the camera comes to rest with no ware beneath the
// plates and icons of the screen.
TEST_F(FloorInteractionsTest, TheShopsWaresComeToRestClearOfTheScreensIcons) {
    StartRun({{"class", "Sorcerer"},
              {"seed", 4},
              {"deck", Cards({{"Demon", 8}, {"Radiant Light", 6}})},
              {"gold", 400}});
    const auto onShopFloor = [](const Json& s) {
        return s["floor"].is_object() && s["floor"]["index"] == 2 && !s["floor"]["wares"].empty() &&
               FloorView(s["floor"])
                   .Explored(
                       {s["floor"]["wares"][0]["cell"]["x"], s["floor"]["wares"][0]["cell"]["y"]});
    };
    Json state = bot.PlayUntil(onShopFloor, FloorBot::Downstairs);
    ASSERT_TRUE(onShopFloor(state)) << "the shop floor was reached";

    // Floor cells near the wares, where the hero can stand without buying.
    std::vector<Cell> stands;
    const FloorView view(state["floor"]);
    for (const auto& ware : state["floor"]["wares"]) {
        const Cell w{ware["cell"]["x"], ware["cell"]["y"]};
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx) {
                const Cell c{w.x + dx, w.y + dy};
                if (view.At(c) == '.' && view.Explored(c) &&
                    std::find(stands.begin(), stands.end(), c) == stands.end()) {
                    stands.push_back(c);
                }
            }
        }
    }
    ASSERT_GE(stands.size(), 10U);

    int checked = 0;
    for (const Cell stand : stands) {
        state = bot.PlayUntil(
            [stand](const Json& s) {
                return s["floor"].is_object() && FloorView(s["floor"]).Hero() == stand &&
                       s["floor"]["dialogs"].empty() && !s["floor"]["walking"].get<bool>();
            },
            [stand](const FloorView&, const Json&) { return std::optional<Cell>(stand); }, 200);
        if (FloorView(state["floor"]).Hero() != stand) {
            continue;
        }
        // Long enough for the camera to drift back from wherever it was.
        bot.Advance(12);
        state = bot.State();
        const Json& camera = state["floor"]["camera"];
        const double scale = 960 / (2 * camera["size"].get<double>());
        ++checked;
        // The hero stays in view with every neighbouring cell whole on screen, to be tapped.
        const double heroX = 270 + (stand.x + 0.5 - camera["x"].get<double>()) * scale;
        const double heroY = 480 - (stand.y + 0.5 - camera["y"].get<double>()) * scale;
        EXPECT_TRUE(heroX - 1.5 * scale >= 0 && heroX + 1.5 * scale <= 540 &&
                    heroY - 1.5 * scale >= 0 && heroY + 1.5 * scale <= 960)
            << "the hero at " << stand.x << ", " << stand.y << " is drawn at " << heroX << ", "
            << heroY;
        for (const auto& ware : state["floor"]["wares"]) {
            const double x =
                270 + (ware["cell"]["x"].get<double>() + 0.5 - camera["x"].get<double>()) * scale;
            const double y =
                480 - (ware["cell"]["y"].get<double>() + 0.5 - camera["y"].get<double>()) * scale;
            for (const auto& [name, box] : Covers(state)) {
                EXPECT_FALSE(std::abs(x - box.centre.x) < (scale + box.size.x) / 2 &&
                             std::abs(y - box.centre.y) < (scale + box.size.y) / 2)
                    << ware["card"] << " lies under " << name << " with the hero at " << stand.x
                    << ", " << stand.y;
            }
        }
    }
    EXPECT_GE(checked, 10) << "the hero stood around the shop";
}

TEST_F(FloorInteractionsTest, AnAltarWorshippedBeforeABattleRaisesTheEnergyItStartsWith) {
    StartRun({{"seed", 19}, {"deck", Cards({{"Demon", 8}, {"Radiant Light", 6}})}});
    BattleWatch battles;
    const auto toAltar = [](const FloorView& view, const Json& floor) -> std::optional<Cell> {
        if (floor["index"] == 0) {
            return view.Find('>');
        }
        return view.Find('_');
    };
    const Json atAltar = bot.PlayUntil(
        [&battles](const Json& s) {
            battles.See(s);
            return DialogOpen(s, "AltarDialog");
        },
        toAltar);
    const Json offer = FloorBot::Dialog(atAltar["floor"], "AltarDialog");
    ASSERT_TRUE(Shows(offer, "Vast Library"))
        << "the second floor of seed 19 holds this altar; " << offer.dump();
    EXPECT_TRUE(Shows(offer, "Worship at this altar?"));
    ASSERT_FALSE(battles.starts.empty()) << "a battle was fought before the altar";
    const BattleStart before = battles.starts.back();
    Press("WorshipButton");
    EXPECT_TRUE(OpenDialog("AltarDialog").is_null());
    EXPECT_TRUE(Shows(StatsPage(), "Altars: Vast Library"));

    const std::size_t fought = battles.starts.size();
    bot.PlayUntil(
        [&](const Json& s) {
            battles.See(s);
            return battles.starts.size() > fought;
        },
        NearestMonster);
    ASSERT_GT(battles.starts.size(), fought) << "a battle began after the worship";
    const BattleStart after = battles.starts.back();
    ASSERT_EQ(after.level, before.level) << "no level-up changed the energy in between";
    EXPECT_EQ(after.energy, before.energy + 2);

    // Walking back to the altar finds it used up.
    const Json again =
        bot.PlayUntil([](const Json& s) { return DialogOpen(s, "AltarDialog"); },
                      [](const FloorView& view, const Json&) { return view.Find('_'); });
    const Json usedUp = FloorBot::Dialog(again["floor"], "AltarDialog");
    EXPECT_TRUE(Shows(usedUp, "This altar is used up.")) << usedUp.dump();
    EXPECT_TRUE(FloorBot::ButtonShown(usedUp, "OkButton"));
    EXPECT_FALSE(FloorBot::ButtonShown(usedUp, "WorshipButton"));
}

// Ten cards in the first turn earn one class, ending that turn with ten energy another: back on
// the floor the later one is announced first.
TEST_F(FloorInteractionsTest, TwoUnlocksOfOneBattleAreAnnouncedNewestFirst) {
    // Free cards that hurt no one, two that raise the energy, and two blows to win with later.
    StartRun({{"seed", 7},
              {"deck", Cards({{"Sacrifice", 2}, {"Polish Armor", 10}, {"Fury Strike", 2}})}});
    Json state = bot.PlayUntil(
        [](const Json& s) {
            return FloorBot::InBattle(s) && s["battle"]["playersTurn"].get<bool>();
        },
        NearestMonster);
    ASSERT_TRUE(FloorBot::InBattle(state)) << "a monster was met";
    int played = 0;
    int sacrifices = 0;
    while (played < 10 || sacrifices < 2) {
        const Json battle = bot.State()["battle"];
        ASSERT_EQ(battle["turn"], 1) << "all in the first turn";
        std::optional<int> slot;
        for (const char* wanted : {"Sacrifice", "Polish Armor"}) {
            for (int i = 0; i < 4 && !slot; ++i) {
                if (battle["hand"][i].is_object() && battle["hand"][i]["name"] == wanted) {
                    slot = i;
                }
            }
        }
        ASSERT_TRUE(slot.has_value()) << "a harmless card is in hand: " << battle["hand"].dump();
        const bool sacrifice = battle["hand"][*slot]["name"] == "Sacrifice";
        ASSERT_TRUE(bot.PlayCard(*slot, battle["creatures"][0]["slot"]));
        ++played;
        sacrifices += sacrifice ? 1 : 0;
    }
    ASSERT_GE(bot.State()["battle"]["energy"], 10);
    bot.Tap("Clock");
    bot.Advance(0.5);
    state = bot.PlayUntil([](const Json& s) { return !FloorBot::InBattle(s); }, nullptr);
    ASSERT_EQ(state["scene"], "Floor");

    std::vector<std::string> announced;
    for (int frame = 0; frame < 60; ++frame) {
        const Json floor = bot.State()["floor"];
        const Json unlock = FloorBot::Dialog(floor, "UnlockClassDialog");
        if (unlock.is_object()) {
            ASSERT_EQ(unlock["texts"].size(), 2u) << unlock.dump();
            announced.push_back(unlock["texts"][1]);
            Press("OkButton");
        } else if (!bot.AnswerDialog(floor)) {
            bot.Advance(0.2);
        }
    }
    EXPECT_EQ(announced, (std::vector<std::string>{"THE NOMAD", "THE HOODLUM"}));
}

}  // namespace
