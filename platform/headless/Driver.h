#pragma once
#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/session/GameSession.h"

namespace vf {

// A command that cannot be carried out; its message becomes the answer's "error".
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Plays the game without a window: one JSON command per line in, one JSON answer per line out.
// Gestures go through the same recogniser a finger's would, so bots and tests exercise exactly
// what a player's taps exercise.
class Driver {
  public:
    using Json = nlohmann::json;

    struct Command {
        std::string name;
        std::string arguments;
        std::string summary;
        std::function<Json(const Json&)> run;
    };

    explicit Driver(GameSession& session);

    // Answers one line; never throws.
    std::string Handle(const std::string& line);
    // Answers every line of the input, a blank one included, each as soon as it is read.
    void AnswerAll(std::istream& in, std::ostream& out);
    // The table of commands, for help and for later additions.
    const std::vector<Command>& Commands() const { return commands_; }
    void AddCommand(Command command) { commands_.push_back(std::move(command)); }
    // Lets an addition put more into a command's answer: the wrapper is given the arguments and
    // the command's own work, and answers in its place.
    using Wrapper = std::function<Json(const Json&, const std::function<Json(const Json&)>&)>;
    void WrapCommand(const std::string& name, Wrapper wrapper);
    // Adds a section to every state answer (the run, the battle, ...).
    void AddStateSection(std::string key, std::function<Json()> section);

    Json State() const;
    // The screen point a command names: {"x","y"} in the world, {"screenX","screenY"} on the
    // screen, {"cell": {x,y}} or {"entity": name}.
    engine::Vec2 PointOf(const Json& args) const;
    GameSession& Session() const { return session_; }

  private:
    engine::Engine& engine() const { return session_.GetEngine(); }
    engine::Scene& scene() const;

    GameSession& session_;
    std::vector<Command> commands_;
    std::vector<std::pair<std::string, std::function<Json()>>> stateSections_;
};

}  // namespace vf
