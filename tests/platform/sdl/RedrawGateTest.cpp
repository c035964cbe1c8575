/*
 * Asks one gate, frame after frame, whether to draw. The order of the calls matters: a call that
 * answers true also settles the change it reported, so the same question then gets false.
 */
#include "platform/sdl/RedrawGate.h"

#include <gtest/gtest.h>

#include "support/TestEngine.h"

namespace {

TEST(RedrawGate, DrawsTheFirstFrameThenOnlyChangesNewScenesAndInvalidations) {
    testing_support::TestEngine t;
    engine::Scene title{*t.engine, "Title"};
    engine::Scene floor{*t.engine, "Floor"};
    auto& label = title.ScreenRoot().AddChild("Label");
    vf::RedrawGate gate;
    EXPECT_TRUE(gate.NeedsDrawing(&title)) << "the first frame";
    EXPECT_FALSE(gate.NeedsDrawing(&title)) << "an idle frame";
    label.text = "Loading";
    EXPECT_TRUE(gate.NeedsDrawing(&title)) << "a change";
    EXPECT_FALSE(gate.NeedsDrawing(&title));
    gate.Invalidate();
    EXPECT_TRUE(gate.NeedsDrawing(&title)) << "the window asked for a picture";
    EXPECT_TRUE(gate.NeedsDrawing(&floor)) << "another scene";
    EXPECT_TRUE(gate.NeedsDrawing(nullptr)) << "no scene";
    // The absence of a scene is remembered like a scene, so a second null frame is idle.
    EXPECT_FALSE(gate.NeedsDrawing(nullptr));
}

}  // namespace
