#include "interact/dialogs/DisplayUtils.h"

#include <algorithm>

#include "content/PlayerCard.h"
#include "interact/dialogs/DialogLook.h"

namespace vf {

namespace {

constexpr float kTitleSize = 22;
constexpr float kBodySize = 16;
// Average advance of a glyph for its height: the title's width without measuring the font.
constexpr float kGlyphWidth = 0.55f;
// The title's box is centred here on the plate and starts its text 119 units left of that, where
// the marker's rule counts from; the description starts at the same left edge.
constexpr float kTitleCentreX = -20;
constexpr float kTextLeftX = kTitleCentreX - 119;
constexpr float kDescriptionWrap = 280;

engine::Entity& Part(engine::Entity& parent, const char* name, engine::Vec2 at, engine::Vec2 size,
                     int order) {
    auto& e = parent.AddChild(name);
    e.position = at;
    e.size = size;
    e.drawOrder = order;
    e.hitTestable = false;
    return e;
}

engine::Entity& Words(engine::Entity& parent, const char* name, std::string text, engine::Vec2 at,
                      float size, float wrap, int order) {
    auto& e = Part(parent, name, at, {0, 0}, order);
    e.text = std::move(text);
    e.textStyle.size = size;
    e.textStyle.color = DialogLook::Ink;
    e.textStyle.wrapWidth = wrap;
    e.textStyle.align = engine::TextAlign::Left;
    return e;
}

}  // namespace

float DisplayUtils::TitleMarkerX(float titlePreferredWidth) {
    return std::min(167.0f, titlePreferredWidth - 119);
}

engine::Entity& DisplayUtils::BuildCardThumbnail(engine::Entity& parent,
                                                 const PlayerCard& playerCard,
                                                 engine::Vec2 position, bool destroyCollider) {
    auto& thumb = parent.AddChild(playerCard.name);
    thumb.position = position;
    thumb.size = ThumbnailSize;
    thumb.picture = "Deck/Background";
    thumb.drawOrder = parent.drawOrder + 1;
    thumb.hitTestable = !destroyCollider;
    const int order = thumb.drawOrder + 1;
    auto& plate = Part(thumb, "NameDescription", {30, 0}, {330, 110}, order);
    plate.picture = "Deck/NameDescription";
    const std::string title = playerCard.name + "  " + playerCard.EnergyCostStr();
    Words(plate, "Title", title, {kTextLeftX, -32}, kTitleSize, 0, order + 1);
    const float titleWidth = static_cast<float>(title.size()) * kTitleSize * kGlyphWidth;
    auto& marker = Part(plate, "Marker", {kTitleCentreX + TitleMarkerX(titleWidth) + 10, -32},
                        {16, 16}, order + 1);
    marker.picture = "Energy";
    // Wrapped text is placed by the middle of its box.
    Words(plate, "Description", playerCard.GetDescription(),
          {kTextLeftX + kDescriptionWrap / 2, 14}, kBodySize, kDescriptionWrap, order + 1);
    auto& icon = Part(thumb, "Icon", {-160, 0}, {50, 50}, order);
    icon.picture = "Cards/" + playerCard.artName;
    return thumb;
}

}  // namespace vf
