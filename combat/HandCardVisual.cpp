/*
 * Builds the entity tree that pictures a hand card and later fills in its costs. The two steps
 * meet through the child names "Cost" and "HealthCostText", and through the card's obj, which the
 * building step does not set itself.
 */
#include "combat/HandCardVisual.h"

#include "content/PlayerCard.h"

namespace vf {

namespace {

// The text is drawn one step above its parent, and hit testing is off so that taps are left to the
// card behind it.
engine::Entity& Label(engine::Entity& parent, const char* name, engine::Vec2 at, float height,
                      engine::Color color, float wrap = 0) {
    auto& label = parent.AddChild(name);
    label.position = at;
    label.size = {0, 0};
    label.hitTestable = false;
    label.drawOrder = parent.drawOrder + 1;
    label.textStyle.size = height;
    label.textStyle.color = color;
    label.textStyle.wrapWidth = wrap;
    return label;
}

}  // namespace

engine::Entity& BuildHandCardVisual(engine::Entity& parent, const PlayerCard& card,
                                    const engine::Rect& place, int floorIndex) {
    auto& visual = parent.AddChild(card.name);
    visual.position = place.centre;
    visual.size = place.size;
    visual.picture = "CardBackgrounds/Floor" + std::to_string(floorIndex);
    visual.fill = {58, 44, 36, 255};
    visual.drawOrder = 14;
    // The parts are drawn for the classic card, 1.05 wide, and grow with the card; the name
    // keeps a size a phone can read, wrapping and shrinking only to stay on the card.
    const float k = place.size.x / 1.05f;
    // Offsets and sizes scale together: a card 2.1 wide gives k = 2, so the art is 1.4 square and
    // sits 0.52 from the centre.
    auto& art = visual.AddChild("Art");
    art.picture = "Cards/" + card.artName;
    art.position = engine::Vec2{0, 0.26f} * k;
    art.size = engine::Vec2{0.7f, 0.7f} * k;
    art.hitTestable = false;
    art.drawOrder = 15;
    // The margin stays 0.1 whatever the card's size: a card 1.05 wide leaves 0.95 for the name.
    const float nameRoom = place.size.x - 0.1f;
    auto& name =
        Label(visual, "Name", engine::Vec2{0, -0.45f} * k, 0.23f, {48, 30, 20, 255}, nameRoom);
    name.text = card.name;
    name.textStyle.fitWidth = nameRoom;
    // Both cost labels start without text, since costs can change while the card is held;
    // ShowHandCardCosts writes them.
    Label(visual, "Cost", engine::Vec2{-0.36f, 0.6f} * k, 0.24f, {28, 64, 170, 255});
    Label(visual, "HealthCostText", engine::Vec2{0.36f, 0.6f} * k, 0.24f, {170, 24, 24, 255});
    return visual;
}

// Can be called again whenever costs change. A card without a picture, such as one in a copied
// CombatState, is skipped.
void ShowHandCardCosts(const PlayerCard& card, int healthCost) {
    if (!card.obj) {
        return;
    }
    if (auto* cost = card.obj->Find("Cost")) {
        cost->text = card.EnergyCostStr();
    }
    if (auto* health = card.obj->Find("HealthCostText")) {
        // Writing an empty text at 0 also clears a number left from an earlier, higher cost.
        health->text = healthCost > 0 ? std::to_string(healthCost) : "";
    }
}

}  // namespace vf
