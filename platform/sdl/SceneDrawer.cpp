/*
 * Paints a scene back to front: background, tile layers, world entities, then screen entities.
 * Each entity tree is flattened into a shared list, stably sorted by draw order and painted one by
 * one as fill, picture and text. Upright pictures go through the cache of scaled copies first and
 * are drawn directly when it declines. When a recording list is set, each painted entity is also
 * noted there.
 */
#include "platform/sdl/SceneDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/Placement.h"
#include "platform/sdl/SdlDraw.h"

namespace vf {

namespace {

// Glyphs at least this tall on the logical screen are headings.
constexpr float HeadingHeight = 40;

// Every shown descendant, parents before children, siblings in order.
void Gather(const engine::Entity& parent, std::vector<const engine::Entity*>& out) {
    // A hidden or destroyed entity takes its whole subtree with it, as the descent happens inside
    // the test. The parent passed in is neither tested nor added.
    for (const auto& child : parent.Children()) {
        if (child->visible && !child->Destroyed()) {
            out.push_back(child.get());
            Gather(*child, out);
        }
    }
}

}  // namespace

void SceneDrawer::Draw(engine::Scene& scene, const Letterbox& letterbox) {
    // The cache of scaled pictures judges by frame count whether a size has lasted, so this runs
    // once per frame, and DrawOver leaves the count alone.
    scaled_.NextFrame();
    const engine::Color bg = scene.background;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    // Nothing spills into the borders around the logical screen.
    const engine::Vec2 far = letterbox.LogicalToOutput(
        {static_cast<float>(letterbox.screen.width), static_cast<float>(letterbox.screen.height)});
    const SDL_Rect clip{static_cast<int>(letterbox.offset.x), static_cast<int>(letterbox.offset.y),
                        static_cast<int>(std::round(far.x - letterbox.offset.x)),
                        static_cast<int>(std::round(far.y - letterbox.offset.y))};
    SDL_RenderSetClipRect(renderer_, &clip);

    const auto world = ViewTransform::ForWorld(scene.MainCamera(), letterbox);
    DrawTiles(scene, world, clip);
    DrawEntities(scene.WorldRoot(), world, letterbox.scale);
    DrawEntities(scene.ScreenRoot(), ViewTransform::ForScreen(letterbox), letterbox.scale);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Neither clears nor sets a clip, so the frame already painted stays underneath.
void SceneDrawer::DrawOver(engine::Scene& scene, const Letterbox& letterbox) {
    DrawEntities(scene.ScreenRoot(), ViewTransform::ForScreen(letterbox), letterbox.scale);
}

void SceneDrawer::DrawTiles(engine::Scene& scene, const ViewTransform& view, const SDL_Rect& clip) {
    const engine::Grid& grid = scene.Tiles();
    std::vector<const engine::TileLayer*> layers;
    for (const auto& layer : grid.Layers()) {
        if (layer->visible && layer->opacity > 0) {
            layers.push_back(layer.get());
        }
    }
    // Stable, so layers of equal order keep the grid's order.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const auto* a, const auto* b) { return a->DrawOrder() < b->DrawOrder(); });
    tiles_.Draw(grid, layers, view, scene.background, clip);
}

void SceneDrawer::DrawEntities(engine::Entity& root, const ViewTransform& view, float outputScale) {
    // The list is shared by every pass and holds bare pointers, so it is refilled for each root.
    drawList_.clear();
    Gather(root, drawList_);
    // The order is compared across the whole tree, so a child with a lower drawOrder than its
    // parent is painted beneath it. Ties keep the gathered order, parent first.
    std::stable_sort(drawList_.begin(), drawList_.end(),
                     [](const auto* a, const auto* b) { return a->drawOrder < b->drawOrder; });
    for (const auto* entity : drawList_) {
        DrawEntity(*entity, view, outputScale);
    }
}

void SceneDrawer::DrawEntity(const engine::Entity& entity, const ViewTransform& view,
                             float outputScale) {
    const float opacity = entity.ShownOpacity();
    // Returning here also keeps fully faded entities out of the recording.
    if (opacity <= 0) {
        return;
    }
    const float ppu = view.PixelsPerUnit();
    const engine::Vec2 scale = entity.WorldScale();
    // Sizes are made positive because a negative width only means mirroring, which is passed to
    // DrawPicture separately.
    const engine::Vec2 box{std::abs(entity.size.x * scale.x) * ppu,
                           std::abs(entity.size.y * scale.y) * ppu};
    const Placement placement =
        Placement::Of(view.ToOutput(entity.WorldPosition()), entity.rotation, entity.spin);

    // The recorded box includes the squash but not the turn: 100 pixels wide at a spin of 60
    // degrees is noted as 50.
    DrawnEntity drawn{
        &entity, {placement.centre, {box.x * placement.squash, box.y}}, false, false, {}};
    if (entity.fill.a > 0) {
        engine::Color fill = Modulate(entity.fill, entity.tint);
        fill.a = Faded(fill.a, opacity);
        FillBox(renderer_, placement, box, fill);
        drawn.framed = true;
        // A panel's slightly see-through fill leaves what lies under it unreadable.
        drawn.opaque = fill.a >= 230;
    }
    // Painted after the fill, so the fill shows through its transparent parts. A picture marks the
    // entity as framed but never as opaque.
    if (const auto picture = pictures_.Find(entity.picture)) {
        DrawPicture(entity.picture, *picture, placement, box, entity.tint,
                    Faded(entity.tint.a, opacity), entity.size.x * scale.x < 0);
        drawn.framed = true;
    }
    if (!entity.text.empty()) {
        // Dividing by the output scale makes the heading test independent of window size: size 0.5
        // at 128 pixels per unit and scale 2 is 32 logical pixels, below the 40 of a heading.
        const float logicalHeight = entity.textStyle.size * ppu / outputScale;
        drawn.text = text_.Draw({entity.text, entity.textStyle, ppu, box.x, placement, entity.tint,
                                 opacity, logicalHeight >= HeadingHeight});
    }
    if (drawn_) {
        drawn_->push_back(drawn);
    }
}

void SceneDrawer::DrawPicture(const std::string& name, const SheetPicture& picture,
                              const Placement& placement, engine::Vec2 box, engine::Color tint,
                              Uint8 alpha, bool mirror) {
    // The cache takes an upright whole-pixel box and no angle, so turned pictures skip it.
    if (placement.clockwiseDegrees == 0) {
        const SDL_FRect placed = PlacedBox(placement, {0, 0}, box);
        const SDL_Rect whole{static_cast<int>(placed.x), static_cast<int>(placed.y),
                             static_cast<int>(placed.w), static_cast<int>(placed.h)};
        if (scaled_.Draw(name, picture, whole, tint, alpha, mirror)) {
            return;
        }
    }
    // SDL keeps these settings on the texture, so both are set before every direct copy, or the
    // tint of an earlier draw would carry over.
    SDL_SetTextureColorMod(picture.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(picture.texture, alpha);
    DrawTexture(renderer_, picture.texture, &picture.source, placement, {0, 0}, box, mirror);
}

}  // namespace vf
