#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Gestures.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Entity.h"
#include "engine/scene/Grid.h"
#include "engine/time/RoutineHost.h"
#include "engine/time/Scheduler.h"

namespace engine {

class Engine;

// One screen of the game: its entities, tile map, camera and gesture handlers. Everything it owns,
// routines included, ends when another scene replaces it.
class Scene {
  public:
    Scene(Engine& engine, std::string name);
    virtual ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Called once, right after the scene became the current one.
    virtual void Start() {}
    // Called every frame after the routines due in it.
    virtual void Update() {}
    // Text typed on a physical or on-screen keyboard, in UTF-8.
    virtual void TextTyped(std::string_view /*text*/) {}
    // The key that takes back the last typed character.
    virtual void BackspacePressed() {}
    // Whether the scene has a text field to type into; the window shows the on-screen keyboard
    // while it does.
    virtual bool WantsText() const { return false; }
    // The widget the typed text shows in, while WantsText(): a page lays a real text field over
    // it so that a phone shows its keyboard.
    virtual const Entity* TextField() const { return nullptr; }
    // The whole text of such a field, edited by the platform; it replaces what was typed.
    virtual void TextReplaced(std::string_view /*text*/) {}

    const std::string& Name() const { return name_; }
    Engine& GetEngine() const { return engine_; }

    Entity& WorldRoot() { return worldRoot_; }
    Entity& ScreenRoot() { return screenRoot_; }
    Grid& Tiles() { return grid_; }
    Camera& MainCamera() { return camera_; }
    Gestures& Input() { return gestures_; }
    RoutineHost& Routines() { return routines_; }

    // Starts a routine that lives as long as the scene.
    RoutineId StartRoutine(Routine routine);
    // The first entity with this name, screen entities first.
    Entity* Find(std::string_view name);
    // Shown, hit-testable entities whose picture holds the screen point, front first.
    std::vector<Entity*> EntitiesAt(Vec2 screenPoint);
    // The point in world units under a screen point, through the main camera.
    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;

    void SweepDestroyed();
    // Ends every routine of the scene and of its entities; the scene is being replaced.
    void End();

    Color background{12, 10, 18, 255};

  private:
    Engine& engine_;
    std::string name_;
    RoutineHost routines_;
    Entity worldRoot_{"World", Space::World};
    Entity screenRoot_{"Screen", Space::Screen};
    Grid grid_;
    Camera camera_;
    Gestures gestures_;
};

}  // namespace engine
