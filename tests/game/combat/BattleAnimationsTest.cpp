/*
 * Runs each battle animation as a routine on a sprite and samples its position, spin, opacity or
 * picture at chosen moments of the simulated clock. Starting a routine carries it to its first
 * wait at once, so the first step shows before any time passes and later steps need the engine to
 * advance. Advance takes seconds, while Step(1000) gives one-millisecond frames for animations
 * whose waits are shorter than a 60 Hz frame.
 */
#include <gtest/gtest.h>

#include "combat/BattleAnimations.h"
#include "support/TestEngine.h"

namespace {

using engine::Vec2;

struct BattleAnimationsTest : ::testing::Test {
    // Members are built in this order: e refers into t, and sprite is a child of root, so t must
    // stay before e and root before sprite.
    testing_support::TestEngine t;
    engine::Engine& e = *t.engine;
    engine::Entity root{"root", engine::Space::World};
    engine::Entity& sprite = root.AddChild("sprite");

    // The routine is tied to the sprite's own routines, which is what lets destroying the sprite
    // stop it.
    void Run(engine::Routine routine) { e.Routines().Start(sprite.Routines(), std::move(routine)); }
};

TEST_F(BattleAnimationsTest, ABumpWalksOneUnitPerStepAndLandsOnTheGoal) {
    sprite.position = {0, 2.25f};
    Run(vf::anim::MoveTo(sprite, {0, -4.3f}, 0.05));
    // 6.55 units: six steps of one unit, each followed by 0.05 s, then the snap.
    EXPECT_EQ(sprite.position, (Vec2{0, 1.25f}));
    e.Advance(0.05);
    EXPECT_FLOAT_EQ(sprite.position.y, 0.25f);
    // Four more waits of 0.05 s take four units: 0.25 - 4 = -3.75.
    e.Advance(0.2);
    EXPECT_NEAR(sprite.position.y, -3.75f, 1e-5) << "0.55 away: not yet within 0.5";
    e.Advance(0.05);
    EXPECT_EQ(sprite.position, (Vec2{0, -4.3f})) << "the last step is shorter than a unit";
}

TEST_F(BattleAnimationsTest, AMoveToAPointAlreadyCloseSnapsAtOnce) {
    sprite.position = {1.7f, 0.4f};
    // The offset is (0.1, 0.3), about 0.32 units long and so within the 0.5 snap distance.
    Run(vf::anim::MoveTo(sprite, {1.6f, 0.1f}, 0.05));
    EXPECT_EQ(sprite.position, (Vec2{1.6f, 0.1f}));
}

TEST_F(BattleAnimationsTest, AShakeJittersWithinATenthAndComesBack) {
    sprite.position = {-1.7f, 0.4f};
    Run(vf::anim::Shake(sprite, sprite.position, e.GlobalRandom()));
    // Samples fall at 0, 0.05, 0.10 and 0.15 s; the 1e-6 margin absorbs float rounding.
    for (int step = 0; step < 4; ++step) {
        EXPECT_LE((sprite.position - Vec2{-1.7f, 0.4f}).Length(), 0.1f + 1e-6f);
        e.Advance(0.05);
    }
    EXPECT_EQ(sprite.position, (Vec2{-1.7f, 0.4f})) << "back home after 0.2 s";
}

TEST_F(BattleAnimationsTest, ASwirlCirclesThroughItsStartAndReturns) {
    sprite.position = {0, 2.25f};
    Run(vf::anim::Swirl(sprite));
    EXPECT_NEAR(sprite.position.x, 0, 1e-5) << "step 0 is the start itself (angle -pi)";
    e.Advance(0.06);
    EXPECT_GT(sprite.position.x, 0);
    e.Advance(0.24);
    EXPECT_EQ(sprite.position, (Vec2{0, 2.25f}));
}

void StepMilliseconds(engine::Engine& e, int count) {
    for (int i = 0; i < count; ++i) {
        e.Step(1000);
    }
}

TEST_F(BattleAnimationsTest, ASpinTurnsOnceInATenthOfASecondWhenFramesAllowIt) {
    Run(vf::anim::Spin(sprite));
    EXPECT_FLOAT_EQ(sprite.spin, 36);
    // One step of 36 degrees at the start and five more in 50 ms give 6 * 36 = 216.
    StepMilliseconds(e, 50);
    EXPECT_FLOAT_EQ(sprite.spin, 216);
    StepMilliseconds(e, 50);
    EXPECT_FLOAT_EQ(sprite.spin, 0);
}

TEST_F(BattleAnimationsTest, StepsShorterThanAFrameTakeAFrameEach) {
    Run(vf::anim::Spin(sprite));
    e.Advance(3 * engine::ToSeconds(engine::FixedStep));
    EXPECT_FLOAT_EQ(sprite.spin, 144) << "one 0.01 s step per 60 Hz frame";
}

TEST_F(BattleAnimationsTest, TheRedFlashPeaksAtTenStepsAndHidesTheOverlay) {
    sprite.visible = false;
    Run(vf::anim::RedFlash(sprite, 0.05f));
    EXPECT_TRUE(sprite.visible);
    float peak = 0;
    // Ten steps of 0.05 reach 0.5. The 30-frame limit ends the loop even if the overlay stays
    // visible, and the last check then fails.
    for (int frame = 0; frame < 30 && sprite.visible; ++frame) {
        peak = std::max(peak, sprite.opacity);
        e.Step(1000);
    }
    EXPECT_NEAR(peak, 0.5f, 1e-5);
    EXPECT_FALSE(sprite.visible);
}

TEST_F(BattleAnimationsTest, ACrumbleFadesOverOneSecondThenDestroys) {
    auto& particles = sprite.AddChild("Particles");
    Run(vf::anim::Crumble(sprite));
    EXPECT_FLOAT_EQ(sprite.opacity, 0.95f);
    e.Advance(0.2);
    EXPECT_FALSE(particles.visible) << "particles stop when three quarters remain";
    EXPECT_FALSE(sprite.Destroyed());
    e.Advance(0.8);
    EXPECT_TRUE(sprite.Destroyed());
}

TEST_F(BattleAnimationsTest, TheClockBlinksFiveTimesAndStaysHighlighted) {
    sprite.picture = "Clock";
    Run(vf::anim::BlinkClock(sprite, "Clock", "HighlightedClock"));
    std::vector<std::string> looks{sprite.picture};
    for (int i = 0; i < 4; ++i) {
        e.Advance(0.3);
        looks.push_back(sprite.picture);
    }
    const std::vector<std::string> expected{"HighlightedClock", "Clock", "HighlightedClock",
                                            "Clock", "HighlightedClock"};
    EXPECT_EQ(looks, expected);
}

TEST_F(BattleAnimationsTest, AnAnimationEndsWithItsEntity) {
    sprite.position = {0, 0};
    Run(vf::anim::MoveTo(sprite, {0, -10}, 0.05));
    sprite.Destroy();
    e.Advance(1);
    EXPECT_EQ(sprite.position, (Vec2{0, -1})) << "no step after the entity went";
}

TEST_F(BattleAnimationsTest, AFloatingTextRisesThenVanishes) {
    Run(vf::anim::RiseAndVanish(sprite));
    EXPECT_FLOAT_EQ(sprite.position.y, 0.05f);
    // The first 0.05 plus four rises of 0.05, one per 0.1 s, make 0.25.
    e.Advance(0.4);
    EXPECT_FLOAT_EQ(sprite.position.y, 0.25f);
    // This reaches 1.45 s and the next advance 1.55 s, so the text must vanish between the two.
    e.Advance(1.05);
    EXPECT_FALSE(sprite.Destroyed());
    e.Advance(0.1);
    EXPECT_TRUE(sprite.Destroyed());
}

}  // namespace
