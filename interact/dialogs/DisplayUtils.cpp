#include "interact/dialogs/DisplayUtils.h"

#include <algorithm>
#include <array>

#include "content/PlayerCard.h"
#include "core/World.h"
#include "interact/dialogs/DialogLook.h"

namespace vf {

namespace {

constexpr float kTitleSize = 22;
// The card's text is set at a phone's reading size and shrinks only to stay on its plate.
constexpr float kBodySize = 22;
// Advances of the game's sans-serif face in ems, for the title's width without the font at
// hand: space, apostrophe, hyphen, the digits, the capitals and the small letters; anything else
// is average.
constexpr float kSpaceAdvance = 0.318f;
constexpr float kApostropheAdvance = 0.275f;
constexpr float kHyphenAdvance = 0.361f;
constexpr float kDigitAdvance = 0.636f;
constexpr float kOtherAdvance = 0.62f;
constexpr std::array<float, 26> kCapitalAdvance{
    0.684f, 0.686f, 0.698f, 0.770f, 0.632f, 0.575f, 0.775f, 0.752f, 0.295f,
    0.295f, 0.656f, 0.557f, 0.863f, 0.748f, 0.787f, 0.603f, 0.787f, 0.695f,
    0.635f, 0.611f, 0.732f, 0.684f, 0.989f, 0.685f, 0.611f, 0.685f};
constexpr std::array<float, 26> kSmallAdvance{
    0.613f, 0.635f, 0.550f, 0.635f, 0.615f, 0.352f, 0.635f, 0.634f, 0.278f,
    0.278f, 0.579f, 0.278f, 0.974f, 0.634f, 0.612f, 0.635f, 0.635f, 0.411f,
    0.521f, 0.392f, 0.634f, 0.592f, 0.818f, 0.592f, 0.592f, 0.525f};
// The title's box is centred here on the plate and starts its text 119 units left of that, where
// the marker's rule counts from; the description starts at the same left edge.
constexpr float kTitleCentreX = -20;
constexpr float kTextLeftX = kTitleCentreX - 119;
constexpr float kDescriptionWrap = 300;
// The title's line near the plate's top, and the room under it that the text fills.
constexpr float kTitleY = -40;
constexpr float kDescriptionTop = -25;
constexpr float kDescriptionBottom = 54;
// The widest title whose marker still fits on the plate.
constexpr float kLongestTitle = 167 + 119;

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

float DisplayUtils::EstimatedTextWidth(std::string_view text, float size) {
    float ems = 0;
    for (const char c : text) {
        if (c == ' ') {
            ems += kSpaceAdvance;
        } else if (c == '\'') {
            ems += kApostropheAdvance;
        } else if (c == '-') {
            ems += kHyphenAdvance;
        } else if (c >= '0' && c <= '9') {
            ems += kDigitAdvance;
        } else if (c >= 'A' && c <= 'Z') {
            ems += kCapitalAdvance[static_cast<std::size_t>(c - 'A')];
        } else if (c >= 'a' && c <= 'z') {
            ems += kSmallAdvance[static_cast<std::size_t>(c - 'a')];
        } else {
            ems += kOtherAdvance;
        }
    }
    return ems * size;
}

void DisplayUtils::StyleSelectionFrame(engine::Entity& frame, int drawOrder) {
    constexpr float thickness = 6;
    const engine::Vec2 size = ThumbnailSize + engine::Vec2{2 * thickness, 2 * thickness};
    frame.size = size;
    frame.fill = {0, 0, 0, 0};
    frame.hitTestable = false;
    frame.drawOrder = drawOrder;
    const struct {
        const char* name;
        engine::Vec2 at, extent;
    } edges[] = {{"Top", {0, -size.y / 2}, {size.x, thickness}},
                 {"Bottom", {0, size.y / 2}, {size.x, thickness}},
                 {"Left", {-size.x / 2, 0}, {thickness, size.y}},
                 {"Right", {size.x / 2, 0}, {thickness, size.y}}};
    for (const auto& edge : edges) {
        engine::Entity* bar = frame.Find(edge.name);
        if (!bar) {
            bar = &frame.AddChild(edge.name);
        }
        bar->position = edge.at;
        bar->size = edge.extent;
        bar->fill = DialogLook::FrameColour;
        bar->hitTestable = false;
        bar->drawOrder = drawOrder;
    }
}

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
    // The title is drawn at the player's text size, so the marker follows its larger writing;
    // a title too long for the plate shrinks to end where the marker stops.
    auto& titleText = Words(plate, "Title", title, {kTextLeftX, kTitleY}, kTitleSize, 0, order + 1);
    titleText.textStyle.fitWidth = kLongestTitle;
    const float textScale = World::Exists() ? World::Current().GetEngine().TextScale() : 1.0f;
    const float titleWidth =
        std::min(kLongestTitle, EstimatedTextWidth(title, kTitleSize) * textScale);
    // The rule gives where the title's writing ends; the marker sits just after it.
    constexpr float kMarkerGap = 12;
    auto& marker =
        Part(plate, "Marker", {kTitleCentreX + TitleMarkerX(titleWidth) + kMarkerGap, kTitleY},
             {16, 16}, order + 1);
    marker.picture = "Energy";
    // Wrapped text is placed by the middle of its box.
    auto& description =
        Words(plate, "Description", playerCard.GetDescription(),
              {kTextLeftX + kDescriptionWrap / 2, (kDescriptionTop + kDescriptionBottom) / 2},
              kBodySize, kDescriptionWrap, order + 1);
    description.textStyle.fitHeight = kDescriptionBottom - kDescriptionTop;
    auto& icon = Part(thumb, "Icon", {-160, 0}, {50, 50}, order);
    icon.picture = "Cards/" + playerCard.artName;
    return thumb;
}

}  // namespace vf
