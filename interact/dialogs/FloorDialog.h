#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Buttons.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHost.h"

namespace vf {

// A button of a dialog as the player sees it.
struct DialogButton {
    std::string name;
    std::string caption;
    bool shown = false;
};

// What an open dialog shows: its texts, top to bottom, and its buttons.
struct DialogState {
    std::string dialog;
    std::vector<std::string> texts;
    std::vector<DialogButton> buttons;
};

// How a dialog talks to the floor under it: it covers the floor (exploration input paused) and,
// as it closes, hands the floor back.
struct FloorHooks {
    std::function<void()> menuShowing;
    std::function<void()> switchBack;
};

// A panel of the floor screen built under the scene's screen root while it shows, and destroyed
// as it hides, so its widgets can be found by name exactly while they are on the screen.
class FloorDialog {
  public:
    FloorDialog(engine::Scene& scene, FloorHooks hooks, std::string name);
    virtual ~FloorDialog();
    FloorDialog(const FloorDialog&) = delete;
    FloorDialog& operator=(const FloorDialog&) = delete;

    bool IsShowing() const { return root_ != nullptr; }
    // Removes the widgets without handing the floor back.
    void Hide();
    // The shown texts and every button with whether it is shown; empty when hidden.
    DialogState Describe() const;
    // Whether the shown panel lies under a screen point. In the frame it was hidden in it still
    // covers the whole screen: the tap on its button that hid it is not the floor's too.
    bool Covers(engine::Vec2 screenPoint) const;
    // The dialog's name, also the name of its panel entity.
    const std::string& Name() const { return name_; }

  protected:
    // Builds the panel at the screen's centre, replacing one already shown.
    engine::Entity& Open(engine::Vec2 size);
    engine::Entity& AddText(engine::Entity& parent, std::string name, std::string text,
                            engine::Vec2 at, float size, float wrap = 0);
    // A button on the panel; presses are ignored once the dialog has begun to close.
    engine::Entity& AddButton(std::string name, std::string caption, engine::Vec2 at,
                              std::function<void()> onPress);
    // Hides after a short wait and then hands the floor back; no button works meanwhile.
    void CloseAfter(double seconds);
    // The dialog waits to close; its choice has been made.
    bool Closing() const { return closing_; }
    // Hides and hands the floor back at once.
    void Close();
    // The dialog covers the floor.
    void CoverFloor();
    void PlaySound(const std::string& sound);
    // Calls OnPointer every frame while the dialog shows.
    void WatchPointer();
    // The press in progress, once a frame; `down` false when no press is down.
    virtual void OnPointer(bool down, engine::Vec2 point);
    // The widgets are about to go: forget what points at them.
    virtual void OnHide() {}

    engine::Scene& scene_;
    engine::Entity* root_ = nullptr;

  private:
    engine::Routine CloseLater(double seconds);
    engine::Routine PointerLoop();

    FloorHooks hooks_;
    std::string name_;
    engine::Buttons buttons_;
    std::vector<engine::Entity*> buttonWidgets_;
    engine::RoutineHost routines_;
    bool closing_ = false;
    // The frame the panel was last hidden in.
    std::int64_t hiddenInFrame_ = -1;
};

}  // namespace vf
