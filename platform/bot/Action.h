#pragma once
#include <string>

#include "core/GridPos.h"
#include "engine/scene/Geometry.h"

namespace vf::bot {

// One thing the bot's finger does, or a wait: what a policy decides and the run loop carries
// out through the scene's gestures.
struct Action {
    enum class Kind { Wait, TapCell, TapEntity, TapScreen, PressEntity, Drag };

    Kind kind = Kind::Wait;
    GridPos cell;
    // The entity tapped or pressed, or where a drag starts.
    std::string entity;
    // Where a drag ends.
    std::string target;
    engine::Vec2 point;
    // How long to wait, or how long a press is held.
    double seconds = 0;

    static Action Wait(double seconds) { return {Kind::Wait, {}, {}, {}, {}, seconds}; }
    static Action TapCell(GridPos cell) { return {Kind::TapCell, cell, {}, {}, {}, 0}; }
    static Action TapEntity(std::string name) {
        return {Kind::TapEntity, {}, std::move(name), {}, {}, 0};
    }
    static Action TapScreen(engine::Vec2 point) { return {Kind::TapScreen, {}, {}, {}, point, 0}; }
    static Action PressEntity(std::string name, double seconds) {
        return {Kind::PressEntity, {}, std::move(name), {}, {}, seconds};
    }
    static Action Drag(std::string from, std::string to) {
        return {Kind::Drag, {}, std::move(from), std::move(to), {}, 0};
    }

    // The driver command lines that do the same, to replay a run by hand.
    std::string DriverLines() const;
};

}  // namespace vf::bot
