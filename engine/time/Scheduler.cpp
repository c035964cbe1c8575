/*
 * Holds every started routine as a task and resumes it on game time until it ends. Suspend notes
 * where and when a task goes on, RunFrame resumes the due ones in order, and Sweep destroys those
 * that Live no longer accepts. The frame count is read here but not advanced, so it has to move on
 * between RunFrame calls for suspended routines to become ready.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>

namespace engine {

Scheduler::Scheduler(Clock& clock) : clock_(clock) {}

Scheduler::~Scheduler() {
    // Frames may refer to each other's hosts; destroy them newest first.
    while (!tasks_.empty()) {
        tasks_.pop_back();
    }
}

RoutineId Scheduler::Start(const RoutineHost& host, Routine routine) {
    return StartTask(host, std::move(routine), false);
}

RoutineId Scheduler::StartWatcher(const RoutineHost& host, Routine routine) {
    return StartTask(host, std::move(routine), true);
}

RoutineId Scheduler::StartTask(const RoutineHost& host, Routine routine, bool watcher) {
    // Nothing to run, so no task is made; 0 is free to mean this because ids start at 1.
    if (routine.Done()) {
        return 0;
    }
    auto task = std::make_unique<Task>();
    task->id = nextId_++;
    task->watcher = watcher;
    task->host = host.State();
    // StopAllRoutines raises the host's generation, so tasks holding the old number stop being
    // live.
    task->hostGeneration = host.State()->generation;
    task->scheduler = this;
    task->top = std::move(routine);
    task->top.handle_.promise().task = task.get();
    task->resumePoint = task->top.handle_;
    Task& started = *task;
    tasks_.push_back(std::move(task));
    Resume(started);
    // Read before sweeping: a routine that ended at once is gone after the sweep.
    const RoutineId id = Live(started) ? started.id : 0;
    // Sweeping while a routine is running could destroy the very frame being executed, so nested
    // calls leave it to the outermost one.
    if (depth_ == 0) {
        Sweep();
    }
    return id;
}

void Scheduler::Stop(RoutineId id) {
    for (auto& task : tasks_) {
        if (task->id == id) {
            task->stopped = true;
        }
    }
    if (depth_ == 0) {
        Sweep();
    }
}

bool Scheduler::IsRunning(RoutineId id) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [this, id](const auto& task) { return task->id == id && Live(*task); });
}

std::size_t Scheduler::Count() const {
    return static_cast<std::size_t>(std::count_if(
        tasks_.begin(), tasks_.end(), [this](const auto& task) { return Live(*task); }));
}

bool Scheduler::Idle() const {
    return std::none_of(tasks_.begin(), tasks_.end(),
                        [this](const auto& task) { return !task->watcher && Live(*task); });
}

bool Scheduler::Live(const Task& task) const {
    return !task.stopped && task.host->alive && task.host->generation == task.hostGeneration &&
           !task.top.Done();
}

void Scheduler::Suspend(Task& task, std::coroutine_handle<> at, Micros delay) {
    task.resumePoint = at;
    // During RunFrame the clock stands at the routine's own due instant, so a 250000 wait due at
    // 1000000 ends at exactly 1250000, wherever the frame ends.
    task.due = clock_.now_ + std::max<Micros>(delay, 0);
    task.readyFrame = clock_.frame_ + 1;
    task.order = nextOrder_++;
}

void Scheduler::Resume(Task& task) {
    ++depth_;
    task.resumePoint.resume();
    --depth_;
    // The resume point may lie in an awaited child, so the outermost routine decides whether the
    // task has ended.
    if (task.top.Done()) {
        task.stopped = true;
        auto error = task.top.handle_.promise().error;
        if (error && onError_) {
            onError_(error);
        }
    }
}

void Scheduler::RunFrame(Micros frameStart, Micros frameEnd) {
    // Gathered before anything resumes, because a resumed routine may start others and grow
    // tasks_.
    std::vector<Task*> due;
    for (auto& task : tasks_) {
        if (Live(*task) && task->readyFrame <= clock_.frame_ && task->due <= frameEnd) {
            due.push_back(task.get());
        }
    }
    std::sort(due.begin(), due.end(), [](const Task* a, const Task* b) {
        return a->due != b->due ? a->due < b->due : a->order < b->order;
    });
    for (Task* task : due) {
        // An earlier routine this frame may have ended this one or its host.
        if (!Live(*task)) {
            continue;
        }
        // In a frame from 1000000 to 1016667, a task due at 1010000 sees 1010000, and one overdue
        // from 990000 sees 1000000.
        clock_.now_ = std::max(task->due, frameStart);
        Resume(*task);
    }
    clock_.now_ = frameEnd;
    Sweep();
}

void Scheduler::Sweep() {
    // Moving the ended tasks out first keeps tasks_ consistent if a destroyed frame's locals
    // touch the scheduler.
    std::vector<std::unique_ptr<Task>> ended;
    // Stable, so the survivors keep their start order and the ended ones can go newest first.
    auto live = std::stable_partition(tasks_.begin(), tasks_.end(),
                                      [this](const auto& task) { return Live(*task); });
    std::move(live, tasks_.end(), std::back_inserter(ended));
    tasks_.erase(live, tasks_.end());
    while (!ended.empty()) {
        ended.pop_back();
    }
}

void Scheduler::Shift(Micros by) {
    for (auto& task : tasks_) {
        task->due += by;
    }
}

}  // namespace engine
