/*
 * Builds the title screen in code: a full-screen backdrop, the title, the version and two buttons,
 * centred across the screen's width at fixed heights. Play resets the run settings and then loads
 * "Floor", while Quit ends the engine.
 */
#include "ui/MainMenuScene.h"

#include <string>

#include "core/RunSettings.h"
#include "core/Version.h"
#include "core/World.h"
#include "engine/Engine.h"
#include "ui/Widgets.h"

namespace vf {

MainMenuScene::MainMenuScene(engine::Engine& engine) : Scene(engine, SceneName), buttons_(*this) {}

void MainMenuScene::Start() {
    const auto& screen = GetEngine().GetScreen();
    const float centreX = static_cast<float>(screen.width) / 2;

    auto& backdrop = ScreenRoot().AddChild("Backdrop");
    backdrop.picture = "UI/MenuBackground";
    backdrop.position = {centreX, static_cast<float>(screen.height) / 2};
    backdrop.size = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
    backdrop.drawOrder = -10;
    // A picture that covers the whole screen would otherwise compete with the buttons for taps.
    backdrop.hitTestable = false;

    MakeLabel(ScreenRoot(), "Title", "Vellumfall", {centreX, 250}, 72);
    MakeLabel(ScreenRoot(), "VersionText", std::string(GameVersion), {centreX, 320}, 26);
    auto& play = MakeButton(ScreenRoot(), "PlayButton", "Play", {centreX, 600});
    buttons_.Add(play, [this] {
        // Until the class selection exists, a new run is a Crusader's at the first glory level.
        RunSettings& run = World::Current().Instance<RunSettings>();
        // Assigning a fresh object replaces the whole record, so nothing chosen for an earlier run
        // carries over. This has to come before the floor is requested.
        run = RunSettings{};
        GetEngine().Scenes().LoadInBackground("Floor");
    });
    auto& quit = MakeButton(ScreenRoot(), "QuitButton", "Quit", {centreX, 720});
    buttons_.Add(quit, [this] { GetEngine().Quit(); });
}

}  // namespace vf
