/*
 * Builds the entity tree for a card in the hand and later refreshes its cost labels.
 * BuildHandCardVisual creates the "Cost" and "HealthCostText" labels without text, and
 * ShowHandCardCosts finds them by those names through card.obj. The names must therefore match in
 * both functions, and the returned entity has to be stored in card.obj before costs can appear.
 */
#include "combat/HandCardVisual.h"

#include "combat/BattleScreen.h"
#include "content/PlayerCard.h"

namespace vf {

namespace {

engine::Entity& Label(engine::Entity& parent, const char* name, engine::Vec2 at, float height,
                      engine::Color color, float wrap = 0) {
    auto& label = parent.AddChild(name);
    label.position = at;
    label.size = {0, 0};
    label.hitTestable = false;
    // The parent's draw order is read at this moment, so it must be set before labels are added:
    // 14 on the card gives 15 here.
    label.drawOrder = parent.drawOrder + 1;
    label.textStyle.size = height;
    label.textStyle.color = color;
    label.textStyle.wrapWidth = wrap;
    return label;
}

}  // namespace

engine::Entity& BuildHandCardVisual(engine::Entity& parent, const PlayerCard& card,
                                    engine::Vec2 position, int floorIndex) {
    auto& visual = parent.AddChild(card.name);
    visual.position = position;
    visual.size = BattleScreen::CardSize;
    visual.picture = "CardBackgrounds/Floor" + std::to_string(floorIndex);
    visual.fill = {58, 44, 36, 255};
    visual.drawOrder = 14;
    auto& art = visual.AddChild("Art");
    art.picture = "Cards/" + card.artName;
    art.position = {0, 0.18f};
    art.size = {0.8f, 0.8f};
    // Presses pass through the art to the card itself.
    art.hitTestable = false;
    art.drawOrder = 15;
    Label(visual, "Name", {0, -0.45f}, 0.13f, {48, 30, 20, 255}, 0.95f).text = card.name;
    Label(visual, "Cost", {-0.36f, 0.6f}, 0.22f, {28, 64, 170, 255});
    Label(visual, "HealthCostText", {0.36f, 0.6f}, 0.2f, {170, 24, 24, 255});
    return visual;
}

void ShowHandCardCosts(const PlayerCard& card, int healthCost) {
    if (!card.obj) {
        return;
    }
    if (auto* cost = card.obj->Find("Cost")) {
        cost->text = card.EnergyCostStr();
    }
    if (auto* health = card.obj->Find("HealthCostText")) {
        // A cost of 0 or less blanks the badge, which also clears a number shown earlier.
        health->text = healthCost > 0 ? std::to_string(healthCost) : "";
    }
}

}  // namespace vf
