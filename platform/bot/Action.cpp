/*
 * Writes a bot action as driver commands, one JSON object to a line, with the action's kind
 * deciding which of its fields are read.
 */
#include "platform/bot/Action.h"

#include <nlohmann/json.hpp>

namespace vf::bot {

namespace {

using Json = nlohmann::json;

std::string Advance(double seconds) {
    return Json{{"cmd", "advance"}, {"seconds", seconds}}.dump();
}

}  // namespace

std::string Action::DriverLines() const {
    switch (kind) {
        case Kind::Wait:
            return Advance(seconds);
        case Kind::TapCell:
            // The doubled braces matter: a list of pairs that each begin with a string becomes a
            // JSON object, here {"x":3,"y":4} for cell (3, 4).
            return Json{{"cmd", "tap"}, {"cell", {{"x", cell.x}, {"y", cell.y}}}}.dump();
        case Kind::TapEntity:
            return Json{{"cmd", "tap"}, {"entity", entity}}.dump();
        case Kind::TapScreen:
            return Json{{"cmd", "tap"}, {"screenX", point.x}, {"screenY", point.y}}.dump();
        // The hold is an advance between press and release, hence three lines in this order.
        case Kind::PressEntity:
            return Json{{"cmd", "press"}, {"entity", entity}}.dump() + "\n" + Advance(seconds) +
                   "\n" + Json{{"cmd", "release"}, {"entity", entity}}.dump();
        case Kind::Drag:
            return Json{
                {"cmd", "drag"}, {"from", {{"entity", entity}}}, {"to", {{"entity", target}}}}
                .dump();
    }
    // Every enumerator returns above; this is left for a value outside the enum.
    return {};
}

}  // namespace vf::bot
