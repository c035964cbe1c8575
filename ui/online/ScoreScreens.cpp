/*
 * Works out shared positions and sizes for the score screens from the engine's current screen
 * size, and delays a scene change by a short routine. Nothing is kept between calls.
 */
#include "ui/online/ScoreScreens.h"

#include "engine/Engine.h"

namespace vf {

namespace {

// The name is taken by value so that the suspended routine owns its text. A reference would dangle
// once SwitchSceneSoon had returned, well before the wait ends.
engine::Routine LoadAfterPause(engine::Engine& engine, std::string name) {
    co_await engine::Wait{0.1};
    engine.Scenes().LoadInBackground(name);
}

}  // namespace

void AddScoreBackdrop(engine::Scene& scene) {
    const auto& screen = scene.GetEngine().GetScreen();
    auto& backdrop = scene.ScreenRoot().AddChild("Backdrop");
    backdrop.picture = "UI/MenuBackground";
    backdrop.position = {static_cast<float>(screen.width) / 2,
                         static_cast<float>(screen.height) / 2};
    backdrop.size = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
    // Drawn behind whatever has a higher order, and left out of hit testing.
    backdrop.drawOrder = -10;
    backdrop.hitTestable = false;
}

float CentreX(const engine::Scene& scene) {
    return static_cast<float>(scene.GetEngine().GetScreen().width) / 2;
}

float BottomButtonY(const engine::Scene& scene) {
    return static_cast<float>(scene.GetEngine().GetScreen().height) - 70;
}

float TextWidth(const engine::Scene& scene) {
    return static_cast<float>(scene.GetEngine().GetScreen().width) - 60;
}

void SwitchSceneSoon(engine::Scene& scene, std::string name) {
    scene.StartRoutine(LoadAfterPause(scene.GetEngine(), std::move(name)));
}

}  // namespace vf
