/*
 * Drives one camera over the map: zoom within limits, drags, stepped pans to a cell and a glide
 * back to the hero. Drags, pan steps and gesture changes stamp lastTimeActive_; once that is older
 * than idleSecondsDelay, Update moves the camera towards RestingPlace. That place is the hero's
 * position, shifted by whole cells when something on screen would cover what must stay visible.
 * Update belongs in every frame, since the glide covers one frame's time per call.
 */
#include "explore/CameraController.h"

#include <algorithm>
#include <cmath>

#include "core/World.h"
#include "engine/Engine.h"

namespace vf {

CameraController::CameraController(engine::Scene& scene)
    : CameraController(scene, scene.MainCamera()) {}

// Now() reads scene_, so scene_ must be declared before lastTimeActive_ in the class.
CameraController::CameraController(engine::Scene& scene, engine::Camera& camera)
    : scene_(scene), camera_(camera), lastTimeActive_(Now()) {
    camera_.halfHeight = startingOrthoSize;
    World::Current().Bind(this);
}

CameraController::~CameraController() {
    // The world may already be gone when the controller is destroyed.
    if (World::Exists()) {
        World::Current().Unbind(this);
    }
}

CameraController* CameraController::Instance() {
    return World::Current().Find<CameraController>();
}

engine::Micros CameraController::Now() const {
    return scene_.GetEngine().GetClock().NowMicros();
}

bool CameraController::Idle() const {
    return Now() - lastTimeActive_ > engine::ToMicros(idleSecondsDelay);
}

// Either argument restarts the idle count; the camera becomes idle only by time passing.
void CameraController::SetIdle(bool /*value*/) {
    lastTimeActive_ = Now();
}

void CameraController::SetSize(float size) {
    camera_.halfHeight = std::clamp(size, minZoom, maxZoom);
}

void CameraController::ScaleMultiplicatively(float s) {
    // Zero would divide by zero below, and a negative factor would turn the size negative before
    // the clamp.
    if (s <= 0) {
        scene_.GetEngine().GetLog().Warning("Ignored a zoom factor that is not positive");
        return;
    }
    // A factor of 2 halves the visible height, so things look twice as large.
    SetSize(camera_.halfHeight / s);
}

void CameraController::ScaleAdditively(float s) {
    SetSize(camera_.halfHeight + s);
}

engine::Vec2 CameraController::PixelsToWorldVector(engine::Vec2 pixels) const {
    // The screen's height spans twice halfHeight: with halfHeight 5 and 1000 pixels, a pixel is
    // 0.01 units, and (100, 50) becomes (1, -0.5). The sign of y turns because screen y grows
    // downwards.
    const float k =
        2 * camera_.halfHeight / static_cast<float>(scene_.GetEngine().GetScreen().height);
    return {pixels.x * k, -pixels.y * k};
}

void CameraController::Translate(float dx, float dy) {
    // The view follows the finger, so the camera goes the other way.
    camera_.position = camera_.position - PixelsToWorldVector({dx, dy});
    SetIdle(false);
}

void CameraController::SetPosition(engine::Vec2 p) {
    camera_.position = p;
}

bool CameraController::PointIsPrettyVisible(engine::Vec2 p) const {
    return WellInView(camera_, p);
}

bool CameraController::WellInView(const engine::Camera& camera, engine::Vec2 p) const {
    const engine::Screen& screen = scene_.GetEngine().GetScreen();
    const engine::Vec2 onScreen = camera.WorldToScreen(p, screen);
    const float fx = onScreen.x / static_cast<float>(screen.width);
    const float fy = 1 - onScreen.y / static_cast<float>(screen.height);
    const float low = 1 - OrthoSizeAdjustmentScale;
    const float high = OrthoSizeAdjustmentScale;
    return fx >= low && fx <= high && fy >= low && fy <= high;
}

void CameraController::PanToCoords(GridPos cell) {
    auto& scheduler = scene_.GetEngine().Routines();
    // Two pans at once would pull against each other. An ended pan's id matches nothing, since ids
    // are not reused.
    scheduler.Stop(panRoutine_);
    // Start runs the routine up to its first wait, so the first step is taken within this call.
    panRoutine_ = scheduler.Start(routines_, Pan(scene_.Tiles().CellCentre(cell.ToCell())));
}

engine::Routine CameraController::Pan(engine::Vec2 destination) {
    // Ends as soon as the destination is well in view, not when it is centred.
    while (!PointIsPrettyVisible(destination)) {
        // Aimed anew at each step, so a drag in the middle of a pan cannot send it astray.
        const engine::Vec2 towards = destination - camera_.position;
        camera_.position += towards / towards.Length() * camMvmtThreshold;
        co_await engine::Wait{PanStepSeconds};
        // Counts as activity, so after the last step the camera stays for idleSecondsDelay before
        // gliding back.
        SetIdle(false);
    }
}

// Kept boxes are in world units and covers in screen pixels, so the boxes are converted before
// comparing. Both callbacks must be set; RestingPlace checks that first.
bool CameraController::Clear(const engine::Camera& at) const {
    const engine::Screen& screen = scene_.GetEngine().GetScreen();
    const float pixels = 1 / at.UnitsPerPixel(screen);
    const auto covers = covers_();
    for (const engine::Rect& box : kept_()) {
        const engine::Vec2 centre = at.WorldToScreen(box.centre, screen);
        const engine::Vec2 size = box.size * pixels;
        for (const engine::Rect& cover : covers) {
            // Boxes overlap when their centres are closer than half their summed sizes on both
            // axes. Widths 40 and 60 overlap at 49 pixels apart but only touch at 50, which is
            // allowed.
            if (std::abs(centre.x - cover.centre.x) < (size.x + cover.size.x) / 2 &&
                std::abs(centre.y - cover.centre.y) < (size.y + cover.size.y) / 2) {
                return false;
            }
        }
    }
    return true;
}

engine::Vec2 CameraController::RestingPlace(engine::Vec2 hero) const {
    if (!covers_ || !kept_) {
        return hero;
    }
    // Judged from the hero's cell, not the sprite, so a sprite between two cells cannot make the
    // camera swing between two places.
    const engine::Grid& tiles = scene_.Tiles();
    const engine::Vec2 cell = tiles.CellCentre(tiles.WorldToCell(hero));
    // Nearest shifts first, so the hero stays close to the middle of the view.
    constexpr int kReach = 3;
    // Goes through distances 0 to 6, counted as steps across plus steps up or down, so each of the
    // 49 shifts is tested once. Among equals the lowest dy wins, then the lowest dx: at distance
    // 1, (0, -1) comes first.
    for (int distance = 0; distance <= 2 * kReach; ++distance) {
        for (int dy = -kReach; dy <= kReach; ++dy) {
            for (int dx = -kReach; dx <= kReach; ++dx) {
                if (std::abs(dx) + std::abs(dy) != distance) {
                    continue;
                }
                const engine::Vec2 shift =
                    engine::Vec2{static_cast<float>(dx), static_cast<float>(dy)} * tiles.cellSize;
                engine::Camera at = camera_;
                at.position = cell + shift;
                // The hero stays well in view, his neighbours on screen to be tapped.
                if (WellInView(at, cell) && Clear(at)) {
                    // The shift is added to the hero's real position, so the camera follows the
                    // sprite smoothly while the choice stays tied to the cell.
                    return hero + shift;
                }
            }
        }
    }
    // No shift passes both tests, so the hero is simply centred.
    return hero;
}

const engine::Entity* CameraController::Hero() const {
    return heroSprite_ ? heroSprite_() : nullptr;
}

void CameraController::BackToPlayer() {
    const engine::Entity* hero = Hero();
    if (hero == nullptr) {
        return;
    }
    const engine::Vec2 towards = RestingPlace(hero->WorldPosition()) - camera_.position;
    const float distance = towards.Length();
    // Close enough counts as arrived, which also keeps a zero distance out of the division below.
    if (distance <= snapBackMinDelta) {
        return;
    }
    // A long frame lands on the hero instead of overshooting.
    const float travel = std::min(
        distance, SnapBackSpeed * static_cast<float>(scene_.GetEngine().GetClock().DeltaTime()));
    camera_.position += towards / distance * travel;
}

void CameraController::CenterOnHero() {
    if (const engine::Entity* hero = Hero()) {
        SetPosition(RestingPlace(hero->WorldPosition()));
    }
}

void CameraController::CenterOnHeroAfter(double seconds) {
    // Hosted by routines_, so the callback cannot run once that host has gone. The hero is looked
    // up when the delay ends, not now.
    scene_.GetEngine().Routines().Start(routines_,
                                        engine::After(seconds, [this] { CenterOnHero(); }));
}

void CameraController::Update(float wheelDelta, bool isMenuShowing) {
    // An open menu holds back both the wheel zoom and the glide home.
    if (isMenuShowing) {
        return;
    }
    if (wheelDelta != 0) {
        ScaleAdditively(wheelDelta * orthoZoomSpeed);
    }
    if (Idle()) {
        BackToPlayer();
    }
}

void CameraController::HandlePinch(const engine::Gesture& gesture) {
    if (gesture.state == engine::GestureState::Executing) {
        // Applied to the current size at each event, so the scale has to be the change since the
        // previous event.
        ScaleMultiplicatively(gesture.scale);
    }
}

void CameraController::HandleLongPress(const engine::Gesture& gesture) {
    if (gesture.state == engine::GestureState::Executing) {
        Translate(gesture.delta.x, gesture.delta.y);
    }
}

void CameraController::HandleAnyGesture(const engine::Gesture& gesture) {
    // A running drag restarts the idle count through Translate; a running pinch leaves it alone
    // until its state changes.
    if (gesture.state != engine::GestureState::Executing) {
        SetIdle(false);
    }
}

}  // namespace vf
