#pragma once
#include <deque>
#include <memory>
#include <optional>

#include "platform/bot/Action.h"
#include "platform/bot/BattlePolicy.h"
#include "platform/bot/DialogPolicy.h"
#include "platform/bot/FloorPolicy.h"
#include "platform/bot/Invariants.h"
#include "platform/bot/RunRecord.h"
#include "platform/bot/RunSnapshot.h"
#include "platform/session/GameSession.h"

namespace vf {
class FloorScene;
}

namespace vf::bot {

// Plays one whole run in its own game session, as a player's finger would: taps on cells,
// cards dragged onto creatures, the clock, the dialogs' buttons. Every rule the invariants name
// is checked after every move; with a plan's continueEvery the game is closed and the run
// continued from the file now and then, the loaded record compared with the saved one.
class RunLoop {
  public:
    // Moves whose driver lines a failure report keeps.
    static constexpr std::size_t RecentMoves = 50;

    explicit RunLoop(RunPlan plan);
    ~RunLoop();
    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;

    RunRecord Play();

  private:
    enum class Scene { Playing, Ended, Elsewhere };

    void OpenSession(std::uint64_t seed);
    engine::Engine& Engine() { return session_->GetEngine(); }
    // Runs the game clock on, in frames of the plan's length.
    void Advance(double seconds);
    Scene Where();
    // One move: decided, carried out, the clock run on and the rules checked. False once the run
    // is over or broken.
    bool Move();
    Action Decide(FloorScene& floor);
    Action DecideInBattle(FloorScene& floor);
    void Perform(const Action& action);
    void Remember(const Action& action);
    std::optional<std::string> CheckRules();
    void Fail(std::string invariant);
    // What the screen shows, for a report.
    std::string Situation();
    void Finish(bool won);
    void NoteBattle(FloorScene& floor);
    // The group a battle is fought against, as the balance report names it.
    static std::string GroupName(const CombatState& battle);
    // Saves from the settings menu, closes the game and continues from the menu; false (and the
    // run failed) when the loaded record is not the saved one.
    bool SaveCloseAndContinue();
    bool TapWhenShown(const std::string& entity, double thenWait);

    RunPlan plan_;
    std::unique_ptr<GameSession> session_;
    RunRecord record_;
    std::deque<Action> recent_;
    InvariantWatch watch_;
    FloorPolicy floorPolicy_;
    BattlePolicy battlePolicy_;
    DialogPolicy dialogPolicy_;
    bool inBattle_ = false;
    // The group fought in the battle under way or last fought.
    std::string battleGroup_;
    int battleTurn_ = 0;
    int wonBattles_ = 0;
    bool continueDue_ = false;
    bool over_ = false;
};

// Plays the run of a plan in a session of its own.
RunRecord PlayRun(const RunPlan& plan);

}  // namespace vf::bot
