#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "explore/LevelStateManager.h"
#include "game/interact/InteractFixture.h"
#include "interact/dialogs/FloorDialog.h"
#include "support/GameSounds.h"

namespace testing_support {

// A bare floor scene with a live level state, the player of a new run, and hooks that count how
// often a dialog covered the floor and handed it back. Widgets are reached by name, as a player
// (or the driver) reaches them: by touching them.
class DialogFixture : public InteractFixture {
  protected:
    DialogFixture() {
        AddGameSounds(engine->Assets());
        engine->Scenes().Register(
            "Floor", [](engine::Engine& e) { return std::make_unique<engine::Scene>(e, "Floor"); });
        engine->Scenes().Load("Floor");
        scene = engine->CurrentScene();
        level = std::make_unique<vf::LevelStateManager>(*scene);
        Hero();
    }

    vf::FloorHooks Hooks() {
        return {[this] { ++menuShowings; }, [this] { ++switchBacks; }};
    }

    engine::Entity* Widget(const std::string& name) { return scene->Find(name); }
    bool Shown(const std::string& name) {
        const engine::Entity* e = Widget(name);
        return e && e->Shown();
    }
    // Touches a shown widget and lets go at once, then lets one frame pass.
    void Tap(const std::string& name) {
        engine::Entity* e = Widget(name);
        ASSERT_TRUE(e && e->Shown()) << name << " is not shown";
        const engine::Vec2 at = e->WorldPosition();
        scene->Input().PointerDown(at, engine->Now());
        scene->Input().PointerUp(at, engine->Now());
        engine->Advance(Frame);
    }
    // A press held at a point for one frame, then moved, then let go.
    void Press(engine::Vec2 at) {
        scene->Input().PointerDown(at, engine->Now());
        engine->Advance(Frame);
    }
    void MoveTo(engine::Vec2 at) {
        scene->Input().PointerMove(at, engine->Now());
        engine->Advance(Frame);
    }
    void Release() {
        scene->Input().PointerUp(scene->Input().PointerPosition(), engine->Now());
        engine->Advance(Frame);
    }
    engine::Vec2 Centre(const std::string& name) {
        engine::Entity* e = Widget(name);
        return e ? e->WorldPosition() : engine::Vec2{-1000, -1000};
    }
    // Sounds played since the fixture started, by name.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        for (const auto& s : audio->sounds) {
            names.push_back(s.name);
        }
        return names;
    }
    int CountSound(const std::string& name) const {
        int n = 0;
        for (const auto& s : audio->sounds) {
            n += s.name == name ? 1 : 0;
        }
        return n;
    }
    static bool HasText(const vf::DialogState& state, const std::string& text) {
        return std::find(state.texts.begin(), state.texts.end(), text) != state.texts.end();
    }
    static const vf::DialogButton* Button(const vf::DialogState& state, const std::string& name) {
        for (const auto& b : state.buttons) {
            if (b.name == name) {
                return &b;
            }
        }
        return nullptr;
    }

    static constexpr double Frame = 1.0 / 60;

    engine::Scene* scene = nullptr;
    std::unique_ptr<vf::LevelStateManager> level;
    int menuShowings = 0;
    int switchBacks = 0;
};

}  // namespace testing_support
