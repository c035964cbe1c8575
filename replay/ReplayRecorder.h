#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/store/core/Durability.h"
#include "progress/PastRun.h"
#include "replay/Replay.h"

namespace engine {
class Engine;
class FileStore;
class Gestures;
class Scene;
}  // namespace engine

namespace vf::replay {

// Records the run being played: the frames and the pointer input of the floor scene, a
// checkpoint at every save, and the end. The replay is written beside the save file whenever
// the run is saved, so the two always agree, and goes into the history with the run's record.
class ReplayRecorder {
  public:
    // The replay of the run in progress, beside "floorInfo.dat".
    static constexpr const char* FileName = "run.replay";
    // The history's replays are "replay-" + the record's key + ".vfr".
    static constexpr const char* HistoryPrefix = "replay-";
    static constexpr const char* HistorySuffix = ".vfr";

    // A new run begins on this floor scene, before its first floor: fixes the run's seed (the
    // session's, else a new one from the clock) and starts recording.
    void BeginRun(engine::Engine& engine, engine::Scene& floor, int dailyDate = 0);
    // The saved run was continued on this floor scene: the recording goes on from the replay
    // saved with it, when that one ends on a checkpoint of this hash; otherwise the run is not
    // recorded (logged). False when not recording.
    bool ResumeRun(engine::Engine& engine, engine::Scene& floor, std::uint64_t savedHash);
    // The run that just began takes this deck or gold instead of its class's (a test's run): both
    // go to the player, and into the recording so that its replay starts the same way.
    void OverrideStart(const StartOverride& start);
    // The run was saved; hash: of what was written. The replay is written as durably as the
    // save was, so a save synced to disk has its replay on disk too.
    void Checkpoint(std::uint64_t hash,
                    engine::Durability durability = engine::Durability::PowerCut);
    // The run ended and left this record; hash: of its final state. The replay moves into the
    // history under the record's key, and replays of records the history no longer holds go.
    void Finish(const PastRun& record, std::uint64_t hash);
    // Nothing more reaches the recording until a run begins or resumes.
    void Detach();
    // This floor scene goes: Detach, unless the recording has moved to a newer floor scene.
    void DetachFrom(engine::Scene& floor);
    // Nothing is recorded for the run that begins now (the tutorial).
    void Forget();

    // The recording of the run in progress (or of the one just finished), if any.
    const std::optional<Replay>& Current() const { return replay_; }
    // The hash of the last checkpoint recorded, if any.
    std::optional<std::uint64_t> LastCheckpoint() const { return lastCheckpoint_; }
    // Off: the replay is kept in memory only (a replay being played must not write files).
    void SetWritesFiles(bool writes) { writesFiles_ = writes; }

    // The history's name for the replay of this record.
    static std::string HistoryName(PastRun record);

  private:
    void Attach(engine::Engine& engine, engine::Scene& floor);
    void Write(engine::Durability durability) const;
    static void PruneHistory(const engine::FileStore& files);

    // While attached: the engine's frames and the floor scene's input reach the recording.
    engine::Engine* engine_ = nullptr;
    engine::Gestures* gestures_ = nullptr;
    std::optional<Replay> replay_;
    // The replay as it was at the last checkpoint: what a continued run goes on from.
    std::optional<Replay> saved_;
    std::optional<std::uint64_t> lastCheckpoint_;
    // The seed this recorder gave the engine last, to tell it from one the session fixed.
    std::optional<std::uint64_t> chosenSeed_;
    std::uint64_t resumes_ = 0;
    bool writesFiles_ = true;
};

}  // namespace vf::replay
