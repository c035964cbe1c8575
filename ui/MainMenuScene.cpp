#include "ui/MainMenuScene.h"

#include <string>

#include "core/Version.h"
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
    backdrop.hitTestable = false;

    MakeLabel(ScreenRoot(), "Title", "Vellumfall", {centreX, 250}, 72);
    MakeLabel(ScreenRoot(), "VersionText", std::string(GameVersion), {centreX, 320}, 26);
    auto& quit = MakeButton(ScreenRoot(), "QuitButton", "Quit", {centreX, 720});
    buttons_.Add(quit, [this] { GetEngine().Quit(); });
}

}  // namespace vf
