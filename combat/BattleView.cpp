/*
 * Writes the battle's numbers and texts into the widgets of the battle screen. Values are turned
 * into strings at the moment of the call, so a later change shows once the caller asks again. The
 * creature panel and the card panel share one flag for being open, and showing a card also
 * rewrites the message bar.
 */
#include "combat/BattleView.h"

#include "content/CreatureCard.h"
#include "content/Player.h"
#include "content/PlayerCard.h"

namespace vf {

void BattleView::UpdateTopPanel(const std::string& picture, const std::string& text) {
    ClearTopPanel();
    screen.topPanelText.text = text;
    if (!picture.empty()) {
        screen.topPanelIcon.picture = picture;
        // ClearTopPanel has shrunk the icon to nothing, so its size is set anew: 1.4 * 0.75 = 1.05
        // units a side.
        screen.topPanelIcon.size = BattleScreen::CreatureSize * 0.75f;
    }
}

void BattleView::ClearTopPanel() {
    screen.topPanelText.text.clear();
    screen.topPanelIcon.picture.clear();
    screen.topPanelIcon.size = {0, 0};
}

void BattleView::ShowEnergy(int energy) {
    screen.energyText.text = std::to_string(energy);
}

void BattleView::ShowBlock(const Player& player) {
    screen.armorText.text = std::to_string(player.defense);
}

void BattleView::ShowPlayerStats(const Player& player) {
    ShowBlock(player);
    screen.currentHealthText.text = std::to_string(player.health);
    screen.maxHealthText.text = "/" + std::to_string(player.maxHealth);
}

void BattleView::LoadInfoPanel(const CreatureCard& creature) {
    isInfoPanelShowing = true;
    screen.infoPanel.visible = true;
    screen.infoPanelPicture.picture = creature.Picture();
    // Large enough to read the figure, small enough to stay inside the panel's frame.
    screen.infoPanelPicture.size = BattleScreen::CreatureSize;
    screen.creatureInfoName.text = creature.name;
    screen.creatureInfoLevel.text = "level " + std::to_string(creature.level);
    std::string text;
    for (const auto& effect : creature.currentEffects) {
        text += effect->GetInfo() + "\n";
    }
    // A blank line parts the effects from the description; without effects the text starts at
    // once.
    if (!creature.currentEffects.empty()) {
        text += "\n";
    }
    text +=
        creature.info + "\n\n" + (creature.actions ? creature.actions->getActionInfo() : "") + "\n";
    screen.creatureInfo.text = text;
}

void BattleView::ShowCardDetail(const PlayerCard& card, int energyLeft) {
    isInfoPanelShowing = true;
    const std::string gap = card.name.size() < 12 ? "   " : " ";
    screen.playerCardCanvasName.text = card.name + gap + card.EnergyCostStr();
    screen.playerCardCanvasDescription.text = card.GetDescription();
    screen.playerCardCanvas.visible = true;
    // A cost equal to the energy left is affordable: 2 with 2 left gives the drag hint.
    if (card.energyCost() > energyLeft) {
        UpdateTopPanel("Energy", notEnoughEnergyMsg);
    } else {
        UpdateTopPanel("Cards/" + card.artName, "Drag this card out of your hand to use it!");
    }
}

void BattleView::HideCardDetail() {
    screen.playerCardCanvas.visible = false;
}

// Reports on the creature panel alone: with just a card's panel open it returns false, though it
// still clears the shared flag. The card's panel needs HideCardDetail.
bool BattleView::CloseInfoPanel() {
    const bool wasOpen = screen.infoPanel.visible;
    screen.infoPanel.visible = false;
    isInfoPanelShowing = false;
    return wasOpen;
}

}  // namespace vf
