#pragma once
#include <array>
#include <string>

#include "core/CharacterClass.h"
#include "core/GloryLevel.h"
#include "engine/scene/Buttons.h"
#include "engine/scene/Entity.h"

namespace vf {

// The glory level chooser of the selection screen: from Normal up to the highest level the
// class has opened.
class GlorySelect {
  public:
    // What each level changes.
    static const std::array<std::string, 4> DifficultyLevelStrs;

    // Builds the popup, hidden; start runs when the player starts the run from it.
    GlorySelect(engine::Entity& parent, engine::Buttons& buttons, std::function<void()> start);
    // Opens at the class's highest open level.
    void Show(CharacterClass characterClass);
    void Hide() { popup_.visible = false; }
    bool Shown() const { return popup_.visible; }
    void Increase();
    void Decrease();
    // Hides the level pictures (the run is starting).
    void DisableAllLevels();

    int selectedLevel = 0;
    int maxLevel = 0;

  private:
    void Refresh();

    engine::Entity& popup_;
    std::array<engine::Entity*, 4> DifficultyLevelObjects{};
    engine::Entity* descriptionTxt = nullptr;
    engine::Entity* increaseButton = nullptr;
    engine::Entity* decreaseButton = nullptr;
};

}  // namespace vf
