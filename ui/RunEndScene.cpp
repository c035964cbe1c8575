/*
 * Shows a headline given at construction over a short summary of the player's level and gold, with
 * one button that loads FirstScene. The name is a parameter too, so one class can serve several
 * endings.
 */
#include "ui/RunEndScene.h"

#include "content/Player.h"
#include "engine/Engine.h"
#include "ui/GameScenes.h"
#include "ui/Widgets.h"

namespace vf {

RunEndScene::RunEndScene(engine::Engine& engine, std::string name, std::string headline)
    : Scene(engine, std::move(name)), headline_(std::move(headline)), buttons_(*this) {}

void RunEndScene::Start() {
    const auto& screen = GetEngine().GetScreen();
    const float centreX = static_cast<float>(screen.width) / 2;
    auto& backdrop = ScreenRoot().AddChild("Backdrop");
    backdrop.picture = "UI/MenuBackground";
    backdrop.position = {centreX, static_cast<float>(screen.height) / 2};
    backdrop.size = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
    backdrop.drawOrder = -10;
    // The backdrop spans the screen, so it is left out of hit testing to keep taps for the button.
    backdrop.hitTestable = false;
    MakeLabel(ScreenRoot(), "Headline", headline_, {centreX, 300}, 56);
    // The player is read when the scene starts, not when it is constructed, so the summary shows
    // the values of that moment.
    const Player& player = Player::GetInstance();
    MakeLabel(
        ScreenRoot(), "Summary",
        "Level " + std::to_string(player.level) + ", " + std::to_string(player.gold) + " gold",
        {centreX, 380}, 28);
    auto& back = MakeButton(ScreenRoot(), "MainMenuButton", "Main Menu", {centreX, 720});
    buttons_.Add(back, [this] { GetEngine().Scenes().LoadInBackground(FirstScene); });
}

}  // namespace vf
