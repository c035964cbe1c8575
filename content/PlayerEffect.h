#pragma once
#include <string>

namespace vf {

// A lasting player-side rule run at the start or end of the player's turns.
class PlayerEffect {
  public:
    explicit PlayerEffect(std::string effectName) : name(std::move(effectName)) {}
    virtual ~PlayerEffect() = default;

    // What the hook is, for the player's status screen and the save file.
    std::string name;

    // Runs the hook once.
    virtual void Execute() = 0;
};

}  // namespace vf
