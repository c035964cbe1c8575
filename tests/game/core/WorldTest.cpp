/*
 * Checks how the world keeps one object per type. Instance makes the object on first use and holds
 * it across scene changes until Reset, whereas Bind registers an object that the caller owns. Find
 * only looks, giving null where there is nothing.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "support/TestWorld.h"

namespace {

struct Tally {
    int battlesWon = 0;
};

TEST(WorldTest, ProcessWideRecordsOutliveSceneChangesAndResetOnRequest) {
    testing_support::TestWorld t;
    auto& scenes = t.engine->Scenes();
    for (const char* name : {"One", "Two"}) {
        scenes.Register(
            name, [name](engine::Engine& e) { return std::make_unique<engine::Scene>(e, name); });
    }
    scenes.Load("One");
    t.world.Instance<Tally>().battlesWon = 3;
    scenes.LoadInBackground("Two");
    // The background load is finished by this step; the name check below confirms that the scene
    // did change.
    t.engine->Step(engine::FixedStep);
    ASSERT_EQ(t.engine->CurrentScene()->Name(), "Two");
    EXPECT_EQ(t.world.Instance<Tally>().battlesWon, 3);
    t.world.Reset<Tally>();
    EXPECT_EQ(t.world.Find<Tally>(), nullptr);
    EXPECT_EQ(t.world.Instance<Tally>().battlesWon, 0) << "made afresh on next use";
}

TEST(WorldTest, ABoundControllerIsOnlyForgottenByItself) {
    testing_support::TestWorld t;
    Tally first;
    Tally second;
    t.world.Bind(&first);
    t.world.Bind(&second);  // a new scene's controller replaces the old one
    // The old controller may go away after the new one is bound, so its Unbind must not remove
    // second.
    t.world.Unbind(&first);
    EXPECT_EQ(t.world.Find<Tally>(), &second);
    t.world.Unbind(&second);
    EXPECT_EQ(t.world.Find<Tally>(), nullptr);
}

}  // namespace
