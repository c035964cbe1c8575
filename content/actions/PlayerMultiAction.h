#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/PlayerAction.h"

namespace vf {

// Several actions played as one card, in order, on the same target. Its damage type is that of
// the last action that deals damage, so a card that attacks at all counts as an attack card.
class PlayerMultiAction final : public PlayerAction {
  public:
    explicit PlayerMultiAction(std::vector<std::shared_ptr<PlayerAction>> parts);

    // The actions, in the order they run.
    std::vector<std::shared_ptr<PlayerAction>> actions;
    // A template shown instead of the joined texts.
    std::optional<std::string> overrideDescription;

    std::string Execute(CreatureCard* target) override;
    std::string GetDescription() override;
};

}  // namespace vf
