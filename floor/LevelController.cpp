/*
 * Copies the player's level, class, health and portrait onto the floor screen, when asked and on
 * each level-up notice, while a World binding lets Instance find the object.
 */
#include "floor/LevelController.h"

#include "content/Player.h"
#include "core/LevelUpNotice.h"
#include "core/World.h"
#include "floor/PlayerCharacterController.h"
#include "run/FloorScreen.h"

namespace vf {

LevelController::LevelController(FloorScreen& screen, PlayerCharacterController& hero)
    : screen_(screen),
      hero_(hero),
      levelUps_(LevelUpNotice::Get().Subscribe([this](bool) { Refresh(); })) {
    World::Current().Bind(this);
}

LevelController::~LevelController() {
    if (World::Exists()) {
        // The subscribed callback holds this object's address, so it has to be removed before the
        // object goes.
        LevelUpNotice::Get().Unsubscribe(levelUps_);
        World::Current().Unbind(this);
    }
}

LevelController* LevelController::Instance() {
    return World::Current().Find<LevelController>();
}

void LevelController::Refresh() {
    const Player& player = Player::GetInstance();
    screen_.levelText.text =
        "Level " + std::to_string(player.level) + " " + ClassName(player.characterClass);
    hero_.UpdateHealthBar();
    screen_.levelPortrait.picture = "Characters/" + player.getAvatarFilename();
}

}  // namespace vf
