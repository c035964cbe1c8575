/*
 * Floats a short gold or health message upwards and then removes it. MakeNewInstance creates the
 * entity without text; a setter fills it in and starts the movement. Each setter call starts
 * another Rise on the same entity, so an instance is meant for one message.
 */
#include "combat/WorldText.h"

#include "core/World.h"
#include "engine/Engine.h"

namespace vf {

namespace {

constexpr int kRiseSteps = 5;
constexpr float kRiseStep = 0.05f;
constexpr double kRiseWait = 0.1;
constexpr double kLinger = 1.0;

}  // namespace

WorldText WorldText::MakeNewInstance(engine::Entity& parent, engine::Vec2 position) {
    engine::Entity& text = parent.AddChild("WorldText");
    text.position = position;
    text.size = {0, 0};
    text.textStyle.size = 0.32f;
    text.textStyle.color = {255, 230, 120, 255};
    text.drawOrder = 70;
    text.hitTestable = false;
    return WorldText(text);
}

void WorldText::SetGoldGain(int gold) {
    text_.text = "+" + std::to_string(gold) + " gold! <sprite=1>";
    StartAnimation();
}

void WorldText::SetHealthLoss(int health) {
    text_.text = "-" + std::to_string(health) + " health! <sprite=0>";
    StartAnimation();
}

void WorldText::StartAnimation() {
    World::Current().GetEngine().Routines().Start(text_.Routines(), Rise(text_));
}

// Works on the entity alone, so the WorldText that started it may already be gone. Five steps of
// 0.05 lift the text by 0.25 over 0.5 seconds; after a further second it is destroyed.
engine::Routine WorldText::Rise(engine::Entity& text) {
    for (int i = 0; i < kRiseSteps; ++i) {
        text.position.y += kRiseStep;
        co_await engine::Wait{kRiseWait};
    }
    co_await engine::Wait{kLinger};
    text.Destroy();
}

}  // namespace vf
