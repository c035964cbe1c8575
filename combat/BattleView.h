#pragma once
#include <string>

#include "combat/BattleScreen.h"

namespace vf {

class CreatureCard;
class Player;
class PlayerCard;

// What the battle screen shows and the state of the player's hand on it: the message bar, the
// player's numbers, the two info panels and the card being dragged. It reads the battle, never
// changes it.
class BattleView {
  public:
    // The message bar's text when a card costs more energy than is left.
    static constexpr const char* notEnoughEnergyMsg =
        "Not enough energy!\nTap the clock to end turn.";

    explicit BattleView(engine::Entity& root) : screen(root) {}

    // Replaces the message bar's text and, when given, its picture.
    void UpdateTopPanel(const std::string& picture, const std::string& text);
    void ClearTopPanel();
    void ShowEnergy(int energy);
    void ShowBlock(const Player& player);
    // Block, health and maximum health.
    void ShowPlayerStats(const Player& player);
    // Fills and opens the creature info panel.
    void LoadInfoPanel(const CreatureCard& creature);
    // Opens the card-detail panel with the matching hint in the message bar.
    void ShowCardDetail(const PlayerCard& card, int energyLeft);
    void HideCardDetail();
    // Closes the creature info panel; true when it was open.
    bool CloseInfoPanel();

    // The battle screen's widgets.
    BattleScreen screen;
    // The hand slot of the card being dragged, or -1.
    int movingCardIndex = -1;
    // Where the dragged card's drag began (battle units).
    engine::Vec2 panStart;
    // A creature's or card's info panel is open.
    bool isInfoPanelShowing = false;
    // A press may still become a long press that opens an info panel.
    bool canInfoPanelsPopUp = false;
};

}  // namespace vf
