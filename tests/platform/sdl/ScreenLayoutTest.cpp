// Every menu screen, the battle and the floor's dialogs at the phone shapes from 16:9 to 21:9 and
// at both text sizes, checked against what was really drawn: a text stays inside its frame and the
// screen, no two texts overlap, every button lies on the screen and is large enough for a finger,
// and no text is too small to read on a phone 390 CSS pixels wide.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "combat/BattleArenaScene.h"
#include "content/Altars.h"
#include "content/EffectsLib.h"
#include "explore/LevelStateManager.h"
#include "floor/FloorScene.h"
#include "interact/dialogs/FloorDialogs.h"
#include "platform/headless/BattleCommands.h"
#include "platform/headless/Driver.h"
#include "platform/headless/FloorCommands.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlPictures.h"
#include "platform/sdl/SdlText.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/session/GameSession.h"
#include "progress/Achievements.h"
#include "protocol/DailyRun.h"
#include "support/FakeHttpClient.h"
#include "support/MenuLines.h"
#include "support/TestEngine.h"

namespace {

using Json = nlohmann::json;

// A phone 390 CSS pixels wide shows the 540-pixel-wide screen at this many CSS pixels per pixel.
constexpr float CssPerPixel = 390.0f / 540.0f;
// The smallest touch target and the smallest text, in logical pixels.
constexpr float SmallestTarget = 44 / CssPerPixel;
constexpr float SmallestText = 16 / CssPerPixel;
// Rounding and the font's line gap: overlaps and overhangs smaller than this are not faults.
constexpr float Slack = 3;

struct OffscreenVideo {
    OffscreenVideo() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
    }
};

using testing_support::TapLine;

struct Screenful {
    std::string name;
    std::vector<std::string> lines = {};
    // The score request the screen waits on fails, as it does with no server.
    bool failFetch = false;
    // Or it is answered with this body, and these lines follow.
    std::string answer = {};
    std::vector<std::string> afterAnswer = {};
    // Today's daily run was played already.
    bool dailySpent = false;
    // Opens a dialog of the floor the lines reached, as its chest, ware or altar would.
    std::function<void(vf::FloorScene&)> open = {};
    // Or changes the battle the lines reached, before the lines after the answer.
    std::function<void(vf::CardManager&)> battle = {};
};

// The floor dialogs, opened on the first floor of a seeded run: the chest and the ware on the
// floor's first chest, and the altar with the longest text of all.
std::vector<Screenful> FloorDialogScreens() {
    const std::vector<std::string> run = {R"({"cmd":"run","seed":3})"};
    const auto dialog = [&run](const char* name, std::function<void(vf::FloorScene&)> open) {
        Screenful screen{name, run};
        screen.open = std::move(open);
        return screen;
    };
    const auto firstChest = [](vf::FloorScene& floor) {
        return floor.Level().Treasures().Entries().front().first;
    };
    auto tapping = [&run](std::initializer_list<const char*> entities) {
        auto lines = run;
        for (const char* entity : entities) {
            lines.push_back(TapLine(entity));
        }
        return lines;
    };
    return {
        dialog("chest",
               [firstChest](vf::FloorScene& floor) {
                   floor.Dialogs().treasure.Show(firstChest(floor));
               }),
        dialog("shop",
               [firstChest](vf::FloorScene& floor) {
                   const auto cell = firstChest(floor);
                   floor.Level().Buyables().Set(cell, "Lucky Necklace");
                   floor.Dialogs().buy.Show(cell);
               }),
        dialog("altar",
               [](vf::FloorScene& floor) {
                   const auto& all = vf::Altars::Instance().ByName();
                   floor.Dialogs().altar.SetValues(
                       *std::max_element(all.begin(), all.end(), [](const auto& a, const auto& b) {
                           return a->altarDescription.size() < b->altarDescription.size();
                       }));
               }),
        dialog("card removal", [](vf::FloorScene& floor) { floor.Dialogs().remove.Show(75); }),
        dialog("stairs up", [](vf::FloorScene& floor) { floor.Dialogs().stairsUp.Show(2, [] {}); }),
        dialog("level up", [](vf::FloorScene& floor) { floor.Dialogs().levelUp.Show(true); }),
        dialog("class unlocked",
               [](vf::FloorScene& floor) {
                   // The class with the longest name.
                   vf::Achievements::Instance().DoUnlock(vf::CharacterClass::Soothsayer);
                   floor.Dialogs().unlockClass.Show();
               }),
        Screenful{"settings in a run", tapping({"SettingsIcon"})},
        Screenful{"stats", tapping({"PlayerIcon"})},
        Screenful{"deck", tapping({"PlayerIcon", "DeckButton"})},
    };
}

// Where a finger goes down, moves to or lifts, in screen pixels.
std::string PointerLine(const char* cmd, float x, float y) {
    return Json{{"cmd", cmd}, {"screenX", x}, {"screenY", y}}.dump();
}

// A table of the longest names and scores a row holds, verified and not, long enough to scroll.
std::string LongScoreTable() {
    Json rows = Json::array();
    const std::string info =
        "<PastRun><didWin>false</didWin><characterClass>4</characterClass><avatar>1</avatar>"
        "<level>9</level><floor>9</floor><gold>999</gold><encounters>30</encounters>"
        "<score>2147483</score><gloryLevel>3</gloryLevel><cards> - Strike</cards><altars>"
        "</altars><deathText>Fell on floor 9</deathText></PastRun>";
    for (int i = 0; i < 24; ++i) {
        rows.push_back({{"name", "Wwwwwwwwwwwwwwwwwwww" + std::to_string(i)},
                        {"score", 2147483 - i},
                        {"info", info},
                        {"verified", i % 2 == 0}});
    }
    return Json{{"scores", rows}}.dump();
}

std::vector<Screenful> Screens() {
    std::vector<Screenful> screens{{"title", {}}};
    for (auto& route : testing_support::MenuRoutes()) {
        screens.push_back({route.name, std::move(route.lines)});
    }
    auto toScore = testing_support::LinesToDeath();
    toScore.push_back(TapLine("ProceedButton"));
    const std::vector<Screenful> more = {
        {"high scores", {TapLine("RankingButton"), TapLine("HighScoresButton")}},
        {"high scores offline",
         {TapLine("RankingButton"), TapLine("HighScoresButton"), TapLine("AllClassesButton")},
         true},
        {"high scores of a class, scrolled",
         {TapLine("RankingButton"), TapLine("HighScoresButton"), TapLine("SoothsayerButton")},
         false,
         LongScoreTable(),
         {PointerLine("press", 270, 600), PointerLine("move", 270, 450),
          PointerLine("move", 270, 300), PointerLine("release", 270, 300)}},
        {"daily table",
         {TapLine("RankingButton"), TapLine("HighScoresButton"), TapLine("DailyTableButton")},
         false,
         LongScoreTable()},
        {"daily table, none yet",
         {TapLine("RankingButton"), TapLine("HighScoresButton"), TapLine("DailyTableButton")},
         false,
         R"({"scores":[]})"},
        {"play, the daily run played", {TapLine("PlayButton")}, false, "", {}, true},
        {"play, the daily run refused",
         {TapLine("PlayButton"), TapLine("DailyButton")},
         false,
         "",
         {},
         true},
        {"enter score", toScore},
        // The run lost above is in the history now.
        {"history with a run", {TapLine("RankingButton"), TapLine("HistoryButton")}},
        {"tutorial floor", {TapLine("PlayButton"), TapLine("TutorialButton")}},
        {"floor settings",
         {TapLine("PlayButton"), TapLine("TutorialButton"), TapLine("SettingsIcon")}},
    };
    // The tutorial's longest sign.
    Screenful sign{"sign", {TapLine("PlayButton"), TapLine("TutorialButton")}};
    sign.open = [](vf::FloorScene& floor) {
        std::string longest;
        floor.Level().Signs().ForEach([&longest](vf::GridPos, const std::string& text) {
            longest = text.size() > longest.size() ? text : longest;
        });
        EXPECT_FALSE(longest.empty()) << "the tutorial has signs";
        floor.Dialogs().sign.Show(longest);
    };
    screens.insert(screens.end(), more.begin(), more.end());
    screens.push_back(std::move(sign));
    // Five foes, a hand of cards with long names, effects with numbers on the creatures after a
    // round (any two of these cards can be paid for together), and both panels opened by a tap.
    const std::string fight =
        R"({"cmd":"battle","floor":2,"deck":["Poison Dagger","Lucky Necklace","Focus Strength",)"
        R"("Poison Dagger","Lucky Necklace","Poison Dagger"],"foes":[)"
        R"({"name":"Kobold","level":2},{"name":"Gnoll Warrior","level":2},)"
        R"({"name":"Tumblefen Fighter","level":2},{"name":"Kobold Archer","level":2},)"
        R"({"name":"Blink Dog","level":2}]})";
    const std::vector<std::string> round = {
        fight,
        R"({"cmd":"drag","from":{"entity":"HandCard0"},"to":{"entity":"Creature0"}})",
        R"({"cmd":"drag","from":{"entity":"HandCard1"},"to":{"entity":"Creature2"}})",
        TapLine("Clock"),
        R"({"cmd":"advance","seconds":12})",
    };
    auto withTap = [&round](const char* entity) {
        auto lines = round;
        lines.push_back(TapLine(entity));
        return lines;
    };
    screens.push_back({"battle", {fight}});
    screens.push_back({"battle after a round", round});
    screens.push_back({"battle creature panel", withTap("Creature2")});
    screens.push_back({"battle card detail", withTap("HandCard0")});
    // A creature under six effects has the longest panel text a battle shows.
    Screenful burdened{"battle creature panel, many effects", round};
    burdened.battle = [](vf::CardManager& battle) {
        for (auto* creature : battle.Creatures()) {
            for (const char* effect : {"Poison", "Burning", "Weak", "Strength", "Block", "Dodge"}) {
                creature->AddEffect(vf::EffectsLib::EffectByName(effect, 3));
            }
        }
    };
    burdened.afterAnswer = {TapLine("Creature2")};
    screens.push_back(std::move(burdened));
    for (auto& dialog : FloorDialogScreens()) {
        screens.push_back(std::move(dialog));
    }
    return screens;
}

// What a finger taps: the menus' buttons and the battle's clock, panel button, cards and foes.
bool IsTouchTarget(const engine::Entity& entity) {
    if (!entity.hitTestable) {
        return false;
    }
    const std::string& name = entity.Name();
    const auto startsWith = [&name](const char* prefix) { return name.rfind(prefix, 0) == 0; };
    return entity.picture == "UI/Button" || name == "Clock" || name == "InfoPanelCloseButton" ||
           startsWith("HandCard") ||
           (startsWith("Creature") && name.size() == 9 && std::isdigit(name.back()) != 0);
}

bool Within(const engine::Rect& inner, const engine::Rect& outer, float slack) {
    return std::abs(inner.centre.x - outer.centre.x) + inner.size.x / 2 <=
               outer.size.x / 2 + slack &&
           std::abs(inner.centre.y - outer.centre.y) + inner.size.y / 2 <= outer.size.y / 2 + slack;
}

// The overlap of two boxes, as a box (empty when they do not meet).
engine::Rect Overlap(const engine::Rect& a, const engine::Rect& b) {
    const float left = std::max(a.centre.x - a.size.x / 2, b.centre.x - b.size.x / 2);
    const float right = std::min(a.centre.x + a.size.x / 2, b.centre.x + b.size.x / 2);
    const float top = std::max(a.centre.y - a.size.y / 2, b.centre.y - b.size.y / 2);
    const float bottom = std::min(a.centre.y + a.size.y / 2, b.centre.y + b.size.y / 2);
    if (right <= left || bottom <= top) {
        return {};
    }
    return {{(left + right) / 2, (top + bottom) / 2}, {right - left, bottom - top}};
}

// Whether the entity is a child, grandchild... of the other.
bool IsInside(const engine::Entity& entity, const engine::Entity* other) {
    for (const engine::Entity* e = entity.Parent(); e != nullptr; e = e->Parent()) {
        if (e == other) {
            return true;
        }
    }
    return false;
}

std::string Describe(const vf::DrawnEntity& drawn) {
    return drawn.entity->Name() + " \"" + drawn.entity->text.substr(0, 40) + "\"";
}

// One game at one screen height and text size, drawn into a hidden window of that size.
class LaidOutGame {
  public:
    LaidOutGame(int height, bool largeText)
        : session_([this, height] {
              vf::SessionOptions options;
              options.seed = 5;
              options.dataDirectory = data_.Path();
              options.printFrom = engine::LogLevel::Exception;
              options.screen.height = height;
              auto http = std::make_unique<testing_support::FakeHttpClient>();
              http_ = http.get();
              options.http = std::move(http);
              return options;
          }()),
          driver_(session_),
          window_(session_.GetEngine().GetScreen(), true),
          pictures_(window_.Renderer(), session_.GetEngine().Assets(),
                    session_.GetEngine().GetLog()),
          text_(window_.Renderer(), pictures_, session_.GetEngine().GetLog()),
          drawer_(window_.Renderer(), pictures_, text_),
          largeText_(largeText) {
        vf::AddBattleCommands(driver_);
        vf::AddFloorCommands(driver_);
        text_.FollowScale([this] { return session_.GetEngine().TextScale(); });
    }

    // Goes from a fresh main menu to the screen and draws it.
    std::vector<vf::DrawnEntity> Show(const Screenful& screen) {
        auto& engine = session_.GetEngine();
        engine.Preferences().SetInt(
            "dailyDate", screen.dailySpent
                             ? vf::protocol::DailyDateNumber(
                                   vf::protocol::DailyDateAt(engine.Time().NowMillis() / 1000))
                             : 0);
        engine.Scenes().Load("NewMenu");
        engine.Advance(0.6);
        if (largeText_ != (engine.TextScale() > 1)) {
            Run(TapLine("TextSizeButton"));
        }
        for (const auto& line : screen.lines) {
            Run(line);
        }
        if (screen.open) {
            auto* floor = dynamic_cast<vf::FloorScene*>(engine.CurrentScene());
            EXPECT_NE(floor, nullptr) << screen.name << " is a floor dialog";
            if (floor) {
                screen.open(*floor);
                engine.Advance(0.6);
            }
        }
        if (screen.battle) {
            auto* arena = dynamic_cast<vf::BattleArenaScene*>(engine.CurrentScene());
            EXPECT_NE(arena, nullptr) << screen.name << " is a battle";
            if (arena) {
                screen.battle(arena->Battle());
            }
        }
        if (screen.failFetch && !http_->sent.empty()) {
            http_->Fail(http_->sent.size() - 1, "Could not connect to server");
            engine.Advance(0.2);
        }
        if (!screen.answer.empty() && !http_->sent.empty()) {
            http_->Answer(http_->sent.size() - 1, 200, screen.answer);
            engine.Advance(0.2);
        }
        for (const auto& line : screen.afterAnswer) {
            Run(line);
        }
        std::vector<vf::DrawnEntity> drawn;
        drawer_.Record(&drawn);
        drawer_.Draw(*engine.CurrentScene(), window_.CurrentLetterbox());
        drawer_.Record(nullptr);
        return drawn;
    }

    const engine::Screen& GetScreen() { return session_.GetEngine().GetScreen(); }
    float Scale() const { return window_.CurrentLetterbox().scale; }

  private:
    void Run(const std::string& line) {
        const auto answer = Json::parse(driver_.Handle(line));
        // The clock is tapped until the hopeless battle is over, after which it is gone.
        EXPECT_TRUE(!answer.contains("error") || line == TapLine("Clock"))
            << line << ": " << answer.dump();
        // A card dragged onto a foe is played at every screen shape.
        EXPECT_TRUE(!answer.contains("played") || answer["played"] == true)
            << line << ": " << answer.dump();
        session_.GetEngine().Advance(0.6);
    }

    OffscreenVideo video_;
    vf::SdlLibraries libraries_;
    testing_support::TempDir data_;
    testing_support::FakeHttpClient* http_ = nullptr;
    vf::GameSession session_;
    vf::Driver driver_;
    vf::SdlWindow window_;
    vf::SdlPictures pictures_;
    vf::SdlText text_;
    vf::SceneDrawer drawer_;
    bool largeText_;
};

// What a player would see as broken on one drawn screen, one line each.
std::vector<std::string> Faults(const std::vector<vf::DrawnEntity>& drawn,
                                const engine::Screen& screen, float scale) {
    std::vector<std::string> faults;
    const engine::Rect whole{
        {static_cast<float>(screen.width) * scale / 2,
         static_cast<float>(screen.height) * scale / 2},
        {static_cast<float>(screen.width) * scale, static_cast<float>(screen.height) * scale}};
    const auto indexOf = [&](const engine::Entity* entity) -> int {
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i].entity == entity) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    // A text's frame: its own backing (a drawn child as large as itself, such as a bar's back),
    // else the nearest drawn box among itself and its parents, else the screen.
    const auto frameOf = [&](const vf::DrawnEntity& item) {
        for (const auto& other : drawn) {
            if (other.entity->Parent() == item.entity && other.framed &&
                Within(item.box, other.box, Slack) && Within(other.box, item.box, Slack)) {
                return other.box;
            }
        }
        for (const engine::Entity* e = item.entity; e != nullptr; e = e->Parent()) {
            const int i = indexOf(e);
            if (i >= 0 && drawn[static_cast<std::size_t>(i)].framed) {
                return drawn[static_cast<std::size_t>(i)].box;
            }
        }
        return whole;
    };
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const auto& item = drawn[i];
        const bool target = IsTouchTarget(*item.entity);
        if (target) {
            if (!Within(item.box, whole, Slack)) {
                faults.push_back(Describe(item) + " lies outside the screen");
            }
            if (std::min(item.box.size.x, item.box.size.y) < SmallestTarget * scale - Slack) {
                faults.push_back(Describe(item) + " is a touch target of " +
                                 std::to_string(item.box.size.y / scale) + " pixels");
            }
        }
        if (item.text.pixelSize == 0) {
            continue;
        }
        if (static_cast<float>(item.text.pixelSize) < SmallestText * scale - 0.5f) {
            faults.push_back(Describe(item) + " is set in " +
                             std::to_string(static_cast<float>(item.text.pixelSize) / scale) +
                             " pixel glyphs");
        }
        // Drawn before a solid plate it sits on: the plate hides it.
        for (std::size_t k = i + 1; k < drawn.size(); ++k) {
            if (drawn[k].opaque && IsInside(*item.entity, drawn[k].entity)) {
                faults.push_back(Describe(item) + " is hidden under " + Describe(drawn[k]));
            }
        }
        if (!Within(item.text.area, whole, Slack)) {
            faults.push_back(Describe(item) + " runs off the screen");
        } else if (!Within(item.text.area, frameOf(item), Slack)) {
            faults.push_back(Describe(item) + " leaves its frame");
        }
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            if (drawn[j].text.pixelSize == 0) {
                continue;
            }
            const engine::Rect both = Overlap(item.text.area, drawn[j].text.area);
            if (both.size.x <= Slack || both.size.y <= Slack) {
                continue;
            }
            // Hidden by a solid box drawn between them (a popup over a menu) is no overlap.
            bool hidden = false;
            for (std::size_t k = i + 1; k <= j && !hidden; ++k) {
                hidden = drawn[k].opaque && Within(both, drawn[k].box, 0);
            }
            if (!hidden) {
                faults.push_back(Describe(item) + " overlaps " + Describe(drawn[j]));
            }
        }
    }
    return faults;
}

class ScreenLayoutTest : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(ScreenLayoutTest, EveryScreenKeepsItsTextsAndButtonsInPlace) {
    const auto [height, largeText] = GetParam();
    LaidOutGame game(height, largeText);
    for (const auto& screen : Screens()) {
        const auto drawn = game.Show(screen);
        ASSERT_FALSE(drawn.empty()) << screen.name;
        for (const auto& fault : Faults(drawn, game.GetScreen(), game.Scale())) {
            ADD_FAILURE() << screen.name << ": " << fault;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, ScreenLayoutTest,
                         ::testing::Combine(::testing::Values(960, 1170, 1260), ::testing::Bool()),
                         [](const auto& info) {
                             return "Height" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "LargeText" : "NormalText");
                         });

}  // namespace
