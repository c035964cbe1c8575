/*
 * Plays one whole run of the game as a bot, through taps and drags on the engine's screen, and
 * returns a RunRecord of how it went. Play opens a session, starts the run and calls Move until
 * the run is over or the move limit is reached. While the floor scene is up, a move asks a policy
 * for an Action, performs it, notes battles beginning or ending, and has the InvariantWatch test
 * the rules. Finish and Fail fill in the record and set over_. After a set number of won battles
 * the run is also saved, closed and continued in a new session.
 */
#include "platform/bot/RunLoop.h"

#include <algorithm>
#include <sstream>

#include "combat/CardManager.h"
#include "content/Player.h"
#include "dungeon/FloorText.h"
#include "explore/LevelStateManager.h"
#include "floor/FloorScene.h"
#include "floor/PlayerCharacterController.h"
#include "interact/dialogs/FloorDialogs.h"
#include "platform/headless/Finger.h"
#include "platform/headless/RunStart.h"
#include "run/FloorScreen.h"
#include "run/GameManager.h"
#include "ui/EndOfRunScenes.h"
#include "ui/MainMenuManager.h"
#include "ui/Settings.h"

namespace vf::bot {

namespace {

// Game seconds the clock runs on after each kind of move, long enough for what it started.
constexpr double AfterStep = 0.2;
constexpr double AfterDialogTap = 0.3;
constexpr double AfterCard = 0.3;
constexpr double AfterClock = 0.5;
constexpr double AfterMenuTap = 0.6;
// A point of the screen clear of every menu, where a tap closes the settings.
constexpr engine::Vec2 AwayFromMenus{270, 4};
// Each later session of a continued run gets a seed of its own.
constexpr std::uint64_t SessionSeedStep = 1000003;
// Game seconds a menu may take to bring up the floor again.
constexpr int MenuWaits = 20;

}  // namespace

// battlePolicy_ reads plan_ and not the parameter, which has been moved from. Members are built in
// the order the class declares them, so plan_ must be declared before battlePolicy_.
RunLoop::RunLoop(RunPlan plan) : plan_(std::move(plan)), battlePolicy_(plan_.policy, plan_.seed) {
    record_.seed = plan_.seed;
    record_.characterClass = plan_.characterClass;
    record_.glory = plan_.glory;
}

RunLoop::~RunLoop() = default;

void RunLoop::OpenSession(std::uint64_t seed) {
    // The previous session closes, as the app does, before the next one opens.
    session_.reset();
    SessionOptions options;
    options.seed = static_cast<std::int64_t>(seed);
    // Each session gets the same folder, which is how a continued run finds what the session
    // before it saved.
    options.dataDirectory = plan_.dataDirectory;
    options.http = std::make_unique<engine::OfflineHttpClient>();
    options.printFrom = engine::LogLevel::Exception;
    session_ = std::make_unique<GameSession>(std::move(options));
}

RunRecord RunLoop::Play() {
    OpenSession(plan_.seed);
    RunStart start;
    start.characterClass = plan_.characterClass;
    start.glory = plan_.glory;
    start.seed = plan_.seed;
    // Fail sets over_, so a start that did not work skips the loop below and goes straight to the
    // record.
    if (!StartRun(Engine(), start)) {
        Fail("the floor scene is missing");
    }
    while (!over_ && record_.moves < plan_.moveLimit) {
        if (!Move()) {
            break;
        }
    }
    if (!over_) {
        Fail("the run did not end within " + std::to_string(plan_.moveLimit) + " moves (" +
             Situation() + ")");
        // Must follow Fail, which sets the outcome to "broken"; running out of moves is told apart
        // from a broken rule here.
        record_.outcome = "stuck";
    }
    record_.cappedDecisions = battlePolicy_.CappedDecisions();
    // The battle the run ended in (lost, or stuck) counts too.
    if (inBattle_) {
        record_.longestBattle = std::max(record_.longestBattle, battleTurn_);
    }
    return record_;
}

void RunLoop::Advance(double seconds) {
    if (plan_.frameSeconds <= 0) {
        Engine().Advance(seconds);
        return;
    }
    // Cuts the time into frames, the last one shorter if need be: 0.3 s in frames of 0.125 s runs
    // as 0.125, 0.125 and 0.05. Counting in whole microseconds makes the remainder reach exactly
    // 0.
    for (engine::Micros left = engine::ToMicros(seconds); left > 0;) {
        const engine::Micros frame = std::min(left, engine::ToMicros(plan_.frameSeconds));
        Engine().Step(frame);
        left -= frame;
    }
}

// The casts to FloorScene in this class rest on this answer: they are made only after Playing,
// which is given for that scene's name alone. No scene at all counts as Elsewhere, where Move just
// waits.
RunLoop::Scene RunLoop::Where() {
    const engine::Scene* scene = Engine().CurrentScene();
    if (scene == nullptr) {
        return Scene::Elsewhere;
    }
    if (scene->Name() == FloorScene::SceneName) {
        return Scene::Playing;
    }
    if (scene->Name() == YouDiedSceneManager::SceneName ||
        scene->Name() == YouWonSceneManager::SceneName) {
        return Scene::Ended;
    }
    return Scene::Elsewhere;
}

bool RunLoop::Move() {
    // Counted before anything else, so waiting counts as a move too and a game that never leaves a
    // screen still runs into the move limit.
    ++record_.moves;
    switch (Where()) {
        case Scene::Ended:
            Finish(Engine().CurrentScene()->Name() == YouWonSceneManager::SceneName);
            return false;
        case Scene::Elsewhere:
            Perform(Action::Wait(AfterStep));
            return true;
        case Scene::Playing:
            break;
    }
    auto& floor = static_cast<FloorScene&>(*Engine().CurrentScene());
    // The save is put off until nothing is going on: no battle, no walking, no dialog and no
    // loading screen. Until then the run plays on as usual, and continueDue_ stays set.
    if (continueDue_ && !floor.Battle().BattleMode() && !floor.Hero().battleMode &&
        !floor.Hero().characterMoving && floor.Dialogs().Describe().empty() &&
        !floor.Screen().loadingScreen.visible) {
        continueDue_ = false;
        if (!SaveCloseAndContinue()) {
            return false;
        }
        return true;
    }
    Perform(Decide(floor));
    // The action may have changed the scene, so it is looked up again here instead of using the
    // reference from before.
    if (Where() == Scene::Playing) {
        NoteBattle(static_cast<FloorScene&>(*Engine().CurrentScene()));
    }
    if (auto broken = CheckRules()) {
        Fail(*broken);
        return false;
    }
    return true;
}

// Works from what blocks the most to what blocks the least: a battle, then movement or loading,
// then dialogs, settings and the rating request, and only then a step on the floor. A tap meant
// for the floor would otherwise land on whatever lies over it.
Action RunLoop::Decide(FloorScene& floor) {
    if (floor.Battle().BattleMode()) {
        return DecideInBattle(floor);
    }
    PlayerCharacterController& hero = floor.Hero();
    // The last test also covers a hero that is not there yet; waiting lets the clock run until it
    // is.
    if (hero.characterMoving || hero.battleMode || floor.Screen().loadingScreen.visible ||
        hero.Hero() == nullptr) {
        return Action::Wait(AfterStep);
    }
    const Player& player = Player::GetInstance();
    if (auto answer = dialogPolicy_.Next(floor.Dialogs().Describe(), player)) {
        return *answer;
    }
    if (floor.SettingsMenu() && floor.SettingsMenu()->IsShowing()) {
        return Action::TapScreen(AwayFromMenus);
    }
    // The request to rate the game, on the fourth floor once per data folder.
    if (floor.RatingRequest() && floor.RatingRequest()->IsShowing()) {
        return Action::TapEntity("RateCloseButton");
    }
    if (hero.isMenuShowing) {
        return Action::Wait(AfterStep);
    }
    const int index = GameManager::Instance()->CurrentGameState->CurrentFloor;
    Finger finger(Engine());
    // Tells the floor policy whether a tap on a cell would reach it: the cell must have a point
    // inside the screen, and no entity in screen space may lie over that point. The far edges are
    // outside, so on a screen 640 wide x = 639 passes and x = 640 does not.
    const auto tappable = [&](GridPos cell) {
        const auto at = finger.CellPoint({cell.x, cell.y});
        const auto& screen = Engine().GetScreen();
        if (!at || at->x < 0 || at->y < 0 || at->x >= static_cast<float>(screen.width) ||
            at->y >= static_cast<float>(screen.height)) {
            return false;
        }
        for (const engine::Entity* entity : floor.EntitiesAt(*at)) {
            if (entity->GetSpace() == engine::Space::Screen) {
                return false;
            }
        }
        return true;
    };
    // Floors count from 0, so the last one has the index totalFloors - 1.
    return floorPolicy_.Next(floor.Level(), index, player, index == GameManager::totalFloors - 1,
                             tappable);
}

// Creatures bat, rat, bat give "2 bat, rat". The list is searched in turn because a map would sort
// the kinds and lose the order in which they stand.
std::string RunLoop::GroupName(const CombatState& battle) {
    // Kinds in the order they first stand on the field, each with its count.
    std::vector<std::pair<std::string, int>> kinds;
    for (const auto* creature : battle.Creatures()) {
        const auto it = std::find_if(kinds.begin(), kinds.end(), [&](const auto& kind) {
            return kind.first == creature->name;
        });
        if (it == kinds.end()) {
            kinds.emplace_back(creature->name, 1);
        } else {
            ++it->second;
        }
    }
    std::string name;
    for (const auto& [kind, count] : kinds) {
        name += (name.empty() ? "" : ", ") + (count > 1 ? std::to_string(count) + " " : "") + kind;
    }
    return name;
}

Action RunLoop::DecideInBattle(FloorScene& floor) {
    const Battle& battle = floor.Battle().Battle();
    // Tells the policy about a new turn exactly once, when the battle's counter differs from the
    // last one seen. The same battleTurn_ is what NoteBattle later adds to the record as the
    // battle's length.
    if (battle.State().TurnsThisEncounter != battleTurn_) {
        battleTurn_ = battle.State().TurnsThisEncounter;
        battlePolicy_.NewTurn();
    }
    return battlePolicy_.Next(battle);
}

// Acts only on a change: inBattle_ holds what the last look found, so a battle is counted once
// when it appears and closed once when it is gone. Looks that find the same state as before do
// nothing.
void RunLoop::NoteBattle(FloorScene& floor) {
    const CombatState& battle = floor.Battle().State();
    if (battle.battleMode && !inBattle_) {
        inBattle_ = true;
        battleGroup_ = GroupName(battle);
        battleTurn_ = 0;
        ++record_.battles;
    } else if (!battle.battleMode && inBattle_) {
        inBattle_ = false;
        record_.turns += battleTurn_;
        record_.longestBattle = std::max(record_.longestBattle, battleTurn_);
        // Health above 0 separates a won battle from a lost one, and only won battles count
        // towards the next save.
        if (battle.player && battle.player->health > 0) {
            ++wonBattles_;
            // With continueEvery at 3 the save falls due after wins 3, 6 and 9. The first test
            // also keeps a 0 from reaching the modulo.
            continueDue_ = plan_.continueEvery > 0 && wonBattles_ % plan_.continueEvery == 0;
        }
    }
}

void RunLoop::Perform(const Action& action) {
    // Noted before it is performed, so the action that breaks a rule is itself among the last
    // lines of the failure.
    Remember(action);
    Finger finger(Engine());
    const auto entity = [&](const std::string& name) { return finger.EntityPoint(name); };
    switch (action.kind) {
        case Action::Kind::Wait:
            Advance(action.seconds);
            return;
        case Action::Kind::TapCell:
            // A target that cannot be found is not tapped, but the clock below still runs. The
            // next decision then meets a later moment and not the same one again.
            if (const auto at = finger.CellPoint({action.cell.x, action.cell.y})) {
                finger.Tap(*at);
            }
            Advance(AfterStep);
            return;
        case Action::Kind::TapScreen:
            finger.Tap(action.point);
            Advance(AfterDialogTap);
            return;
        case Action::Kind::TapEntity:
            if (const auto at = entity(action.entity)) {
                finger.Tap(*at);
            }
            Advance(action.entity == "Clock" ? AfterClock : AfterDialogTap);
            return;
        case Action::Kind::PressEntity:
            if (const auto at = entity(action.entity)) {
                finger.Hold(*at, action.seconds);
            }
            Advance(AfterDialogTap);
            return;
        case Action::Kind::Drag: {
            const auto from = entity(action.entity);
            const auto to = entity(action.target);
            // The hand slot is the last digit of the card's name.
            const int slot = action.entity.back() - '0';
            const CardManager* battle = CardManager::Instance();
            // The count and the card's name are taken before the drag, because a played card may
            // no longer be in its slot afterwards. The at() throws if the slot is beyond the hand.
            const int before = battle ? battle->CardsPlayedThisTurn() : 0;
            const auto* card =
                battle ? battle->State().playerHand.at(static_cast<std::size_t>(slot)).get()
                       : nullptr;
            const std::string name = card ? card->name : "";
            if (from && to) {
                finger.Drag(*from, *to);
            }
            battle = CardManager::Instance();
            // Whether the card was played is read off the counter: from 2 to 3 means yes. An
            // unchanged counter, a missing end point or a battle manager that is gone all count as
            // refused, and the policy is told the slot.
            if (battle && battle->CardsPlayedThisTurn() > before) {
                ++record_.cardsPlayed[name];
            } else {
                battlePolicy_.Refused(slot);
            }
            Advance(AfterCard);
            return;
        }
    }
}

void RunLoop::Remember(const Action& action) {
    recent_.push_back(action);
    if (recent_.size() > RecentMoves) {
        recent_.pop_front();
    }
}

// Gathers pointers to the live game for one call of the watch. Outside the floor scene there is
// nothing to test, so it reports no broken rule.
std::optional<std::string> RunLoop::CheckRules() {
    if (Where() != Scene::Playing) {
        return std::nullopt;
    }
    auto& floor = static_cast<FloorScene&>(*Engine().CurrentScene());
    GameManager* manager = GameManager::Instance();
    GameMoment now;
    now.player = &Player::GetInstance();
    now.battle = &floor.Battle().State();
    // Between floors the level and the run's floor index do not yet agree.
    if (manager && manager->CurrentGameState && !floor.Screen().loadingScreen.visible &&
        floor.Hero().Hero() != nullptr) {
        now.floor = &floor.Level();
        now.floorIndex = manager->CurrentGameState->CurrentFloor;
        now.run = manager->CurrentGameState.get();
    }
    return watch_.Check(now);
}

// Takes down what is needed to understand the end of the run: the rule, the move, the last actions
// and the floor's map. It can be called before a run exists, so the level and the manager are both
// tested for null.
void RunLoop::Fail(std::string invariant) {
    RunFailure failure;
    failure.invariant = std::move(invariant);
    failure.move = record_.moves;
    for (const Action& action : recent_) {
        std::istringstream lines(action.DriverLines());
        for (std::string line; std::getline(lines, line);) {
            failure.lastLines.push_back(line);
        }
    }
    // One action can give several lines, so the limit is applied again to the lines. If a full
    // memory held two lines per action, the older half would go.
    if (failure.lastLines.size() > RecentMoves) {
        failure.lastLines.erase(failure.lastLines.begin(), failure.lastLines.end() - RecentMoves);
    }
    if (const auto* level = LevelStateManager::Instance()) {
        failure.floorMap = FloorText::Render(*level, LevelStateManager::MaxBound);
    }
    record_.failure = std::move(failure);
    record_.outcome = "broken";
    if (GameManager* manager = GameManager::Instance(); manager && manager->CurrentGameState) {
        // The index counts from 0 and the record from 1: index 2 is written as floor 3.
        record_.floor = manager->CurrentGameState->CurrentFloor + 1;
    }
    over_ = true;
}

void RunLoop::Finish(bool won) {
    const Player& player = Player::GetInstance();
    record_.outcome = won ? "won" : "died";
    // NoteBattle no longer runs once the floor scene is gone, so inBattle_ still stands if a
    // battle was on at its last look. The name was stored when that battle began, since its
    // creatures may not be there to ask now.
    if (!won && inBattle_) {
        record_.endedBy = battleGroup_;
    }
    record_.gold = player.gold;
    record_.score = player.score;
    if (GameManager* manager = GameManager::Instance(); manager && manager->CurrentGameState) {
        record_.floor = manager->CurrentGameState->CurrentFloor + 1;
    }
    record_.gameSeconds = Engine().Now();
    over_ = true;
}

// Describes where the run stands, for the message when it runs out of moves. Flags are written as
// 0 or 1, and an empty hand slot as a dash, so the position of a card in the list still gives its
// slot.
std::string RunLoop::Situation() {
    const engine::Scene* scene = Engine().CurrentScene();
    std::string text = "scene " + (scene ? scene->Name() : std::string("none"));
    if (Where() != Scene::Playing) {
        return text;
    }
    auto& floor = static_cast<FloorScene&>(*Engine().CurrentScene());
    const PlayerCharacterController& hero = floor.Hero();
    text += std::string(", battle ") + (floor.Battle().BattleMode() ? "on" : "off") +
            ", hero walking " + std::to_string(hero.characterMoving) + " fighting " +
            std::to_string(hero.battleMode) + " behind a menu " +
            std::to_string(hero.isMenuShowing) + ", loading " +
            std::to_string(floor.Screen().loadingScreen.visible);
    for (const DialogState& dialog : floor.Dialogs().Describe()) {
        text += ", dialog " + dialog.dialog;
    }
    const CombatState& battle = floor.Battle().State();
    if (battle.battleMode) {
        text += ", hero " + std::to_string(battle.player->health) + "/" +
                std::to_string(battle.player->maxHealth) + " block " +
                std::to_string(battle.player->defense) + ", turn " +
                std::to_string(battle.TurnsThisEncounter) + " energy " +
                std::to_string(battle.energyLeft) + (battle.isPlayersTurn ? " hero's turn" : "");
        for (const CreatureCard* creature : battle.Creatures()) {
            text += ", " + creature->name + " " + std::to_string(creature->currentHealth) + "/" +
                    std::to_string(creature->maxHealth);
        }
        for (const auto& card : battle.playerHand) {
            text += ", hand " + (card ? card->name : std::string("-"));
        }
    }
    return text;
}

// Looks up to 20 times with 0.2 game seconds between looks, so about 4 seconds in all, then fails
// the run. It taps directly and not through Perform, hence its own call to Remember. True means
// only that the tap was made, not what came of it.
bool RunLoop::TapWhenShown(const std::string& entity, double thenWait) {
    Finger finger(Engine());
    for (int wait = 0; wait < MenuWaits; ++wait) {
        if (const auto at = finger.EntityPoint(entity)) {
            Remember(Action::TapEntity(entity));
            finger.Tap(*at);
            Advance(thenWait);
            return true;
        }
        Advance(AfterStep);
    }
    Fail("the " + entity + " never showed");
    return false;
}

bool RunLoop::SaveCloseAndContinue() {
    // The second tap runs the clock no further, so the snapshot below shows the run as it was when
    // the exit was tapped.
    if (!TapWhenShown("SettingsIcon", AfterDialogTap) || !TapWhenShown(Settings::SaveExitName, 0)) {
        return false;
    }
    // Taken before OpenSession closes this session, as it is the only picture of the old run left
    // to compare with.
    const RunSnapshot saved = RunSnapshot::Of(*GameManager::Instance()->CurrentGameState);
    // Gives the game its own exit delay and a little more before the session is closed.
    Advance(Settings::ExitDelay + AfterMenuTap);
    ++record_.continues;
    // The count has just gone up, so the first continued session is already one step from the
    // plan's seed: with seed 7 the sessions get 7, 1000010 and 2000013.
    OpenSession(plan_.seed + SessionSeedStep * static_cast<std::uint64_t>(record_.continues));
    // The main panel slides in first.
    Perform(Action::Wait(AfterMenuTap));
    if (!TapWhenShown("PlayButton", AfterMenuTap) ||
        !TapWhenShown("ContinueButton", AfterMenuTap)) {
        return false;
    }
    // Waits for the floor scene for at most the same 20 steps; the test after the loop decides
    // whether it came.
    for (int wait = 0; wait < MenuWaits && Where() != Scene::Playing; ++wait) {
        Advance(AfterStep);
    }
    GameManager* manager = GameManager::Instance();
    if (Where() != Scene::Playing || manager == nullptr || !manager->CurrentGameState) {
        Fail("Continue did not bring the saved run back");
        return false;
    }
    // Catches anything the snapshot covers that was lost or changed on the way through the file,
    // and names the first difference.
    if (auto difference = FirstDifference(saved, RunSnapshot::Of(*manager->CurrentGameState))) {
        Fail("the continued run is not the saved one: " + *difference);
        return false;
    }
    // The remembered deck and card addresses belong to the session that was closed. The floors'
    // memory stays, so the continued run is still held to the seeds and explored cells from
    // before.
    watch_.ForgetBattle();
    return true;
}

// The loop lives only for this call, so its session ends with it and the record is what remains.
RunRecord PlayRun(const RunPlan& plan) {
    return RunLoop(plan).Play();
}

}  // namespace vf::bot
