/*
 * Builds a dialog's panel under the screen root, helps subclasses fill it with text and buttons,
 * and takes it down again. Open has to come first: AddButton works on root_, and Open itself runs
 * Hide, which stops the routines that WatchPointer and CloseAfter start. Closing goes through Hide
 * too, with Close adding the switchBack hook and CloseAfter delaying Close while closing_ mutes
 * the buttons. A non-null root_ is what marks the dialog as showing.
 */
#include "interact/dialogs/FloorDialog.h"

#include <algorithm>

#include "audio/NoiseMaker.h"
#include "core/ScreenLayers.h"
#include "engine/Engine.h"
#include "interact/dialogs/DialogLook.h"

namespace vf {

namespace {

// Dialogs stand in front of the floor screen's own widgets.
constexpr int kDialogOrder = ScreenLayers::Dialogs;

// Walks the tree depth first, a parent's text before its children's. A child that is not shown
// takes its whole subtree out of the result; a button loses only its own caption, which Describe
// lists separately.
void CollectTexts(const engine::Entity& entity, const std::vector<engine::Entity*>& buttons,
                  std::vector<std::string>& out) {
    for (const auto& child : entity.Children()) {
        if (!child->Shown() || child->Destroyed()) {
            continue;
        }
        const bool isButton =
            std::find(buttons.begin(), buttons.end(), child.get()) != buttons.end();
        if (!isButton && !child->text.empty()) {
            out.push_back(child->text);
        }
        CollectTexts(*child, buttons, out);
    }
}

}  // namespace

FloorDialog::FloorDialog(engine::Scene& scene, FloorHooks hooks, std::string name)
    : scene_(scene), hooks_(std::move(hooks)), name_(std::move(name)), buttons_(scene) {}

FloorDialog::~FloorDialog() {
    // The subclass part is already gone here, so Hide reaches the empty OnHide of this class, not
    // an override.
    Hide();
}

engine::Entity& FloorDialog::Open(engine::Vec2 size) {
    // Besides removing an old panel, this cancels a close still waiting from the last showing,
    // which would otherwise take down the new one.
    Hide();
    closing_ = false;
    root_ = &scene_.ScreenRoot().AddChild(name_);
    const auto& screen = scene_.GetEngine().GetScreen();
    root_->position = {static_cast<float>(screen.width) / 2, static_cast<float>(screen.height) / 2};
    root_->size = size;
    root_->picture = "UI/Panel";
    root_->fill = DialogLook::PanelFill;
    root_->drawOrder = kDialogOrder;
    return *root_;
}

bool FloorDialog::Covers(engine::Vec2 screenPoint) const {
    return (root_ && root_->Contains(screenPoint)) ||
           hiddenInFrame_ == scene_.GetEngine().GetClock().Frame();
}

void FloorDialog::Hide() {
    routines_.StopAllRoutines();
    // The buttons are unregistered while their entities still exist, as root_->Destroy() below
    // takes the widgets away.
    for (engine::Entity* button : buttonWidgets_) {
        buttons_.Remove(*button);
    }
    buttonWidgets_.clear();
    if (root_) {
        OnHide();
        root_->Destroy();
        root_ = nullptr;
        // Set only when a panel was really taken down, so hiding a closed dialog does not make
        // Covers claim the screen.
        hiddenInFrame_ = scene_.GetEngine().GetClock().Frame();
    }
}

engine::Entity& FloorDialog::AddText(engine::Entity& parent, std::string name, std::string text,
                                     engine::Vec2 at, float size, float wrap) {
    auto& label = parent.AddChild(std::move(name));
    label.position = at;
    label.size = {0, 0};
    label.text = std::move(text);
    label.textStyle.size = size;
    label.textStyle.color = DialogLook::Parchment;
    label.textStyle.wrapWidth = wrap;
    label.hitTestable = false;
    label.drawOrder = kDialogOrder + 2;
    return label;
}

engine::Entity& FloorDialog::AddButton(std::string name, std::string caption, engine::Vec2 at,
                                       std::function<void()> onPress) {
    auto& button = root_->AddChild(std::move(name));
    button.position = at;
    button.size = DialogLook::ButtonSize;
    button.picture = "UI/Button";
    button.fill = DialogLook::ButtonFill;
    button.text = std::move(caption);
    // The caption scales with the button: a height of 70 gives a text size of 31.5.
    button.textStyle.size = DialogLook::ButtonSize.y * 0.45f;
    button.textStyle.color = DialogLook::ButtonText;
    button.drawOrder = kDialogOrder + 3;
    buttons_.Add(button, [this, press = std::move(onPress)] {
        if (!closing_) {
            press();
        }
    });
    buttonWidgets_.push_back(&button);
    return button;
}

DialogState FloorDialog::Describe() const {
    DialogState state;
    if (!root_) {
        return state;
    }
    state.dialog = name_;
    CollectTexts(*root_, buttonWidgets_, state.texts);
    for (const engine::Entity* button : buttonWidgets_) {
        state.buttons.push_back({button->Name(), button->text, button->Shown()});
    }
    return state;
}

void FloorDialog::CloseAfter(double seconds) {
    if (!IsShowing() || closing_) {
        return;
    }
    closing_ = true;
    // Started on routines_, so a Hide during the wait cancels the close and switchBack is not
    // called.
    scene_.GetEngine().Routines().Start(routines_, CloseLater(seconds));
}

engine::Routine FloorDialog::CloseLater(double seconds) {
    co_await engine::Wait{seconds};
    Close();
}

void FloorDialog::Close() {
    // Read before Hide clears root_, so closing a hidden dialog does not hand the floor back.
    const bool wasShowing = IsShowing();
    Hide();
    if (wasShowing && hooks_.switchBack) {
        hooks_.switchBack();
    }
}

void FloorDialog::CoverFloor() {
    if (hooks_.menuShowing) {
        hooks_.menuShowing();
    }
}

void FloorDialog::PlaySound(const std::string& sound) {
    NoiseMaker::Instance().Play(sound);
}

void FloorDialog::WatchPointer() {
    scene_.GetEngine().Routines().StartWatcher(routines_, PointerLoop());
}

engine::Routine FloorDialog::PointerLoop() {
    // Has no exit of its own; it runs until Hide stops routines_.
    while (true) {
        co_await engine::NextFrame{};
        const auto& input = scene_.Input();
        OnPointer(input.PointerIsDown(), input.PointerPosition());
    }
}

void FloorDialog::OnPointer(bool, engine::Vec2) {}

}  // namespace vf
