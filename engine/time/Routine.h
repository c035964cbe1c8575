#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/time/Clock.h"

namespace engine {

struct Task;
struct ChildAwaiter;

// Suspends the routine for a span of game time; even a zero wait resumes on a later frame.
struct Wait {
    double seconds;
};

// Suspends the routine until the next frame.
struct NextFrame {};

// A timed sequence written as a C++20 coroutine. It does nothing until a Scheduler starts it or
// another routine awaits it; awaiting a routine runs it to its end before the caller goes on.
class [[nodiscard]] Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // True once the routine has run to its end (or holds no coroutine).
    bool Done() const { return !handle_ || handle_.done(); }

    struct TimedAwaiter {
        Task* task;
        Micros delay;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiting) const;
        void await_resume() const noexcept {}
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Task* task = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        TimedAwaiter await_transform(Wait wait) const { return {task, ToMicros(wait.seconds)}; }
        TimedAwaiter await_transform(NextFrame) const { return {task, 0}; }
        ChildAwaiter await_transform(Routine child) const;
    };

  private:
    friend class Scheduler;
    friend struct ChildAwaiter;
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

// Owns the awaited child, so the child's frame lives exactly as long as the co_await.
struct ChildAwaiter {
    Routine child;
    Task* task;
    bool await_ready() const noexcept { return child.Done(); }
    std::coroutine_handle<> await_suspend(Routine::Handle parent) noexcept;
    void await_resume() const;
};

inline ChildAwaiter Routine::promise_type::await_transform(Routine child) const {
    return {std::move(child), task};
}

// Runs fn after a span of game time: "0.25 s later, do X".
Routine After(double seconds, std::function<void()> fn);

}  // namespace engine
