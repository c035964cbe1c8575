#pragma once
#include <array>
#include <string>

#include "engine/scene/Entity.h"

namespace vf {

class Player;

// The run's figures on one page: level, health, experience, gold, class power, altars.
class StatsController {
  public:
    // The six lines, top to bottom.
    struct Lines {
        std::string LevelText;
        std::string HealthText;
        std::string ExpText;
        std::string GoldText;
        std::string PowerText;
        std::string AltarsText;
    };

    // The player's figures as the page shows them.
    static Lines For(const Player& player);
    // The page's six text lines under the parent, filled from the player.
    static engine::Entity& Build(engine::Entity& parent, engine::Vec2 at, const Player& player);
};

}  // namespace vf
