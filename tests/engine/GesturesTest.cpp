/*
 * Drives engine::Gestures with hand-timed pointer events and checks which reports come out and in
 * what order. The fixture's handlers turn tap and press reports into short strings in one shared
 * list, so a whole interaction is compared at once, and press reports are also kept whole for
 * checks on their positions. Time is passed in as plain numbers, so nothing here waits; the tests
 * that expect a press call Update between the touch and the release.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Gestures.h"

namespace {

using engine::Gesture;
using engine::GestureKind;
using engine::GestureState;

// The last branch of each choice catches whatever was not named before it, so a kind or state
// added to the enums would read as "pinch" or "ended" until it gets its own branch.
std::string Describe(const Gesture& g) {
    const char* kind = g.kind == GestureKind::Tap         ? "tap"
                       : g.kind == GestureKind::LongPress ? "press"
                                                          : "pinch";
    const char* state = g.state == GestureState::Began       ? "began"
                        : g.state == GestureState::Executing ? "moved"
                                                             : "ended";
    return std::string(kind) + " " + state;
}

struct GesturesTest : ::testing::Test {
    engine::Gestures gestures;
    std::vector<std::string> seen;
    std::vector<Gesture> presses;
    void SetUp() override {
        gestures.OnTap([this](const Gesture& g) { seen.push_back(Describe(g)); });
        // The delay of 0.01 is shorter than the 0.02 between the touches at 1.0 and the Update at
        // 1.02, so that Update is late enough to begin the press.
        gestures.OnLongPress(0.01, [this](const Gesture& g) {
            seen.push_back(Describe(g));
            presses.push_back(g);
        });
    }
};

TEST_F(GesturesTest, AnInstantTouchIsATapOnly) {
    gestures.PointerDown({100, 100}, 1.0);
    gestures.PointerUp({100, 100}, 1.0);
    EXPECT_EQ(seen, std::vector<std::string>{"tap ended"});
}

TEST_F(GesturesTest, AShortHeldTouchIsBothAPressAndATap) {
    gestures.PointerDown({100, 100}, 1.0);
    gestures.Update(1.02);
    gestures.PointerUp({100, 100}, 1.1);
    // The order is part of the check: on release the tap is reported before the press ends.
    const std::vector<std::string> expected{"press began", "tap ended", "press ended"};
    EXPECT_EQ(seen, expected);
}

TEST_F(GesturesTest, ADragReportsItsMovesAndIsNoTap) {
    gestures.PointerDown({100, 100}, 1.0);
    gestures.Update(1.02);
    gestures.PointerMove({130, 100}, 1.05);
    gestures.PointerMove({130, 160}, 1.08);
    gestures.PointerUp({130, 160}, 1.1);
    const std::vector<std::string> expected{"press began", "press moved", "press moved",
                                            "press ended"};
    EXPECT_EQ(seen, expected);
    ASSERT_EQ(presses.size(), 4u);
    // Each delta is the step since the previous position, not since the touch: x goes from 100 to
    // 130, then y from 100 to 160. The start stays at the touch point to the end.
    EXPECT_EQ(presses[1].delta, (engine::Vec2{30, 0}));
    EXPECT_EQ(presses[2].delta, (engine::Vec2{0, 60}));
    EXPECT_EQ(presses[3].start, (engine::Vec2{100, 100}));
}

TEST_F(GesturesTest, AHoldPastTheTapLimitIsNoTap) {
    // Held for 0.9 where the earlier tap was held for 0.1, so the tap limit must lie between the
    // two.
    gestures.PointerDown({10, 10}, 0);
    gestures.Update(0.3);
    gestures.PointerUp({10, 10}, 0.9);
    const std::vector<std::string> expected{"press began", "press ended"};
    EXPECT_EQ(seen, expected);
}

TEST_F(GesturesTest, AnyGestureHandlersHearEveryReportAndRemovedHandlersNone) {
    std::vector<std::string> any;
    const auto id = gestures.OnAnyGesture([&](const Gesture& g) { any.push_back(Describe(g)); });
    const auto pinchId = gestures.OnPinch([&](const Gesture& g) {
        // to_string gives "0.500000", and its first three characters leave "0.5".
        seen.push_back(Describe(g) + " x" + std::to_string(g.scale).substr(0, 3));
    });
    gestures.Pinch(GestureState::Executing, 0.5f, {0, 0});
    gestures.PointerDown({1, 1}, 0);
    gestures.PointerUp({1, 1}, 0);
    const std::vector<std::string> expected{"pinch moved", "tap ended"};
    EXPECT_EQ(any, expected);
    EXPECT_EQ(seen.front(), "pinch moved x0.5");

    gestures.Remove(id);
    gestures.Remove(pinchId);
    gestures.Pinch(GestureState::Executing, 2, {0, 0});
    EXPECT_EQ(any.size(), 2u);
}

TEST_F(GesturesTest, AHandlerMayRemoveItselfWhileBeingCalled) {
    engine::Gestures own;
    int calls = 0;
    // Declared before the handler because the handler captures it by reference; it gets its real
    // value when OnTap returns, before the first tap reads it.
    engine::Gestures::Id id = 0;
    id = own.OnTap([&](const Gesture&) {
        ++calls;
        own.Remove(id);
    });
    own.PointerDown({0, 0}, 0);
    own.PointerUp({0, 0}, 0);
    // The second tap would raise the count to 2 if the removal made during the first had not held.
    own.PointerDown({0, 0}, 1);
    own.PointerUp({0, 0}, 1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
