#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/session/GameSession.h"
#include "protocol/RunRecord.h"
#include "replay/Replay.h"

namespace vf::replay {

class ReplayRecorder;

// What playing a replay came to: the run's record and final hash when it played to its end and
// every checkpoint agreed, else why not.
struct ReplayVerdict {
    bool played = false;
    std::string error;
    RunResult result;
    std::uint64_t hash = 0;
    // The past-run record the replayed run left, as the game posts it with its score.
    std::optional<protocol::RunRecord> record;
};

// Where the game that plays a replay finds its assets; unset: where the game's own would.
using AssetFolder = std::optional<std::filesystem::path>;

// A replay played in a new game of its own whose data folder is the given empty one (nothing is
// written there but the run's save file), frame by frame or to its end. The game reaches no
// network. Its world stands in for any other while it lives.
class ReplayRun {
  public:
    ReplayRun(Replay replay, const std::filesystem::path& dataDirectory,
              const AssetFolder& assets = std::nullopt);
    ~ReplayRun();
    ReplayRun(const ReplayRun&) = delete;
    ReplayRun& operator=(const ReplayRun&) = delete;

    // Plays the records up to the next this many frames (all of them: to the end); false once
    // the replay has failed.
    bool PlayFrames(std::int64_t frames);
    // Played to its end and every check held.
    bool Finished() const { return finished_; }
    // Why the replay cannot go on, or empty.
    const std::string& Error() const { return error_; }
    ReplayVerdict Verdict() const;

    GameSession& Session() { return session_; }
    const ReplayHeader& Header() const { return replay_.header; }

    // Used by the records' visitor.
    std::string operator()(const Frames& frames);
    std::string operator()(const Step& step);
    std::string operator()(const Input& input);
    std::string operator()(const Checkpoint& checkpoint);
    std::string operator()(const Resume& resume);
    std::string operator()(const End& end);
    std::string operator()(const StartOverride& start);

  private:
    static SessionOptions Options(const Replay& replay, const std::filesystem::path& directory,
                                  const AssetFolder& assets);
    std::string Begin();
    std::string TooLong() const;
    void SetUpDevice();
    bool StartFloor(bool continuing, engine::Micros clock);
    bool Ended();
    ReplayRecorder& Recorder();
    void Fail(const std::string& why);

    Replay replay_;
    GameSession session_;
    std::size_t checkpoints_ = 0;
    // The next record, and the frames already played of it when it is a run of frames.
    std::size_t next_ = 0;
    std::int64_t framesPlayed_ = 0;
    std::int64_t budget_ = 0;
    bool started_ = false;
    bool finished_ = false;
    std::string error_;
};

// Plays the replay headless to its end, as fast as the processor goes.
ReplayVerdict PlayReplay(const Replay& replay, const std::filesystem::path& dataDirectory,
                         const AssetFolder& assets = std::nullopt);

// A folder that exists while it lives, made under the system's temporary folder (in memory
// where /dev/shm is) and removed afterwards.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Plays replay bytes in a scratch folder of its own.
ReplayVerdict PlayReplayBytes(std::span<const std::uint8_t> bytes,
                              const AssetFolder& assets = std::nullopt);

}  // namespace vf::replay
