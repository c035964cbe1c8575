#pragma once
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/Placement.h"
#include "platform/sdl/ScaledPictures.h"
#include "platform/sdl/SdlPictures.h"
#include "platform/sdl/SdlText.h"
#include "platform/sdl/TileLayerCache.h"
#include "platform/sdl/ViewTransform.h"

namespace vf {

// One entity as it was drawn, in output pixels: its box (picture or fill) and its text.
struct DrawnEntity {
    const engine::Entity* entity = nullptr;
    engine::Rect box;
    // Whether a picture or a fill shows the box, and whether it hides what lies under it.
    bool framed = false;
    bool opaque = false;
    DrawnText text;
};

// Paints one frame of a scene: its background, the tile layers (each kept drawn between its
// changes) and world entities through the main camera, then the screen entities on top.
class SceneDrawer {
  public:
    SceneDrawer(SDL_Renderer* renderer, SdlPictures& pictures, SdlText& text)
        : renderer_(renderer),
          pictures_(pictures),
          text_(text),
          tiles_(renderer, pictures),
          scaled_(renderer) {}

    void Draw(engine::Scene& scene, const Letterbox& letterbox);
    // Draws only the screen entities of a scene over what is drawn already (a bar of controls).
    void DrawOver(engine::Scene& scene, const Letterbox& letterbox);
    // Every entity drawn in the frames after this is added here in drawing order, for checks of
    // the layout against what really reached the screen; null stops it.
    void Record(std::vector<DrawnEntity>* drawn) { drawn_ = drawn; }
    // The renderer lost its textures: the cached drawings are made again.
    void Forget() {
        tiles_.Clear();
        scaled_.Clear();
    }

  private:
    void DrawTiles(engine::Scene& scene, const ViewTransform& view, const SDL_Rect& clip);
    void DrawEntities(engine::Entity& root, const ViewTransform& view, float outputScale);
    void DrawEntity(const engine::Entity& entity, const ViewTransform& view, float outputScale);
    void DrawPicture(const std::string& name, const SheetPicture& picture,
                     const Placement& placement, engine::Vec2 box, engine::Color tint, Uint8 alpha,
                     bool mirror);

    SDL_Renderer* renderer_;
    SdlPictures& pictures_;
    SdlText& text_;
    TileLayerCache tiles_;
    ScaledPictures scaled_;
    // Reused every frame to gather the entities in drawing order.
    std::vector<const engine::Entity*> drawList_;
    std::vector<DrawnEntity>* drawn_ = nullptr;
};

}  // namespace vf
