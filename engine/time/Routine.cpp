/*
 * Passes control between coroutines and the scheduler. A timed wait hands the innermost handle to
 * Scheduler::Suspend; awaiting a child gives it the parent's task and jumps straight into it, and
 * its end jumps back to the parent, or to whoever resumed when there is none.
 */
#include "engine/time/Routine.h"

#include <cassert>

#include "engine/time/Scheduler.h"

namespace engine {

void Routine::TimedAwaiter::await_suspend(std::coroutine_handle<> waiting) const {
    assert(task && "a routine waited without being started by a scheduler");
    task->scheduler->Suspend(*task, waiting, delay);
}

std::coroutine_handle<> ChildAwaiter::await_suspend(Routine::Handle parent) noexcept {
    auto& promise = child.handle_.promise();
    promise.task = task;
    promise.continuation = parent;
    return child.handle_;
}

void ChildAwaiter::await_resume() const {
    // An awaited routine that holds no coroutine skips suspension, so the handle can be null here.
    if (child.handle_ && child.handle_.promise().error) {
        std::rethrow_exception(child.handle_.promise().error);
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) const noexcept {
    auto next = finished.promise().continuation;
    return next ? next : std::noop_coroutine();
}

Routine After(double seconds, std::function<void()> fn) {
    co_await Wait{seconds};
    fn();
}

}  // namespace engine
