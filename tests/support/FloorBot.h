#pragma once
// A player that only taps and drags through the driver: it fights whatever reaches it, answers
// dialogs the quick way and walks where it is told, else towards the unknown.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "support/DriverSession.h"
#include "support/FloorView.h"

namespace testing_support {

class FloorBot {
  public:
    using Json = nlohmann::json;
    // Where to walk next on the floor, or nothing to explore.
    using Target = std::function<std::optional<Cell>(const FloorView&, const Json& floor)>;

    explicit FloorBot(DriverSession& game) : game_(game) {}

    Json Ask(const Json& command) { return game_.Ask(command); }
    Json State() { return Ask({{"cmd", "state"}}); }
    void Advance(double seconds) { Ask({{"cmd", "advance"}, {"seconds", seconds}}); }
    void TapCell(Cell c) { Ask({{"cmd", "tap"}, {"cell", {{"x", c.x}, {"y", c.y}}}}); }
    void Tap(const std::string& entity) { Ask({{"cmd", "tap"}, {"entity", entity}}); }

    static bool InBattle(const Json& state) {
        return state["battle"].is_object() && state["battle"]["battleMode"].get<bool>();
    }
    // The hero walks, a battle is on or a floor is loading: the player waits.
    static bool Busy(const Json& floor) {
        return floor["walking"].get<bool>() || floor["battleMode"].get<bool>() ||
               floor["loading"]["shown"].get<bool>();
    }
    // The open dialog of that name, or null.
    static Json Dialog(const Json& floor, const std::string& name) {
        for (const auto& dialog : floor["dialogs"]) {
            if (dialog["dialog"] == name) {
                return dialog;
            }
        }
        return nullptr;
    }
    static bool ButtonShown(const Json& dialog, const std::string& name) {
        for (const auto& button : dialog["buttons"]) {
            if (button["name"] == name) {
                return button["shown"].get<bool>();
            }
        }
        return false;
    }

    // One move of a battle: the victory tap, a card onto the first creature, or the clock.
    void FightStep(const Json& battle) {
        if (battle["encounterIsDone"].get<bool>()) {
            Ask({{"cmd", "tap"}, {"screenX", 270}, {"screenY", 480}});
            Advance(0.3);
            return;
        }
        if (!battle["playersTurn"].get<bool>()) {
            Advance(0.5);
            return;
        }
        const int energy = battle["energy"];
        const auto& creatures = battle["creatures"];
        for (int slot = 0; slot < 4 && !creatures.empty(); ++slot) {
            const auto& card = battle["hand"][slot];
            if (card.is_null() || card["cost"] == "X" ||
                std::stoi(card["cost"].get<std::string>()) > energy) {
                continue;
            }
            if (PlayCard(slot, creatures[0]["slot"].get<int>())) {
                return;
            }
        }
        Ask({{"cmd", "tap"}, {"entity", "Clock"}});
        Advance(0.5);
    }

    // Drags a hand card onto a creature; whether it was played.
    bool PlayCard(int handSlot, int creatureSlot) {
        const auto played = Ask({{"cmd", "drag"},
                                 {"from", {{"entity", "HandCard" + std::to_string(handSlot)}}},
                                 {"to", {{"entity", "Creature" + std::to_string(creatureSlot)}}}});
        Advance(0.3);
        return played.value("played", false);
    }

    // Answers an open dialog the quick way (skip a chest for gold, decline, close, not now to
    // rating the game); false when none is open.
    bool AnswerDialog(const Json& floor) {
        for (const auto& dialog : floor["dialogs"]) {
            for (const char* choice :
                 {"SkipButton", "OkButton", "NoButton", "CloseButton", "RateCloseButton"}) {
                if (ButtonShown(dialog, choice)) {
                    Tap(choice);
                    Advance(0.5);
                    return true;
                }
            }
        }
        return false;
    }

    // Plays until `done` holds for the state (answered with it) or the moves run out (answered
    // with the last state): fights, answers dialogs, walks to the target or explores.
    Json PlayUntil(const std::function<bool(const Json& state)>& done, const Target& target,
                   int moves = 3000) {
        Json state = State();
        for (int move = 0; move < moves && !done(state); ++move) {
            Step(state, target);
            state = State();
        }
        return state;
    }

    // The exit stairs once they are seen.
    static std::optional<Cell> Downstairs(const FloorView& view, const Json&) {
        return view.Find('>');
    }

  private:
    void Step(const Json& state, const Target& target) {
        if (InBattle(state)) {
            FightStep(state["battle"]);
            return;
        }
        const Json& floor = state["floor"];
        if (!floor.is_object() || Busy(floor)) {
            Advance(0.2);
            return;
        }
        if (AnswerDialog(floor)) {
            return;
        }
        const FloorView view(floor);
        auto next = target ? target(view, floor) : std::nullopt;
        if (!next) {
            next = view.Frontier();
        }
        if (next) {
            TapCell(*next);
            Advance(0.2);
        } else {
            Advance(0.5);
        }
    }

    DriverSession& game_;
};

}  // namespace testing_support
