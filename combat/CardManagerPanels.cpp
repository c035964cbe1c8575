// What the battle screen shows: the message bar, the player's numbers and the two info panels.
#include "combat/CardManager.h"
#include "core/Player.h"
#include "engine/Engine.h"

namespace vf {

std::string CardManager::PlayerPicture() const {
    return "Characters/" + player->getAvatarFilename();
}

void CardManager::UpdateTopPanel(const std::string& picture, const std::string& text) {
    ClearTopPanel();
    screen.topPanelText.text = text;
    if (!picture.empty()) {
        screen.topPanelIcon.picture = picture;
        screen.topPanelIcon.size = BattleScreen::CreatureSize * 0.75f;
    }
}

void CardManager::ClearTopPanel() {
    screen.topPanelText.text.clear();
    screen.topPanelIcon.picture.clear();
    screen.topPanelIcon.size = {0, 0};
}

void CardManager::ShowEnergy() {
    screen.energyText.text = std::to_string(energyLeft);
}

void CardManager::ShowPlayerStats() {
    UpdateDefenseText();
    screen.currentHealthText.text = std::to_string(player->health);
    screen.maxHealthText.text = "/" + std::to_string(player->maxHealth);
}

engine::Routine CardManager::InfoPanelTimer(engine::Vec2 pressPoint) {
    canInfoPanelsPopUp = true;
    co_await engine::Wait{tapDelay};
    if (!canInfoPanelsPopUp || !battleMode) {
        co_return;
    }
    const auto& input = scene_.Input();
    if (input.PointerIsDown()) {
        if (input.PointerPosition() == input.PressStart() && input.PressStart() == pressPoint) {
            ShowInfoPanels(ToBattle(pressPoint));
        }
        co_return;
    }
    ShowInfoPanels(ToBattle(pressPoint));
}

void CardManager::ShowInfoPanels(engine::Vec2 point) {
    const engine::Vec2 world = root_.WorldPosition() + point;
    for (const auto& creature : creatureCards) {
        if (creature->obj && creature->obj->Contains(world)) {
            std::string saying = "Hmmmm...";
            if (creature->sayings && !creature->sayings->empty()) {
                const auto& lines = *creature->sayings;
                saying = lines[static_cast<size_t>(
                    scene_.GetEngine().GlobalRandom().Range(0, static_cast<int>(lines.size())))];
            }
            UpdateTopPanel(creature->Picture(), saying);
            LoadInfoPanel(*creature);
            scene_.GetEngine().GetAudio().PlaySound("Button");
            break;
        }
    }
    const int slot = HandSlotAt(point);
    if (slot >= 0) {
        ShowPlayerCardCanvas(slot);
    }
}

void CardManager::LoadInfoPanel(const CreatureCard& creature) {
    isInfoPanelShowing = true;
    screen.infoPanel.visible = true;
    screen.infoPanelPicture.picture = creature.Picture();
    screen.infoPanelPicture.size = BattleScreen::CreatureSize * (5.0f / 3);
    screen.creatureInfoName.text = creature.name;
    screen.creatureInfoLevel.text = "level " + std::to_string(creature.level);
    std::string text;
    for (const auto& effect : creature.currentEffects) {
        text += effect->GetInfo() + "\n";
    }
    if (!creature.currentEffects.empty()) {
        text += "\n";
    }
    text +=
        creature.info + "\n\n" + (creature.actions ? creature.actions->getActionInfo() : "") + "\n";
    screen.creatureInfo.text = text;
}

void CardManager::ShowPlayerCardCanvas(int slot) {
    const auto& card = playerHand[static_cast<size_t>(slot)];
    if (!card) {
        return;
    }
    isInfoPanelShowing = true;
    const std::string gap = card->name.size() < 12 ? "   " : " ";
    screen.playerCardCanvasName.text = card->name + gap + card->EnergyCostStr();
    screen.playerCardCanvasDescription.text = card->GetDescription();
    screen.playerCardCanvas.visible = true;
    if (card->energyCost() > energyLeft) {
        UpdateTopPanel("Energy", notEnoughEnergyMsg);
    } else {
        UpdateTopPanel("Cards/" + card->artName, "Drag this card out of your hand to use it!");
    }
}

void CardManager::HidePlayerCardCanvas() {
    screen.playerCardCanvas.visible = false;
}

void CardManager::CloseInfoPanel() {
    if (screen.infoPanel.visible) {
        scene_.GetEngine().GetAudio().PlaySound("Button");
    }
    screen.infoPanel.visible = false;
    isInfoPanelShowing = false;
}

}  // namespace vf
