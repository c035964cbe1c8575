#pragma once
#include <functional>
#include <vector>

#include "core/GridPos.h"
#include "engine/input/Gestures.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Entity.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHost.h"
#include "engine/time/Scheduler.h"

namespace vf {

// Moves and zooms the floor view's orthographic camera: pinch zoom, long-press drag, a drift back
// to the hero after a spell without touches, and a pan towards a group that has just woken.
class CameraController {
  public:
    // Size change per wheel notch (a notch away from the player zooms in).
    static constexpr float orthoZoomSpeed = -2.0f;
    // Half the visible height, in world units, when the floor scene starts.
    static constexpr float startingOrthoSize = 5.0f;
    // Length of one step of a pan towards a woken group.
    static constexpr float camMvmtThreshold = 0.1f;
    static constexpr float minZoom = 3.0f;
    static constexpr float maxZoom = 8.0f;
    // A point is well in view inside [1 - this, this] of the width and height.
    static constexpr float OrthoSizeAdjustmentScale = 0.8f;
    // Seconds without touch activity before the camera drifts back to the hero.
    static constexpr double idleSecondsDelay = 2.0;
    // The drift back stops this close to the hero.
    static constexpr float snapBackMinDelta = 0.1f;
    // Seconds between two steps of a pan.
    static constexpr double PanStepSeconds = 0.01;
    // Drift speed back to the hero, in world units per second of frame time.
    static constexpr float SnapBackSpeed = 1.0f;

    // Finds the hero's sprite each frame; null when the hero has no sprite at the moment.
    using HeroSprite = std::function<engine::Entity*()>;

    // Drives the scene's main camera, or the given one; becomes the world's camera controller
    // while it lives.
    explicit CameraController(engine::Scene& scene);
    CameraController(engine::Scene& scene, engine::Camera& camera);
    ~CameraController();
    CameraController(const CameraController&) = delete;
    CameraController& operator=(const CameraController&) = delete;

    // The camera controller of the floor scene, or nullptr.
    static CameraController* Instance();

    void SetHeroSprite(HeroSprite heroSprite) { heroSprite_ = std::move(heroSprite); }

    // Boxes found anew each time they are needed.
    using Boxes = std::function<std::vector<engine::Rect>()>;
    // The screen boxes (logical pixels, y down) the fixed icons and plates cover, and the world
    // boxes that must never rest beneath them.
    void KeepClear(Boxes covers, Boxes kept) {
        covers_ = std::move(covers);
        kept_ = std::move(kept);
    }
    // Where the camera comes to rest: on the hero, moved by the fewest whole cells that leave
    // every kept box clear of the covers; on the hero itself when no such place is near.
    engine::Vec2 RestingPlace(engine::Vec2 hero) const;

    // Whether more than idleSecondsDelay have passed since the last touch activity.
    bool Idle() const;
    // Marks touch activity now, whatever the value.
    void SetIdle(bool value);

    // Half the visible height in world units.
    float Size() const { return camera_.halfHeight; }
    engine::Vec2 Position() const { return camera_.position; }
    // Pinch: the size divided by the factor, kept within [minZoom, maxZoom].
    void ScaleMultiplicatively(float s);
    // The size plus s, kept within [minZoom, maxZoom].
    void ScaleAdditively(float s);
    // A movement of logical screen pixels (y down) as a world vector (y up).
    engine::Vec2 PixelsToWorldVector(engine::Vec2 pixels) const;
    // Moves the view with a finger that moved (dx, dy) logical pixels, and marks activity.
    void Translate(float dx, float dy);
    void SetPosition(engine::Vec2 p);
    // Starts panning towards the centre of a cell until it is well in view; a newer pan
    // replaces one still under way.
    void PanToCoords(GridPos cell);
    // Whether a world point lies inside the central part of the view.
    bool PointIsPrettyVisible(engine::Vec2 p) const;
    // One frame of the drift back to the hero.
    void BackToPlayer();
    // Puts the camera on the hero's sprite, when there is one.
    void CenterOnHero();
    // Puts the camera on the hero's sprite after a span of game time.
    void CenterOnHeroAfter(double seconds);

    // Per frame, unless a menu is showing: the wheel's notches zoom, then an idle camera drifts.
    void Update(float wheelDelta, bool isMenuShowing);

    // Gesture handlers for the floor scene to register: a pinch zooms while it executes, a long
    // press pans with the finger while it executes.
    void HandlePinch(const engine::Gesture& gesture);
    void HandleLongPress(const engine::Gesture& gesture);
    // For the any-gesture handler: a gesture that begins or ends marks activity.
    void HandleAnyGesture(const engine::Gesture& gesture);

  private:
    engine::Routine Pan(engine::Vec2 destination);
    const engine::Entity* Hero() const;
    void SetSize(float size);
    engine::Micros Now() const;

    engine::Scene& scene_;
    engine::Camera& camera_;
    // Whether no kept box lies under a cover as the camera would show it.
    bool Clear(const engine::Camera& at) const;
    bool WellInView(const engine::Camera& camera, engine::Vec2 p) const;

    HeroSprite heroSprite_;
    Boxes covers_;
    Boxes kept_;
    engine::Micros lastTimeActive_ = 0;
    engine::RoutineHost routines_;
    engine::RoutineId panRoutine_ = 0;
};

}  // namespace vf
