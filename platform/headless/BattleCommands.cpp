/*
 * Starts a chosen fight in the battle arena and reports how it stands. The battle command turns
 * its arguments into a list of foes, from a floor's spawn list or from names and levels, and
 * throws a DriverError on a bad one. It then sets up the run and a new player, loads the arena
 * scene and hands it the foes. Its answer and the battle section of later state answers are read
 * afresh from the CardManager and the current scene. The drag command is wrapped so that its
 * answer also tells whether a card was played.
 */
#include "platform/headless/BattleCommands.h"

#include <optional>

#include "combat/BattleArenaScene.h"
#include "content/BattleRules.h"
#include "content/Creatures.h"
#include "content/Player.h"
#include "content/PlayerCards.h"
#include "dungeon/WanderingMonsters.h"
#include "platform/headless/ArgumentChecks.h"
#include "platform/headless/RunArguments.h"
#include "run/GameManager.h"
#include "run/SaveGame.h"

namespace vf {

namespace {

using Json = Driver::Json;

// Every class has two portraits to choose from.
// Monsters on the floors stay far below this; higher levels only make a fight longer to roll.
constexpr int HighestFoeLevel = 100;
constexpr int FoeCountLimit = BattleRules::CreatureSlots;

// An absent floor counts as floor 0, and the highest one accepted is totalFloors - 1, so the
// result can index the floors directly.
int FloorArgument(const Json& args) {
    return static_cast<int>(WholeArgument(args, "floor", 0, GameManager::totalFloors - 1, 0));
}

std::vector<BattleFoe> GroupFoes(const Json& args) {
    const int floor = FloorArgument(args);
    auto& table = WanderingMonsters::Instance();
    const int count = table.GroupCount(floor);
    const auto& value = args["group"];
    const std::string floorHas =
        "floor " + std::to_string(floor) + " has " + std::to_string(count) + " monster groups";
    // With 3 groups the text reads "from 0 to 2". With none there is no valid index to offer, so
    // the message asks for the argument to be left out.
    const std::string range = count > 0 ? "a whole number from 0 to " + std::to_string(count - 1)
                                        : "absent, as the floor has none";
    if (!value.is_number_integer()) {
        throw DriverError("\"group\" must be the index of a group in the floor's spawn list (" +
                          floorHas + "), not " + Quote(value));
    }
    // On a floor without groups the bounds are 0 and -1, which no value meets, so SpawnGroup is
    // never asked for a group there. The check also comes before the conversion to int, which
    // would otherwise wrap a huge index into a plausible one.
    if (!IsWholeWithin(value, 0, count - 1)) {
        throw DriverError("\"group\" is " + Quote(value) + "; " + floorHas + ", so it must be " +
                          range);
    }
    const int group = value.get<int>();
    std::vector<BattleFoe> foes;
    for (const auto& member : table.SpawnGroup(floor, group)) {
        foes.push_back({member->EnemyName, member->level});
    }
    return foes;
}

// The name has to be known to Creatures. A missing level means 1, so {"name": N} alone is a
// complete foe.
BattleFoe FoeArgument(const Json& foe) {
    const auto name = TextArgument(foe, "name", "a creature's name");
    if (!Creatures::Instance().Has(name)) {
        throw DriverError("no creature named " + Quote(name));
    }
    const auto level = WholeArgument(foe, "level", 1, HighestFoeLevel, 1);
    return {name, static_cast<int>(level)};
}

// A "group" takes precedence: when it is present, "foes" is not looked at. Both ways return a list
// that is complete before the caller changes the run.
std::vector<BattleFoe> FoesArg(const Json& args) {
    if (args.contains("group")) {
        return GroupFoes(args);
    }
    // The result is dropped on purpose: the call is here to throw on a bad floor now. The command
    // reads the floor again once it fills in the new SaveGame, too late to refuse without leaving
    // a half-changed run.
    FloorArgument(args);
    const auto it = args.find("foes");
    const std::string mustBe = "a list of 1 to " + std::to_string(FoeCountLimit) +
                               " foes, each {name, level} with a level from 1 to " +
                               std::to_string(HighestFoeLevel);
    if (it == args.end()) {
        throw DriverError("\"foes\" is missing; it must be " + mustBe);
    }
    if (!it->is_array() || it->empty() || static_cast<int>(it->size()) > FoeCountLimit) {
        throw BadArgument("foes", *it, mustBe);
    }
    std::vector<BattleFoe> foes;
    for (std::size_t i = 0; i < it->size(); ++i) {
        const std::string field = "foes[" + std::to_string(i) + "]";
        if (!(*it)[i].is_object()) {
            throw BadArgument(field, (*it)[i], "{name, level}");
        }
        // The inner message does not know which foe it is about, so the index is put in front, as
        // in "foes[2]: no creature named ...".
        try {
            foes.push_back(FoeArgument((*it)[i]));
        } catch (const DriverError& e) {
            throw DriverError(field + ": " + e.what());
        }
    }
    return foes;
}

// The battle is won once every foe is down and the treasure waits for the victory tap, even
// before the tap takes the player out of the arena.
std::string OutcomeOf(const BattleArenaScene& arena, const CardManager& battle) {
    if (arena.Outcome() == "fighting" && battle.State().encounterIsDone) {
        return battle.State().player->health > 0 ? "won" : "lost";
    }
    return arena.Outcome();
}

// Gives null when there is no CardManager or it has no player. A battle outside the arena scene is
// still described, only without "outcome", because that is worked out from the arena.
Json BattleState(engine::Engine& engine) {
    auto* arena = dynamic_cast<BattleArenaScene*>(engine.CurrentScene());
    CardManager* battle = CardManager::Instance();
    if (!battle || !battle->State().player) {
        return nullptr;
    }
    Json state;
    if (arena) {
        state["outcome"] = OutcomeOf(*arena, *battle);
    }
    state["battleMode"] = battle->BattleMode();
    state["playersTurn"] = battle->State().isPlayersTurn;
    state["encounterIsDone"] = battle->State().encounterIsDone;
    state["turn"] = battle->State().TurnsThisEncounter;
    state["energy"] = battle->State().energyLeft;
    state["health"] = battle->State().player->health;
    state["maxHealth"] = battle->State().player->maxHealth;
    state["block"] = battle->State().player->defense;
    state["gold"] = battle->State().player->gold;
    state["message"] = battle->Screen().topPanelText.text;
    Json hand = Json::array();
    for (const auto& card : battle->State().playerHand) {
        // An empty place in the hand is written as null rather than skipped, so an index in this
        // list is the same index in playerHand.
        hand.push_back(card ? Json{{"name", card->name}, {"cost", card->EnergyCostStr()}}
                            : Json(nullptr));
    }
    state["hand"] = std::move(hand);
    Json creatures = Json::array();
    for (CreatureCard* creature : battle->Creatures()) {
        Json effects = Json::object();
        for (const auto& effect : creature->currentEffects) {
            // Effects are keyed by name, so if a creature carried two of one name, the later
            // magnitude would replace the earlier.
            effects[effect->name] = effect->magnitude();
        }
        creatures.push_back({{"name", creature->name},
                             {"slot", battle->SlotOf(*creature)},
                             {"health", creature->currentHealth},
                             {"maxHealth", creature->maxHealth},
                             {"effects", std::move(effects)}});
    }
    state["creatures"] = std::move(creatures);
    return state;
}

}  // namespace

void AddBattleCommands(Driver& driver) {
    engine::Engine& engine = driver.Session().GetEngine();
    driver.AddCommand(
        {"battle",
         "{class?, avatar?, glory?, floor?, foes: [{name, level}] or group: index in the floor's "
         "spawn list, deck?: [card names], endRun?: a death goes on to the results screen}",
         "start a new run's player and fight the group in the battle arena",
         [&engine](const Json& args) {
             // Every argument is checked before anything of the run is changed.
             const auto foes = FoesArg(args);
             const auto characterClass = ClassArgument(args);
             const auto glory = GloryArgument(args);
             const auto avatar = AvatarArgument(args);
             const bool endRun = BoolArgument(args, "endRun", false);
             const auto deck =
                 args.contains("deck") ? std::optional(DeckArgument(args)) : std::nullopt;
             auto& run = GameManager::Run();
             run.characterClass = characterClass;
             run.characterAvatar = avatar;
             run.currentGloryLevel = glory;
             run.isTutorial = false;
             auto& manager = World::Current().Instance<GameManager>();
             manager.CurrentGameState = std::make_shared<SaveGame>();
             manager.CurrentGameState->CurrentFloor = FloorArgument(args);
             // The reset has to come before the deck is replaced, since the given cards must go to
             // the player the fight will use and not to the one left from an earlier run.
             Player::ResetInstance();
             if (deck) {
                 Player::GetInstance().deck.ResetHand(*deck);
             }
             if (!engine.Scenes().Load(BattleArenaScene::SceneName)) {
                 throw DriverError("the battle arena is missing");
             }
             // The cast relies on Load having made the arena the current scene by the time it
             // returns.
             auto& arena = static_cast<BattleArenaScene&>(*engine.CurrentScene());
             arena.deathEndsRun = endRun;
             arena.Fight(foes);
             return Json{{"ok", true}, {"battle", BattleState(engine)}};
         }});
    // Compares the number of cards played before and after the drag: 2 before and 3 after gives
    // "played": true. Without a battle beforehand the count starts at 0, and without one
    // afterwards the answer is false. WrapCommand finds only commands already in the table, which
    // holds for "drag" as the Driver's constructor adds it.
    driver.WrapCommand("drag", [](const Json& args, const auto& drag) {
        const CardManager* battle = CardManager::Instance();
        const int before = battle ? battle->CardsPlayedThisTurn() : 0;
        auto answer = drag(args);
        // Fetched again because the drag runs game code that may end or replace the battle, and
        // the earlier pointer may then no longer be the current one.
        battle = CardManager::Instance();
        answer["played"] = battle && battle->CardsPlayedThisTurn() > before;
        return answer;
    });
    driver.AddStateSection("battle", [&engine] { return BattleState(engine); });
}

}  // namespace vf
