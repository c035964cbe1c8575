/*
 * Feeds hand-built SDL events through the input translator into a gesture recogniser and checks
 * the taps and pinches that come out. Window positions pass through the letterbox first, so
 * expected points are logical ones: x less 230 and y less 20. The fixture's callbacks collect the
 * gestures in order of arrival, and the tests compare both their number and their content.
 */
#include "platform/sdl/SdlInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GestureKind;
using engine::GestureState;
using engine::Vec2;

// A window of 1000x1000 units: the screen sits at scale 1 with borders of 230 and 20.
struct SdlInputTest : ::testing::Test {
    engine::Gestures gestures;
    vf::SdlInput input;
    vf::Letterbox letterbox = vf::Letterbox::Fit({1000, 1000}, {1000, 1000}, {});
    std::vector<engine::Gesture> taps;
    std::vector<engine::Gesture> pinches;
    // The clock stands still, so a press and its release happen at the same moment.
    double now = 0;

    void SetUp() override {
        gestures.OnTap([this](const engine::Gesture& g) { taps.push_back(g); });
        gestures.OnPinch([this](const engine::Gesture& g) { pinches.push_back(g); });
    }

    void Send(const SDL_Event& event) {
        input.Handle(event, gestures, now, letterbox, {1000, 1000});
    }
    void Mouse(Uint32 type, int x, int y, Uint32 device = 0) {
        SDL_Event e{};
        // SDL_Event is a union whose members all begin with the type, so setting it through button
        // also sets it for the handler. Zeroing the event first leaves no stray values in the
        // other fields.
        e.button.type = type;
        e.button.which = device;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        Send(e);
    }
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.tfinger.type = type;
        e.tfinger.fingerId = id;
        // SDL gives touch positions as fractions of the window, unlike the mouse's pixels;
        // dividing by 1000 lets tests write both in the same units.
        e.tfinger.x = x / 1000;
        e.tfinger.y = y / 1000;
        Send(e);
    }
    void Wheel(int notches) {
        SDL_Event e{};
        e.wheel.type = SDL_MOUSEWHEEL;
        e.wheel.y = notches;
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        e.wheel.mouseX = 500;
        e.wheel.mouseY = 520;
        Send(e);
    }
    std::vector<float> PinchScales() const {
        std::vector<float> scales;
        for (const auto& p : pinches) {
            scales.push_back(p.scale);
        }
        return scales;
    }
};

TEST_F(SdlInputTest, AClickIsATapAtTheLogicalPoint) {
    // 330 - 230 = 100 and 120 - 20 = 100.
    Mouse(SDL_MOUSEBUTTONDOWN, 330, 120);
    Mouse(SDL_MOUSEBUTTONUP, 330, 120);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].point, (Vec2{100, 100}));
}

TEST_F(SdlInputTest, APressInTheBordersIsIgnored) {
    // x 100 lies left of the screen, which starts at 230. The release at 300 is inside, yet
    // without an accepted press it makes no tap.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 500);
    Mouse(SDL_MOUSEBUTTONUP, 300, 500);
    // The screen ends at y 980, so 995 is in the lower border.
    Finger(SDL_FINGERDOWN, 1, 500, 995);
    Finger(SDL_FINGERUP, 1, 500, 500);
    EXPECT_TRUE(taps.empty());
    EXPECT_FALSE(gestures.PointerIsDown());
}

TEST_F(SdlInputTest, ADragOutOfTheScreenEndsAtItsEdge) {
    Mouse(SDL_MOUSEBUTTONDOWN, 500, 500);
    SDL_Event move{};
    move.motion.type = SDL_MOUSEMOTION;
    move.motion.x = 990;
    move.motion.y = 500;
    Send(move);
    // 990 - 230 = 760 is held to the screen's width of 540. The drag goes on at the edge and still
    // needs its release.
    EXPECT_EQ(gestures.PointerPosition(), (Vec2{540, 480}));
    Mouse(SDL_MOUSEBUTTONUP, 990, 500);
    EXPECT_FALSE(gestures.PointerIsDown());
}

TEST_F(SdlInputTest, TheWheelIsAQuickPinchAtTheCursor) {
    Wheel(1);
    Wheel(-2);
    const float in = vf::SdlInput::WheelStep;
    // A wheel event makes three gestures: began at 1, one step of scale, ended at 1. Two notches
    // back divide by the step twice, within a single event.
    const std::vector<float> expected = {1, in, 1, 1, 1 / (in * in), 1};
    ASSERT_EQ(pinches.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(pinches[i].scale, expected[i], 1e-5) << i;
    }
    EXPECT_EQ(pinches[0].state, GestureState::Began);
    EXPECT_EQ(pinches[1].state, GestureState::Executing);
    EXPECT_EQ(pinches[2].state, GestureState::Ended);
    EXPECT_EQ(pinches[1].point, (Vec2{270, 500}));
}

TEST_F(SdlInputTest, OneFingerTaps) {
    Finger(SDL_FINGERDOWN, 1, 330, 120);
    Finger(SDL_FINGERUP, 1, 330, 120);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].point, (Vec2{100, 100}));
}

TEST_F(SdlInputTest, TwoFingersPinchByTheRatioOfTheirDistancesAndNeverTap) {
    Finger(SDL_FINGERDOWN, 1, 400, 500);
    Finger(SDL_FINGERDOWN, 2, 600, 500);
    // The fingers spread from 200 to 300 apart, then close to 150.
    Finger(SDL_FINGERMOTION, 2, 700, 500);
    // The scale is relative to the previous event, not to the start: 300 / 200 = 1.5, then 150 /
    // 300 = 0.5.
    Finger(SDL_FINGERMOTION, 1, 550, 500);
    Finger(SDL_FINGERUP, 1, 550, 500);
    Finger(SDL_FINGERUP, 2, 700, 500);
    EXPECT_TRUE(taps.empty());
    // The first finger up ends the pinch; the second adds neither another end nor a tap.
    ASSERT_EQ(pinches.size(), 4u);
    EXPECT_EQ(pinches[0].state, GestureState::Began);
    EXPECT_NEAR(pinches[1].scale, 1.5f, 1e-5);
    EXPECT_NEAR(pinches[2].scale, 0.5f, 1e-5);
    EXPECT_EQ(pinches[3].state, GestureState::Ended);
    // The focus is the midpoint of the fingers, in logical pixels.
    EXPECT_EQ(pinches[0].point, (Vec2{270, 480}));
    // (550 + 700) / 2 = 625, less the border of 230.
    EXPECT_EQ(pinches[2].point, (Vec2{395, 480}));
    EXPECT_FALSE(gestures.PointerIsDown());
}

TEST_F(SdlInputTest, TouchesSynthesisedAsMouseEventsAreNotCountedTwice) {
    // SDL marks mouse events it makes from touches with this device id. The finger events already
    // report the same touch.
    Mouse(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_TOUCH_MOUSEID);
    Mouse(SDL_MOUSEBUTTONUP, 500, 500, SDL_TOUCH_MOUSEID);
    EXPECT_TRUE(taps.empty());
}

}  // namespace
