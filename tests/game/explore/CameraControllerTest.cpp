/*
 * Drives the floor camera through simulated time and checks zooming, dragging, drifting back to
 * the hero and panning to a cell. These share one position and one record of the last activity: a
 * drag or a pan step marks activity, and the drift waits until more than two seconds have passed
 * without any. Time moves only when a test steps the engine, and the camera must be updated after
 * each step, which Frames does. The gesture tests add the scene's input in front of the same
 * camera.
 */
#include "explore/CameraController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "support/TestWorld.h"

namespace vf {
namespace {

// The floor camera of a scene on the default 540 x 960 screen, with a hero sprite it can find.
class CameraControllerTest : public ::testing::Test, public testing_support::TestWorld {
  protected:
    CameraControllerTest() {
        hero = &scene.WorldRoot().AddChild("Hero");
        // The hero is looked up on demand rather than kept as a pointer, so the camera finds
        // nothing once the entity has been destroyed and swept.
        camera.SetHeroSprite([this] { return scene.Find("Hero"); });
    }

    // Frames of the given length, each followed by the camera's per-frame update.
    void Frames(double seconds, engine::Micros step = engine::FixedStep, float wheel = 0,
                bool menu = false) {
        const engine::Micros end = engine->GetClock().NowMicros() + engine::ToMicros(seconds);
        while (engine->GetClock().NowMicros() < end) {
            // The last step is cut to what is left, so the span ends exactly on time even when it
            // is no multiple of the step.
            engine->Step(std::min(step, end - engine->GetClock().NowMicros()));
            camera.Update(wheel, menu);
        }
    }
    float DistanceToHero() const { return (hero->position - camera.Position()).Length(); }

    // The scene must be declared before the camera, which is built from it and destroyed first.
    engine::Scene scene{*engine, "Floor"};
    CameraController camera{scene};
    engine::Entity* hero = nullptr;
};

TEST_F(CameraControllerTest, StartsAtTheStartingSizeAndIsTheWorldsInstanceWhileItLives) {
    EXPECT_FLOAT_EQ(scene.MainCamera().halfHeight, CameraController::startingOrthoSize);
    EXPECT_EQ(CameraController::Instance(), &camera);
    {
        engine::Camera other;
        CameraController replacement(scene, other);
        EXPECT_EQ(CameraController::Instance(), &replacement);
    }
    // The first camera still lives, but the instance does not go back to it when its replacement
    // ends.
    EXPECT_EQ(CameraController::Instance(), nullptr);
}

TEST_F(CameraControllerTest, ZoomStaysWithinItsLimits) {
    struct Case {
        const char* what;
        std::function<void(CameraController&)> act;
        float size;
    };
    // A pinch divides the size by its factor, so 5 / 1.25 is 4, and a wheel notch takes 2 away.
    // The result is held between 3 and 8.
    const std::vector<Case> cases{
        {"pinch out by 0.5 clamps 10 to 8", [](auto& c) { c.ScaleMultiplicatively(0.5f); }, 8},
        {"pinch in by 2 clamps 2.5 to 3", [](auto& c) { c.ScaleMultiplicatively(2); }, 3},
        {"pinch in by 1.25", [](auto& c) { c.ScaleMultiplicatively(1.25f); }, 4},
        {"a factor of 0 is ignored", [](auto& c) { c.ScaleMultiplicatively(0); }, 5},
        {"add 1.5", [](auto& c) { c.ScaleAdditively(1.5f); }, 6.5f},
        {"add 4 clamps to 8", [](auto& c) { c.ScaleAdditively(4); }, 8},
        {"take 2.5 clamps to 3", [](auto& c) { c.ScaleAdditively(-2.5f); }, 3},
        {"a wheel notch up zooms in by 2", [](auto& c) { c.Update(1, false); }, 3},
        {"a wheel notch down zooms out by 2", [](auto& c) { c.Update(-1, false); }, 7},
        {"two notches down clamp to 8", [](auto& c) { c.Update(-2, false); }, 8},
        {"a wheel under a menu does nothing", [](auto& c) { c.Update(1, true); }, 5},
    };
    for (const Case& c : cases) {
        // Each case starts from size 5 again, or the results would build on one another.
        scene.MainCamera().halfHeight = CameraController::startingOrthoSize;
        c.act(camera);
        EXPECT_FLOAT_EQ(camera.Size(), c.size) << c.what;
    }
}

TEST_F(CameraControllerTest, TranslateMovesAgainstTheFingerByTwiceTheSizePerScreenHeight) {
    struct Case {
        float size;
        engine::Vec2 finger;
        engine::Vec2 moved;
    };
    // 960 pixels high: one pixel is 2 * size / 960 world units; screen y points down.
    const std::vector<Case> cases{
        {5, {96, 0}, {-1, 0}},
        {5, {0, 96}, {0, 1}},
        {3, {-160, 320}, {1, 2}},
        {8, {60, -60}, {-1, -1}},
    };
    for (const Case& c : cases) {
        scene.MainCamera().halfHeight = c.size;
        // Lets the camera go idle first, so that the last check of the loop can show that a drag
        // marks activity.
        Frames(2.5);
        ASSERT_TRUE(camera.Idle());
        camera.SetPosition({2, -1});
        camera.Translate(c.finger.x, c.finger.y);
        EXPECT_NEAR(camera.Position().x, 2 + c.moved.x, 1e-5) << c.size;
        EXPECT_NEAR(camera.Position().y, -1 + c.moved.y, 1e-5) << c.size;
        EXPECT_FALSE(camera.Idle());
    }
}

TEST_F(CameraControllerTest, IdleOnlyAfterMoreThanTwoSecondsWithoutActivity) {
    hero->position = {0, 0};
    Frames(1.9);
    EXPECT_FALSE(camera.Idle());
    camera.SetIdle(true);  // any value marks activity
    Frames(1.9);
    EXPECT_FALSE(camera.Idle());
    // 1.9 s and 0.15 s make 2.05 s since the mark, just past the limit.
    Frames(0.15);
    EXPECT_TRUE(camera.Idle());
}

TEST_F(CameraControllerTest, DriftsBackToTheHeroAtOneUnitASecondOnceIdle) {
    hero->position = {3, 4};
    Frames(1.9);
    EXPECT_EQ(camera.Position(), (engine::Vec2{0, 0})) << "no drift before 2 s";
    // The first frame ending past 2 s drifts; 2.5 s later the camera has come 2.5 units.
    Frames(0.1 + 2.5);
    const float travelled = camera.Position().Length();
    // The drift starts on a frame boundary, so the distance may be off by a frame or two.
    EXPECT_NEAR(travelled, 2.5, 2 * engine::ToSeconds(engine::FixedStep));
    // The hero at (3, 4) is 5 units away, so the direction is (0.6, 0.8).
    EXPECT_NEAR(camera.Position().x / travelled, 0.6, 1e-4);
    EXPECT_NEAR(camera.Position().y / travelled, 0.8, 1e-4);
    Frames(3);
    EXPECT_LE(DistanceToHero(), CameraController::snapBackMinDelta);
    // The camera stops on the first frame that brings it within the minimum distance, so the gap
    // that remains is barely below it.
    EXPECT_GT(DistanceToHero(), CameraController::snapBackMinDelta - 0.02f);
    const engine::Vec2 stopped = camera.Position();
    Frames(1);
    EXPECT_EQ(camera.Position(), stopped);
}

TEST_F(CameraControllerTest, ALongFrameLandsOnTheHeroInsteadOfOvershooting) {
    hero->position = {5, 0};
    Frames(2.05);
    ASSERT_GT(DistanceToHero(), 4.9f);
    // Ten seconds at one unit a second would carry the camera 10 units across a gap of less than
    // 5.
    engine->Step(engine::ToMicros(10));
    camera.Update(0, false);
    EXPECT_LE(DistanceToHero(), 1e-5);
}

TEST_F(CameraControllerTest, NoDriftUnderAMenuOrWithoutAHero) {
    hero->position = {3, 4};
    Frames(3, engine::FixedStep, 0, true);
    EXPECT_EQ(camera.Position(), (engine::Vec2{0, 0}));
    hero->Destroy();
    // Destroy only marks the entity; the sweep removes it. With no menu open now, the missing hero
    // is all that holds the drift back.
    scene.SweepDestroyed();
    Frames(1);
    EXPECT_EQ(camera.Position(), (engine::Vec2{0, 0}));
    camera.CenterOnHero();
    EXPECT_EQ(camera.Position(), (engine::Vec2{0, 0}));
}

TEST_F(CameraControllerTest, PrettyVisibleMeansTheCentralSixtyPercentOnBothAxes) {
    struct Case {
        float size;
        engine::Vec2 point;
        bool visible;
    };
    // Size 5 on 540 x 960 shows 5.625 x 10 units: the central part is +-1.6875 by +-3.
    const std::vector<Case> cases{
        {5, {0, 0}, true},      {5, {1.6f, 2.9f}, true}, {5, {-1.6f, -2.9f}, true},
        {5, {1.8f, 0}, false},  {5, {-1.8f, 0}, false},  {5, {0, 3.1f}, false},
        {5, {0, -3.1f}, false}, {8, {2.6f, 4.7f}, true}, {8, {2.8f, 0}, false},
        {3, {1.1f, 0}, false},  {3, {1.0f, 1.7f}, true}, {3, {0, 1.9f}, false},
    };
    // Moves the camera off the origin, so a check that forgot to subtract its position would fail.
    camera.SetPosition({10, -4});
    for (const Case& c : cases) {
        // The limits grow with the size: at 8 they are 2.7 by 4.8, and at 3 they are 1.0125 by
        // 1.8.
        scene.MainCamera().halfHeight = c.size;
        EXPECT_EQ(camera.PointIsPrettyVisible(engine::Vec2{10, -4} + c.point), c.visible)
            << c.size << " " << c.point.x << "," << c.point.y;
    }
}

TEST_F(CameraControllerTest, PanToACellAlreadyWellInViewDoesNotMove) {
    Frames(2.5);
    // The target is the cell's centre (1.5, 2.5), inside the central 1.6875 by 3.
    camera.PanToCoords({1, 2});
    Frames(0.5, 10000);
    EXPECT_EQ(camera.Position(), (engine::Vec2{0, 0}));
    EXPECT_TRUE(camera.Idle()) << "a pan that never steps marks no activity";
}

TEST_F(CameraControllerTest, PanStepsATenthEveryHundredthOfASecondUntilTheCellIsWellInView) {
    Frames(2.5, 10000);
    camera.PanToCoords({10, 0});
    // Half a unit is added on both axes because a pan aims at the cell's centre.
    const engine::Vec2 destination{10.5f, 0.5f};
    const engine::Vec2 unit = destination / destination.Length();
    std::vector<engine::Vec2> positions{camera.Position()};
    for (int frame = 0; frame < 200; ++frame) {
        Frames(0.01, 10000);
        positions.push_back(camera.Position());
        // The pan ends after about 89 steps, and the remaining frames last little more than a
        // second, so the camera cannot turn idle within the loop.
        EXPECT_FALSE(camera.Idle()) << "a pan under way is activity, so no drift fights it";
    }
    // The first step is taken at once, then one a hundredth of a second.
    const std::size_t steps =
        static_cast<std::size_t>(std::lround(positions.back().Length() / 0.1f));
    ASSERT_GT(steps, 50u);
    for (std::size_t i = 1; i < positions.size(); ++i) {
        // One step is taken by the call itself, so after frame i there have been i + 1, until the
        // pan stops and the count stays put.
        const std::size_t expectedSteps = std::min(i + 1, steps);
        EXPECT_NEAR(positions[i].x, unit.x * 0.1f * expectedSteps, 1e-3) << i;
        EXPECT_NEAR(positions[i].y, unit.y * 0.1f * expectedSteps, 1e-3) << i;
    }
    EXPECT_TRUE(camera.PointIsPrettyVisible(destination));
    // Goes back one step to show that the cell was not yet well in view there.
    camera.SetPosition(positions.back() - unit * 0.1f);
    EXPECT_FALSE(camera.PointIsPrettyVisible(destination)) << "it stops at the first step in view";
}

TEST_F(CameraControllerTest, ANewPanReplacesOneUnderWay) {
    camera.PanToCoords({30, 0});
    Frames(0.05, 10000);
    const engine::Vec2 before = camera.Position();
    ASSERT_GT(before.x, 0.5f);
    // Straight up from where the first pan had got to.
    camera.PanToCoords({static_cast<int>(std::floor(before.x - 0.5f)), 20});
    Frames(0.1, 10000);
    EXPECT_NEAR(camera.Position().x, before.x, 0.01f) << "the pan to the east has ended";
    // Ten frames and the immediate first step make 11 steps of 0.1.
    EXPECT_NEAR(camera.Position().y, before.y + 1.1f, 0.01f);
}

TEST_F(CameraControllerTest, RecentresOnTheHeroAfterTheDelay) {
    hero->position = {4, -2};
    camera.CenterOnHeroAfter(0.05);
    Frames(0.04, 10000);
    EXPECT_EQ(camera.Position(), (engine::Vec2{0, 0}));
    Frames(0.01, 10000);
    // The camera jumps straight onto the hero when the delay ends, with no drift and no minimum
    // distance left over.
    EXPECT_EQ(camera.Position(), hero->position);
}

// The floor scene's registrations, as a finger drives them.
class CameraGesturesTest : public CameraControllerTest {
  protected:
    CameraGesturesTest() {
        auto& input = scene.Input();
        input.OnAnyGesture([this](const engine::Gesture& g) { camera.HandleAnyGesture(g); });
        input.OnLongPress(0.5, [this](const engine::Gesture& g) { camera.HandleLongPress(g); });
        input.OnPinch([this](const engine::Gesture& g) { camera.HandlePinch(g); });
    }
};

TEST_F(CameraGesturesTest, ALongPressDragPansWithTheFinger) {
    Frames(3);
    ASSERT_TRUE(camera.Idle());
    auto& input = scene.Input();
    input.PointerDown({200, 300}, engine->Now());
    input.PointerMove({205, 300}, engine->Now());
    EXPECT_EQ(camera.Position(), (engine::Vec2{0, 0})) << "not yet a long press";
    Frames(0.6);
    // The finger has been down longer than the registered 0.5 s, but the press begins only when
    // the input is given the new time.
    input.Update(engine->Now());
    EXPECT_FALSE(camera.Idle()) << "the long press began";
    input.PointerMove({301, 396}, engine->Now());
    // Counted from the last point before the press, the finger moved 96 pixels on both axes, which
    // is one unit at size 5.
    EXPECT_NEAR(camera.Position().x, -1, 1e-5);
    EXPECT_NEAR(camera.Position().y, 1, 1e-5);
    // The finger is still down here: holding it without moving is no activity, so the camera goes
    // idle before the release.
    Frames(2.5);
    ASSERT_TRUE(camera.Idle());
    input.PointerUp({301, 396}, engine->Now());
    EXPECT_FALSE(camera.Idle()) << "the long press ended";
}

TEST_F(CameraGesturesTest, APinchZoomsByItsFactorWhileExecuting) {
    auto& input = scene.Input();
    input.Pinch(engine::GestureState::Began, 1.25f, {270, 480});
    // The factor that comes with the start of a pinch is not applied.
    EXPECT_FLOAT_EQ(camera.Size(), 5);
    input.Pinch(engine::GestureState::Executing, 1.25f, {270, 480});
    EXPECT_FLOAT_EQ(camera.Size(), 4);
    input.Pinch(engine::GestureState::Executing, 0.5f, {270, 480});
    // Factors act on the current size, not on the size at the start: 5 / 1.25 is 4, then 4 / 0.5
    // is 8.
    EXPECT_FLOAT_EQ(camera.Size(), 8);
    input.Pinch(engine::GestureState::Ended, 1, {270, 480});
    EXPECT_FLOAT_EQ(camera.Size(), 8);
}

}  // namespace
}  // namespace vf
