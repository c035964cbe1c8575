#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/time/Clock.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHost.h"

namespace engine {

// Identifies a started routine so it can be stopped or asked about.
using RoutineId = std::uint64_t;

struct Task {
    RoutineId id = 0;
    Routine top;
    std::coroutine_handle<> resumePoint;
    Micros due = 0;
    std::int64_t readyFrame = 0;
    std::uint64_t order = 0;
    std::shared_ptr<HostState> host;
    std::uint64_t hostGeneration = 0;
    bool stopped = false;
    // Runs for as long as its host lives, watching rather than doing: not counted as busy.
    bool watcher = false;
    class Scheduler* scheduler = nullptr;
};

// Resumes routines on the game clock: once per frame at most, in the order they became due.
// A resumed routine sees the clock at the instant it was due, so chains of waits never drift.
class Scheduler {
  public:
    using ErrorHandler = std::function<void(std::exception_ptr)>;

    explicit Scheduler(Clock& clock);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Where an exception escaping a routine goes; the routine ends and the game goes on.
    void SetErrorHandler(ErrorHandler handler) { onError_ = std::move(handler); }

    // Runs the routine at once up to its first wait; it then resumes with the frames.
    RoutineId Start(const RoutineHost& host, Routine routine);
    // The same for a routine that never ends by itself (a watch on the pointer, say). Every such
    // routine is started this way: the driver reports the game idle only while no other runs.
    RoutineId StartWatcher(const RoutineHost& host, Routine routine);
    void Stop(RoutineId id);
    bool IsRunning(RoutineId id) const;
    // Number of routines not yet ended (those of dead hosts excluded).
    std::size_t Count() const;
    // Whether none but watchers is under way: nothing moves, fades or waits to happen.
    bool Idle() const;

    // Resumes what is due by frameEnd; called by the engine once per frame.
    void RunFrame(Micros frameStart, Micros frameEnd);

    // Moves every wait's end by this much, as the clock is set anew.
    void Shift(Micros by);

    void Suspend(Task& task, std::coroutine_handle<> at, Micros delay);

  private:
    RoutineId StartTask(const RoutineHost& host, Routine routine, bool watcher);
    bool Live(const Task& task) const;
    void Resume(Task& task);
    void Sweep();

    Clock& clock_;
    ErrorHandler onError_;
    std::vector<std::unique_ptr<Task>> tasks_;
    RoutineId nextId_ = 1;
    std::uint64_t nextOrder_ = 1;
    int depth_ = 0;
};

}  // namespace engine
