#pragma once
#include <array>
#include <memory>

#include "core/CharacterClass.h"
#include "engine/scene/Buttons.h"
#include "engine/scene/Scene.h"
#include "ui/GlorySelect.h"

namespace vf {

// Character selection: a class entry per class (locked ones readable, not startable), the
// avatar popup and the glory chooser; starting hands the choices to the floor scene.
class CharacterSelector final : public engine::Scene {
  public:
    static constexpr const char* SceneName = "CharacterSelect";
    static constexpr const char* FloorSceneName = "Floor";

    explicit CharacterSelector(engine::Engine& engine);
    void Start() override;

    // Selects the class entry (the class of that number).
    void SelectClass(int index);
    void SelectAvatar(int avatar);
    void GoButtonPressed();
    void ProceedToGlorySelect();
    void TallyButtonPressed();
    void BackButtonPressed();
    void CloseAvatarPopupButtonPressed();
    void CloseGloryPopupButtonPressed();

    // The text of a class entry: its description, or how to unlock it.
    static std::string CharacterClassText(CharacterClass characterClass);

    int activeCharacterIndex = 0;
    int selectedAvatar = 0;

  private:
    void BuildEntries(float shift);
    void BuildAvatarPopup();
    // Shows or hides the screen's own Back and Go under the portrait chooser.
    void ShowScreenButtons(bool shown);
    void StartGame();

    engine::Buttons buttons_;
    std::array<engine::Entity*, CharacterClassCount> characters{};
    engine::Entity* classText_ = nullptr;
    engine::Entity* goButton = nullptr;
    engine::Entity* defeatedGameText = nullptr;
    engine::Entity* avatarPopup = nullptr;
    engine::Entity* firstAvatar = nullptr;
    engine::Entity* secondAvatar = nullptr;
    // The plate behind the chosen portrait.
    engine::Entity* avatarFrame_ = nullptr;
    engine::Entity* nextButton = nullptr;
    engine::Entity* startGameButton = nullptr;
    engine::Entity* loadingScreen = nullptr;
    std::unique_ptr<GlorySelect> gloryPopup;
    bool starting_ = false;
};

}  // namespace vf
