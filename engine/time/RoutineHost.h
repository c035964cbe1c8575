#pragma once
#include <cstdint>
#include <memory>

namespace engine {

// What the scheduler checks before resuming a hosted routine.
struct HostState {
    bool alive = true;
    std::uint64_t generation = 0;
};

// Owner of routines: when it goes, its routines end and never resume.
class RoutineHost {
  public:
    RoutineHost() : state_(std::make_shared<HostState>()) {}
    RoutineHost(const RoutineHost&) = delete;
    RoutineHost& operator=(const RoutineHost&) = delete;
    ~RoutineHost() { state_->alive = false; }

    // Ends every routine this host has started so far; later ones run normally.
    void StopAllRoutines() { ++state_->generation; }
    // Ends its routines now, as if the host had gone (used when an object is destroyed).
    void Kill() { state_->alive = false; }
    bool Alive() const { return state_->alive; }

    const std::shared_ptr<HostState>& State() const { return state_; }

  private:
    std::shared_ptr<HostState> state_;
};

}  // namespace engine
