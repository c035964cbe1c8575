/*
 * Starts runs on the floor scene, turns the mouse wheel and describes the floor for the state
 * answer. The run command gathers its checked arguments in a RunStart, passes that to StartRun and
 * answers with the same floor section that later state answers carry. The section is rebuilt from
 * the live scene on each call: the map and the monsters come from the LevelStateManager, the texts
 * and loading panel from the FloorScreen, and the menus from the scene's dialogs. Nothing is
 * cached here between calls, so an answer holds only for the moment it was made.
 */
#include "platform/headless/FloorCommands.h"

#include <algorithm>
#include <limits>

#include "dungeon/FloorText.h"
#include "engine/Engine.h"
#include "explore/CameraController.h"
#include "explore/LevelStateManager.h"
#include "explore/LightingManager.h"
#include "floor/FloorMenu.h"
#include "floor/FloorScene.h"
#include "floor/PlayerCharacterController.h"
#include "interact/dialogs/FloorDialogs.h"
#include "platform/headless/ArgumentChecks.h"
#include "platform/headless/RunArguments.h"
#include "platform/headless/RunStart.h"
#include "run/FloorScreen.h"
#include "run/GameManager.h"

namespace vf {

namespace {

using Json = Driver::Json;

// Gold a tester may start a run with: far more than a whole run gathers.
constexpr std::int64_t MostStartingGold = 1000000;

Json CellJson(GridPos cell) {
    return Json{{"x", cell.x}, {"y", cell.y}};
}

const char* StateName(MonsterState state) {
    switch (state) {
        case MonsterState::Sleeping:
            return "Sleeping";
        case MonsterState::Aggroed:
            return "Aggroed";
        case MonsterState::Leashed:
            return "Leashed";
    }
    // Reached only by a value outside the three named states, which is then reported as Sleeping.
    // A new state needs its own case above, or it would be reported under this name.
    return "Sleeping";
}

// One character per stored cell, top row first, x from the left edge.
template <class CharOf>
Json Rows(CharOf&& charOf) {
    Json rows = Json::array();
    const int bound = LevelStateManager::MaxBound;
    // Cells run from -bound to bound - 1 both ways, giving 2 * bound rows of as many characters.
    // Cell (x, y) is character x + bound of row bound - 1 - y: with a bound of 2, cell (0, 0) is
    // character 2 of row 1. A reader of "map", "explored" or "dimmed" has to use the same
    // conversion.
    for (int y = bound - 1; y >= -bound; --y) {
        std::string row;
        for (int x = -bound; x < bound; ++x) {
            row += charOf(GridPos{x, y});
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Monsters belong together when they point to the same EncounterSet object, whatever it contains.
// Walking members of sets A, B and A gives groups 0, 1 and 0. The numbers are made anew for each
// answer, so they may shift once a group is gone and should not be kept as identities.
Json Encounters(LevelStateManager& level) {
    // Groups numbered in the order their first member is walked.
    std::vector<const EncounterSet*> groups;
    Json out = Json::array();
    level.Encounters().ForEach([&](GridPos cell, const std::shared_ptr<Encounter>& monster) {
        const EncounterSet* group = monster->encounterSet.get();
        auto at = std::find(groups.begin(), groups.end(), group);
        if (at == groups.end()) {
            groups.push_back(group);
            // The iterator has to be taken again, because push_back may move the vector's storage
            // and std::find had returned the old end.
            at = groups.end() - 1;
        }
        out.push_back({{"cell", CellJson(cell)},
                       {"name", monster->EnemyName},
                       {"state", StateName(monster->State)},
                       {"origin", CellJson(monster->OrigLocation)},
                       {"turnsStandingStill", monster->TurnsStandingStill},
                       {"level", monster->level},
                       {"group", at - groups.begin()}});
    });
    return out;
}

// Gives null unless the current scene is a FloorScene and a run is in progress, so the "floor" key
// stays in the state answer during battles and menus. Parts that may be absent, such as the
// crosshair and the altar, are null in the same way.
Json FloorSection(engine::Engine& engine) {
    auto* floor = dynamic_cast<FloorScene*>(engine.CurrentScene());
    GameManager* manager = GameManager::Instance();
    if (floor == nullptr || manager == nullptr || !manager->CurrentGameState) {
        return nullptr;
    }
    LevelStateManager& level = floor->Level();
    const auto& run = *manager->CurrentGameState;
    Json state;
    state["index"] = run.CurrentFloor;
    state["floorCount"] = run.Floors.size();
    state["seed"] = level.seed;
    const FloorGrid& grid = level.Grid();
    // The rules' types as the floor printer draws them.
    state["map"] =
        Rows([&grid](GridPos c) { return FloorText::Symbol(static_cast<int>(grid.Type(c))); });
    state["hero"] = CellJson(level.heroCell);
    state["crosshair"] = level.Crosshair() ? CellJson(*level.Crosshair()) : Json(nullptr);
    state["encounters"] = Encounters(level);
    Json awoken = Json::array();
    for (const GridPos cell : level.AwokenCells()) {
        awoken.push_back(CellJson(cell));
    }
    state["awoken"] = std::move(awoken);
    Json doors = Json::array();
    level.Doors().ForEach([&](GridPos cell, const Door& door) {
        doors.push_back({{"cell", CellJson(cell)}, {"open", door.open}, {"locked", door.locked}});
    });
    state["doors"] = std::move(doors);
    Json treasures = Json::array();
    level.Treasures().ForEach([&](GridPos cell, const Treasure& treasure) {
        treasures.push_back({{"cell", CellJson(cell)}, {"open", treasure.open}});
    });
    state["treasures"] = std::move(treasures);
    Json wares = Json::array();
    level.Buyables().ForEach([&](GridPos cell, const std::string& card) {
        wares.push_back({{"cell", CellJson(cell)}, {"card", card}});
    });
    state["wares"] = std::move(wares);
    Json signs = Json::array();
    level.Signs().ForEach([&](GridPos cell, const std::string& text) {
        signs.push_back({{"cell", CellJson(cell)}, {"text", text}});
    });
    state["signs"] = std::move(signs);
    state["altar"] = level.altar() ? Json{{"name", level.altar()->altarName},
                                          {"cell", CellJson({level.altar()->x, level.altar()->y})}}
                                   : Json(nullptr);
    // The two grids read in opposite senses: '1' in "explored" means the fog has gone, while '1'
    // in "dimmed" means the cell is dimmed.
    state["explored"] = Rows([&grid](GridPos c) { return grid.HasFog(c) ? '0' : '1'; });
    state["dimmed"] = Rows([&grid](GridPos c) { return grid.IsDimmed(c) ? '1' : '0'; });

    FloorScreen& screen = floor->Screen();
    state["floorText"] = screen.floorText.text;
    state["levelText"] = screen.levelText.text;
    // The floor is ready to play once the hero stands on it lit and the panel has gone.
    state["heroPlaced"] = floor->Hero().Hero() != nullptr;
    state["lit"] = floor->Lighting().Lit();
    // The opacity is given beside the visible flag so that a caller can follow a panel that is
    // still shown but partly faded.
    state["loading"] = {{"shown", screen.loadingScreen.visible},
                        {"text", screen.loadingText.text},
                        {"opacity", screen.loadingScreen.opacity}};
    const auto& camera = floor->MainCamera();
    state["camera"] = {
        {"x", camera.position.x}, {"y", camera.position.y}, {"size", camera.halfHeight}};
    PlayerCharacterController& hero = floor->Hero();
    state["walking"] = hero.characterMoving;
    state["battleMode"] = hero.battleMode;
    state["isMenuShowing"] = hero.isMenuShowing;
    Json dialogs = Json::array();
    for (const DialogState& dialog : floor->Dialogs().Describe()) {
        Json buttons = Json::array();
        for (const DialogButton& button : dialog.buttons) {
            buttons.push_back(
                {{"name", button.name}, {"caption", button.caption}, {"shown", button.shown}});
        }
        dialogs.push_back(
            {{"dialog", dialog.dialog}, {"texts", dialog.texts}, {"buttons", std::move(buttons)}});
    }
    // The rating request is kept apart from the floor's dialogs but joins the same list, last, and
    // only while it is showing. A caller can thus look in one place for whatever waits for a tap.
    if (const FloorMenu* rating = floor->RatingRequest(); rating && rating->IsShowing()) {
        dialogs.push_back(rating->Describe());
    }
    state["dialogs"] = std::move(dialogs);
    // Null here means the scene has no settings menu. One that exists is described whether or not
    // it is open, as no check is made.
    state["settings"] = floor->SettingsMenu() ? floor->SettingsMenu()->Describe() : Json(nullptr);
    return state;
}

}  // namespace

// The handlers keep a reference to the session's engine, so the engine must outlive the driver's
// use of them.
void AddFloorCommands(Driver& driver) {
    engine::Engine& engine = driver.Session().GetEngine();
    driver.AddCommand(
        {"run", "{class?, avatar?, glory?, seed?, tutorial?, deck?: [card names], gold?}",
         "start a run on the floor scene as the menus would; for tests, deck and gold replace the "
         "starting ones",
         [&engine](const Json& args) {
             // Every argument is checked before anything of the run is changed.
             RunStart start;
             start.characterClass = ClassArgument(args);
             start.avatar = AvatarArgument(args);
             start.glory = GloryArgument(args);
             if (args.contains("deck")) {
                 start.deck = DeckArgument(args);
             }
             start.tutorial = BoolArgument(args, "tutorial", false);
             // Deck, gold and seed are set only when given, so leaving one out keeps what RunStart
             // holds by default. "gold": 0 is therefore a choice of its own, a run started with
             // nothing, and the fallback of 0 is never used.
             if (args.contains("gold")) {
                 start.gold =
                     static_cast<std::int32_t>(WholeArgument(args, "gold", 0, MostStartingGold, 0));
             }
             if (args.contains("seed")) {
                 // WholeArgument works in signed 64-bit numbers, so the highest seed accepted is
                 // 9223372036854775807. As negative seeds are refused, the cast to unsigned keeps
                 // the value unchanged.
                 start.seed = static_cast<std::uint64_t>(
                     WholeArgument(args, "seed", 0, std::numeric_limits<std::int64_t>::max(), 0));
             }
             if (!StartRun(engine, start)) {
                 throw DriverError("the floor scene is missing");
             }
             // The floor may still be loading at this point. "heroPlaced", "lit" and "loading" in
             // the answer tell whether the clock has to be advanced before playing.
             return Json{{"ok", true}, {"floor", FloorSection(engine)}};
         }});
    driver.AddCommand({"wheel", "{delta}", "turn the mouse wheel (above 0 zooms in)",
                       [&engine](const Json& args) {
                           engine::Scene* scene = engine.CurrentScene();
                           if (scene == nullptr) {
                               throw DriverError("no scene is loaded");
                           }
                           scene->Input().Wheel(
                               static_cast<float>(NumberArgument(args, "delta", -100, 100)));
                           // Runs the clock for one frame of a sixtieth of a second, so the size
                           // in the answer is read after the scene has had a frame to act on the
                           // wheel.
                           engine.Advance(1.0 / 60);
                           return Json{{"ok", true}, {"size", scene->MainCamera().halfHeight}};
                       }});
    driver.AddStateSection("floor", [&engine] { return FloorSection(engine); });
}

}  // namespace vf
