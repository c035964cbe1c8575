// The battle screen's panels opened by pressing: the creature info panel and the card detail.
#include "audio/NoiseMaker.h"
#include "combat/CardManager.h"
#include "content/Player.h"
#include "engine/Engine.h"

namespace vf {

std::string CardManager::PlayerPicture() const {
    return "Characters/" + state_.player->getAvatarFilename();
}

// Waits out tapDelay before opening panels for a press. Clearing canInfoPanelsPopUp or leaving
// battle mode during the wait cancels it.
engine::Routine CardManager::InfoPanelTimer(engine::Vec2 pressPoint) {
    view_.canInfoPanelsPopUp = true;
    co_await engine::Wait{tapDelay};
    if (!view_.canInfoPanelsPopUp || !state_.battleMode) {
        co_return;
    }
    const auto& input = scene_.Input();
    if (input.PointerIsDown()) {
        // A pointer still held must not have moved at all, and its press must be the one this
        // timer was started for; a drag or a newer press opens nothing. A pointer already released
        // counts as a tap at the original point.
        if (input.PointerPosition() == input.PressStart() && input.PressStart() == pressPoint) {
            ShowInfoPanels(ToBattle(pressPoint));
        }
        co_return;
    }
    ShowInfoPanels(ToBattle(pressPoint));
}

void CardManager::ShowInfoPanels(engine::Vec2 point) {
    // Creature pictures are tested in world coordinates, while HandSlotAt takes the battle's own,
    // so both forms of the point are needed.
    const engine::Vec2 world = root_.WorldPosition() + point;
    for (const auto& creature : state_.creatureCards) {
        if (creature->obj && creature->obj->Contains(world)) {
            std::string saying = "Hmmmm...";
            // A creature with no sayings, or an empty list, keeps the default line; the check also
            // keeps the random range from being empty.
            if (creature->sayings && !creature->sayings->empty()) {
                const auto& lines = *creature->sayings;
                saying = lines[static_cast<size_t>(
                    scene_.GetEngine().CosmeticRandom().Range(0, static_cast<int>(lines.size())))];
            }
            UpdateTopPanel(creature->Picture(), saying);
            LoadInfoPanel(*creature);
            NoiseMaker::Instance().Play("Button");
            // One press shows one creature at most, the first in acting order. The hand is still
            // tested afterwards.
            break;
        }
    }
    const int slot = HandSlotAt(point);
    if (slot >= 0) {
        ShowPlayerCardCanvas(slot);
    }
}

void CardManager::LoadInfoPanel(const CreatureCard& creature) {
    view_.LoadInfoPanel(creature);
}

void CardManager::ShowPlayerCardCanvas(int slot) {
    // Pressing an empty slot shows nothing.
    if (const auto& card = state_.playerHand[static_cast<size_t>(slot)]) {
        view_.ShowCardDetail(*card, state_.energyLeft);
    }
}

void CardManager::HidePlayerCardCanvas() {
    view_.HideCardDetail();
}

void CardManager::CloseInfoPanel() {
    if (view_.CloseInfoPanel()) {
        NoiseMaker::Instance().Play("Button");
    }
}

}  // namespace vf
