#include "platform/headless/BattleCommands.h"

#include "combat/BattleArenaScene.h"
#include "content/Creatures.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/SaveGame.h"
#include "dungeon/WanderingMonsters.h"
#include "platform/headless/RunArguments.h"

namespace vf {

namespace {

using Json = Driver::Json;

std::vector<BattleFoe> GroupFoes(const Json& args) {
    const auto& value = args["group"];
    if (!value.is_number_integer()) {
        throw DriverError("\"group\" must be the index of a group in the floor's spawn list");
    }
    const int floor = args.value("floor", 0);
    const int group = value.get<int>();
    auto& table = WanderingMonsters::Instance();
    const int count = table.GroupCount(floor);
    if (group < 0 || group >= count) {
        throw DriverError("floor " + std::to_string(floor) + " has " + std::to_string(count) +
                          " monster groups");
    }
    std::vector<BattleFoe> foes;
    for (const auto& member : table.SpawnGroup(floor, group)) {
        foes.push_back({member->EnemyName, member->level});
    }
    return foes;
}

std::vector<BattleFoe> FoesArg(const Json& args) {
    if (args.contains("group")) {
        return GroupFoes(args);
    }
    if (!args.contains("foes") || !args["foes"].is_array() || args["foes"].empty()) {
        throw DriverError("\"foes\" must be a list of {name, level}");
    }
    std::vector<BattleFoe> foes;
    for (const auto& foe : args["foes"]) {
        if (!foe.is_object() || !foe.contains("name") || !foe["name"].is_string()) {
            throw DriverError("each foe needs a \"name\"");
        }
        const auto name = foe["name"].get<std::string>();
        if (!Creatures::Instance().GetByName(name)) {
            throw DriverError("no creature named \"" + name + "\"");
        }
        foes.push_back({name, foe.value("level", 1)});
    }
    return foes;
}

Json BattleState(engine::Engine& engine) {
    auto* arena = dynamic_cast<BattleArenaScene*>(engine.CurrentScene());
    CardManager* battle = CardManager::Instance();
    if (!battle || !battle->State().player) {
        return nullptr;
    }
    Json state;
    if (arena) {
        state["outcome"] = arena->Outcome();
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
        hand.push_back(card ? Json{{"name", card->name}, {"cost", card->EnergyCostStr()}}
                            : Json(nullptr));
    }
    state["hand"] = std::move(hand);
    Json creatures = Json::array();
    for (CreatureCard* creature : battle->Creatures()) {
        Json effects = Json::object();
        for (const auto& effect : creature->currentEffects) {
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
         "spawn list, deck?: [card names]}",
         "start a new run's player and fight the group in the battle arena",
         [&engine](const Json& args) {
             const auto foes = FoesArg(args);
             auto& run = GameManager::Run();
             run.characterClass = ClassArgument(args);
             run.characterAvatar = args.value("avatar", 0);
             run.currentGloryLevel = GloryArgument(args);
             run.isTutorial = false;
             auto& manager = World::Current().Instance<GameManager>();
             manager.CurrentGameState = std::make_shared<SaveGame>();
             manager.CurrentGameState->CurrentFloor = args.value("floor", 0);
             Player::ResetInstance();
             if (args.contains("deck")) {
                 if (!args["deck"].is_array()) {
                     throw DriverError("\"deck\" must be a list of card names");
                 }
                 Player::GetInstance().deck.ResetHand(args["deck"].get<std::vector<std::string>>());
             }
             if (!engine.Scenes().Load(BattleArenaScene::SceneName)) {
                 throw DriverError("the battle arena is missing");
             }
             auto& arena = static_cast<BattleArenaScene&>(*engine.CurrentScene());
             arena.Fight(foes);
             return Json{{"ok", true}, {"battle", BattleState(engine)}};
         }});
    driver.AddStateSection("battle", [&engine] { return BattleState(engine); });
}

}  // namespace vf
