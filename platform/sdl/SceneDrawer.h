#pragma once
#include <SDL.h>

#include <vector>

#include "engine/scene/Scene.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlPictures.h"
#include "platform/sdl/SdlText.h"
#include "platform/sdl/ViewTransform.h"

namespace vf {

// Paints one frame of a scene: its background, the tile layers and world entities through the
// main camera, then the screen entities on top.
class SceneDrawer {
  public:
    SceneDrawer(SDL_Renderer* renderer, SdlPictures& pictures, SdlText& text)
        : renderer_(renderer), pictures_(pictures), text_(text) {}

    void Draw(engine::Scene& scene, const Letterbox& letterbox);

  private:
    void DrawTiles(engine::Scene& scene, const ViewTransform& view, const Letterbox& letterbox);
    void DrawEntities(engine::Entity& root, const ViewTransform& view, float outputScale);
    void DrawEntity(const engine::Entity& entity, const ViewTransform& view, float outputScale);

    SDL_Renderer* renderer_;
    SdlPictures& pictures_;
    SdlText& text_;
    // Reused every frame to gather the entities in drawing order.
    std::vector<const engine::Entity*> drawList_;
};

}  // namespace vf
