/*
 * Turns lines of JSON into touches, clock steps and reports on a running game. Handle parses a
 * line, finds the command by name in a table and runs it, turning a DriverError or a JSON error
 * into an "error" answer. The constructor fills the table with the basic commands; other code adds
 * to it, wraps entries or registers sections for the state answer. Commands that touch the screen
 * first resolve their target with PointOf, which throws before any finger goes down. Gestures and
 * waiting are separate: press, move and release leave the clock alone, and advance runs it.
 */
#include "platform/headless/Driver.h"

#include <istream>
#include <ostream>

#include "platform/headless/ArgumentChecks.h"
#include "platform/headless/Finger.h"

namespace vf {

namespace {

using Json = Driver::Json;

// Points, on the screen or in the world, lie within this distance of the origin; far beyond any
// floor, and well inside what a float holds exactly enough to hit an entity.
constexpr double PointLimit = 100000;
// Floor cells a point may name, well beyond any floor.
constexpr std::int64_t CellLimit = 1000;
// A pinch zooms by at most this factor either way.
constexpr double PinchLimit = 100;
// The longest single advance of the clock: an hour.
constexpr double LongestAdvance = 3600;

// Throws when the key is missing, so a point given with only one of its two coordinates is
// refused.
float Coordinate(const Json& args, const char* key) {
    return static_cast<float>(NumberArgument(args, key, -PointLimit, PointLimit));
}

Json Point(engine::Vec2 p) {
    return {{"x", p.x}, {"y", p.y}};
}

// Walks the tree depth first and writes a parent before its children into one flat list. A hidden
// entity is skipped with its whole subtree, so a shown child of a hidden parent is not listed.
// Positions are in the space named by the entry: those under the world root are not converted to
// screen points.
void CollectEntities(const engine::Entity& parent, const char* space, Json& out) {
    for (const auto& child : parent.Children()) {
        if (!child->Shown()) {
            continue;
        }
        Json entry = {{"name", child->Name()}, {"space", space}};
        const auto where = child->WorldPosition();
        entry["x"] = where.x;
        entry["y"] = where.y;
        entry["width"] = child->size.x;
        entry["height"] = child->size.y;
        if (!child->text.empty()) {
            entry["text"] = child->text;
        }
        if (!child->picture.empty()) {
            entry["picture"] = child->picture;
        }
        out.push_back(std::move(entry));
        CollectEntities(*child, space, out);
    }
}

}  // namespace

// The handlers keep a pointer to this Driver, so it has to stay at the same address for as long as
// its commands are used.
Driver::Driver(GameSession& session) : session_(session) {
    const auto gesture = [this](const char* name, const char* summary,
                                void (engine::Gestures::*act)(engine::Vec2, double)) {
        // The handler captures act by value, as it runs long after this helper lambda and its
        // parameters are gone.
        AddCommand({name, "{x,y} | {screenX,screenY} | {cell: {x,y}} | {entity}", summary,
                    [this, act](const Json& args) {
                        const auto point = PointOf(args);
                        (scene().Input().*act)(point, engine().Now());
                        return Json{{"ok", true}, {"screen", Point(point)}};
                    }});
    };
    AddCommand({"tap", "{x,y} | {screenX,screenY} | {cell: {x,y}} | {entity}",
                "touch and let go at once", [this](const Json& args) {
                    const auto point = PointOf(args);
                    Finger(engine()).Tap(point);
                    return Json{{"ok", true}, {"screen", Point(point)}};
                }});
    gesture("press", "put a finger down and keep it there", &engine::Gestures::PointerDown);
    gesture("move", "move the finger that is down", &engine::Gestures::PointerMove);
    gesture("release", "lift the finger", &engine::Gestures::PointerUp);
    AddCommand({"drag", "{from: point, to: point}",
                "press at one point, hold 0.05 s, move to the other and lift the finger",
                [this](const Json& args) {
                    if (!args.contains("from") || !args.contains("to")) {
                        throw DriverError("give \"from\" and \"to\" points");
                    }
                    // Both points are resolved before the finger goes down. If the drag moves the
                    // camera or an entity, the target stays where it was when the command came in.
                    const auto from = PointOf(args["from"]);
                    const auto to = PointOf(args["to"]);
                    Finger(engine()).Drag(from, to);
                    return Json{{"ok", true}, {"time", engine().Now()}};
                }});
    AddCommand({"pinch", "{scale, screenX?, screenY?}", "pinch by a factor (above 1 zooms in)",
                [this](const Json& args) {
                    // The factor runs from 0.01 to 100. The lower bound keeps zero and negative
                    // scales out.
                    const auto scale = static_cast<float>(
                        NumberArgument(args, "scale", 1 / PinchLimit, PinchLimit));
                    const auto& screen = engine().GetScreen();
                    // Without a focus the pinch is centred: on an 800 by 600 screen that is (400,
                    // 300).
                    engine::Vec2 focus{static_cast<float>(screen.width) / 2,
                                       static_cast<float>(screen.height) / 2};
                    if (args.contains("screenX")) {
                        focus = PointOf(args);
                    }
                    auto& input = scene().Input();
                    // The recogniser gets a full gesture of start, change and end. Only the middle
                    // step carries the factor; the other two pass 1, so the zoom is not given
                    // twice.
                    input.Pinch(engine::GestureState::Began, 1, focus);
                    input.Pinch(engine::GestureState::Executing, scale, focus);
                    input.Pinch(engine::GestureState::Ended, 1, focus);
                    return Json{{"ok", true}};
                }});
    AddCommand({"advance", "{seconds}", "run the game clock forward in fixed frames",
                [this](const Json& args) {
                    const double seconds = NumberArgument(args, "seconds", 0, LongestAdvance);
                    engine().Advance(seconds);
                    return Json{{"ok", true}, {"time", engine().Now()}};
                }});
    AddCommand(
        {"state", "{}", "what the screen shows now", [this](const Json&) { return State(); }});
    AddCommand({"help", "{}", "this table", [this](const Json&) {
                    Json table = Json::array();
                    // The table is read when help is asked for, so commands added after
                    // construction are listed too.
                    for (const auto& c : commands_) {
                        table.push_back(
                            {{"cmd", c.name}, {"arguments", c.arguments}, {"summary", c.summary}});
                    }
                    return Json{{"commands", table}};
                }});
}

// Replaces the work of the first command with this name and leaves its help text alone. An unknown
// name changes nothing, so the command must be added before it is wrapped. Wrapping twice nests:
// the second wrapper runs first and receives the first one as its inner work.
void Driver::WrapCommand(const std::string& name, Wrapper wrapper) {
    for (auto& command : commands_) {
        if (command.name == name) {
            command.run = [inner = std::move(command.run), wrapper = std::move(wrapper)](
                              const Json& args) { return wrapper(args, inner); };
            return;
        }
    }
}

void Driver::AddStateSection(std::string key, std::function<Json()> section) {
    stateSections_.emplace_back(std::move(key), std::move(section));
}

engine::Scene& Driver::scene() const {
    engine::Scene* current = engine().CurrentScene();
    if (!current) {
        throw DriverError("no scene is loaded");
    }
    return *current;
}

// The forms are tried in a fixed order: entity, cell, screen, world. The first key found decides,
// so {"entity": ..., "x": 5} ignores x. The result is a screen point for the camera as it stands
// now, and a later camera move does not update it.
engine::Vec2 Driver::PointOf(const Json& args) const {
    if (!args.is_object()) {
        throw DriverError("a point must be {x,y}, {screenX,screenY}, {cell} or {entity}, not " +
                          Quote(args));
    }
    if (args.contains("entity")) {
        const auto name = TextArgument(args, "entity", "the name of an entity on screen");
        scene();  // a loaded scene first: this throws when there is none
        const auto where = Finger(engine()).EntityPoint(name);
        if (!where) {
            throw DriverError("no entity " + Quote(name) + " is shown");
        }
        return *where;
    }
    if (args.contains("cell")) {
        const auto& cell = args["cell"];
        if (!cell.is_object()) {
            throw BadArgument("cell", cell, "a floor cell {x, y}");
        }
        // A missing cell coordinate counts as 0, so {"cell": {"x": 3}} means cell (3, 0), unlike
        // the screen and world forms, which need both.
        const engine::Int2 at{static_cast<int>(WholeArgument(cell, "x", -CellLimit, CellLimit, 0)),
                              static_cast<int>(WholeArgument(cell, "y", -CellLimit, CellLimit, 0))};
        scene();  // a loaded scene first: this throws when there is none
        return *Finger(engine()).CellPoint(at);
    }
    if (args.contains("screenX") || args.contains("screenY")) {
        return {Coordinate(args, "screenX"), Coordinate(args, "screenY")};
    }
    if (args.contains("x") || args.contains("y")) {
        return scene().WorldToScreen({Coordinate(args, "x"), Coordinate(args, "y")});
    }
    throw DriverError("give a point: {x,y}, {screenX,screenY}, {cell: {x,y}} or {entity}");
}

Driver::Json Driver::State() const {
    Json state;
    engine::Scene* current = engine().CurrentScene();
    state["scene"] = current ? Json(current->Name()) : Json(nullptr);
    state["time"] = engine().Now();
    state["frame"] = engine().GetClock().Frame();
    state["runSeed"] = engine().RunSeed() ? Json(*engine().RunSeed()) : Json(nullptr);
    state["quitting"] = engine().QuitRequested();
    // Nothing moves and nothing waits to happen: no slide, fade, walk or delayed load.
    state["idle"] = engine().Routines().Idle();
    Json entities = Json::array();
    if (current) {
        CollectEntities(current->ScreenRoot(), "screen", entities);
        CollectEntities(current->WorldRoot(), "world", entities);
    }
    state["entities"] = std::move(entities);
    // Sections are computed on each call, in the order they were added. They are written after the
    // built-in keys, so a section reusing a key such as "scene" would replace that value.
    for (const auto& [key, section] : stateSections_) {
        state[key] = section();
    }
    return state;
}

std::string Driver::Handle(const std::string& line) {
    if (line.find_first_not_of(" \t\r\n") == std::string::npos) {
        return Json{{"error",
                     "an empty line; send one JSON command per line, such as "
                     "{\"cmd\":\"help\"}"}}
            .dump();
    }
    // With false as the last argument the parser marks bad input as discarded instead of throwing,
    // so broken JSON is answered like any other value that is not an object.
    const Json request = Json::parse(line, nullptr, false);
    if (request.is_discarded() || !request.is_object()) {
        return Json{{"error", "not a JSON object"}}.dump();
    }
    const auto cmd = request.find("cmd");
    if (cmd == request.end() || !cmd->is_string()) {
        return Json{{"error", "missing \"cmd\"; try {\"cmd\":\"help\"}"}}.dump();
    }
    for (const auto& command : commands_) {
        if (command.name == cmd->get<std::string>()) {
            try {
                // The dump stays inside the try because it can throw as well, for instance on a
                // string that is not valid UTF-8.
                return command.run(request).dump();
            } catch (const DriverError& e) {
                return Json{{"error", e.what()}}.dump();
            } catch (const Json::exception& e) {
                return Json{{"error", std::string("bad arguments: ") + e.what()}}.dump();
            }
        }
    }
    return Json{{"error", "unknown command " + Quote(*cmd) + "; try {\"cmd\":\"help\"}"}}.dump();
}

void Driver::AnswerAll(std::istream& in, std::ostream& out) {
    for (std::string line; std::getline(in, line);) {
        // The flush after each answer matters to a caller on a pipe that waits for it before
        // sending the next line; a buffered answer would leave both sides waiting.
        out << Handle(line) << '\n' << std::flush;
    }
}

}  // namespace vf
