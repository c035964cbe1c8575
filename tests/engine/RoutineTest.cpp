/*
 * Runs coroutines on an engine whose clock the tests move by hand, and checks when each one
 * resumes, in which order, and what ends it: its own end, a stop, an exception, the loss of its
 * host or a scene change. A test starts routines for a host, moves time with Advance or Step, and
 * compares a trace of strings or a counter that the routines fill. The routines hold references to
 * the test's locals, so those must live until time has moved for the last time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "support/TestEngine.h"

using engine::NextFrame;
using engine::Routine;
using engine::RoutineHost;
using engine::Wait;

namespace {

// The order of the members matters: `e` refers into `t`, and `host`, declared last, is destroyed
// while the engine still exists.
struct RoutineTest : ::testing::Test {
    testing_support::TestEngine t;
    engine::Engine& e = *t.engine;
    RoutineHost host;
};

Routine Fade(float& value, double& endedAt, engine::Engine& e) {
    for (int i = 0; i < 6; ++i) {
        value += 0.2f;
        co_await Wait{0.07};
    }
    co_await Wait{0.6};
    endedAt = e.Now();
}

TEST_F(RoutineTest, ChainedWaitsEndAtTheExactSumOfTheirSpans) {
    float value = 0;
    double endedAt = -1;
    e.Routines().Start(host, Fade(value, endedAt, e));
    EXPECT_FLOAT_EQ(value, 0.2f) << "a routine runs at once up to its first wait";
    // At 1.0 s the last wait still has 0.02 s to go, so the value is complete but the end is not
    // recorded.
    e.Advance(1.0);
    EXPECT_EQ(endedAt, -1);
    EXPECT_FLOAT_EQ(value, 1.2f);
    e.Advance(0.1);
    // The routine sees the time it was due, not a frame's edge; 1.02 s lies between two 60 Hz
    // frames. Were each wait rounded up to whole frames, 0.07 s would take five and the end would
    // come at 1.1 s.
    EXPECT_DOUBLE_EQ(endedAt, 1.02);
}

// The name is taken by value because callers pass temporaries, which would be gone by the first
// resume; the trace is shared by reference.
Routine Record(std::vector<std::string>& trace, std::string name, double first, double second) {
    trace.push_back(name + ":start");
    co_await Wait{first};
    trace.push_back(name + ":middle");
    co_await Wait{second};
    trace.push_back(name + ":end");
}

TEST_F(RoutineTest, RoutinesInterleaveOnlyAtTheirWaitsInTheOrderTheyBecameDue) {
    std::vector<std::string> trace;
    e.Routines().Start(host, Record(trace, "a", 0.5, 0.5));
    e.Routines().Start(host, Record(trace, "b", 0.2, 0.1));
    e.Advance(2);
    // Both starts run inside Start. After that b is due at 0.2 and 0.3 s, and a at 0.5 and 1.0 s.
    const std::vector<std::string> expected{"a:start", "b:start",  "b:middle",
                                            "b:end",   "a:middle", "a:end"};
    EXPECT_EQ(trace, expected);
}

TEST_F(RoutineTest, EqualDueTimesResumeInTheOrderTheyWereScheduled) {
    std::vector<std::string> trace;
    e.Routines().Start(host, Record(trace, "a", 0.25, 0.25));
    e.Routines().Start(host, Record(trace, "b", 0.25, 0.25));
    e.Advance(1);
    // Both are due at 0.25 and 0.5 s. Since a resumes first, it also schedules its second wait
    // first and keeps its place.
    const std::vector<std::string> expected{"a:start",  "b:start", "a:middle",
                                            "b:middle", "a:end",   "b:end"};
    EXPECT_EQ(trace, expected);
}

// Never ends by itself; without the wait in the loop, the call that starts it would not return.
Routine Count(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

TEST_F(RoutineTest, ARoutineResumesAtMostOncePerFrame) {
    int ticks = 0;
    e.Routines().Start(host, Count(ticks));
    e.Step(engine::FixedStep);
    e.Step(engine::FixedStep);
    // One tick from Start and one from each of the two steps.
    EXPECT_EQ(ticks, 3);
}

// A watcher runs every frame for as long as its host lives; only the routines that end count
// against the engine being idle.
TEST_F(RoutineTest, IdleOnceEveryRoutineButTheWatchersHasEnded) {
    int ticks = 0;
    double endedAt = -1;
    float value = 0;
    EXPECT_TRUE(e.Routines().Idle());
    e.Routines().StartWatcher(host, Count(ticks));
    EXPECT_TRUE(e.Routines().Idle());
    e.Routines().Start(host, Fade(value, endedAt, e));
    EXPECT_FALSE(e.Routines().Idle());
    e.Advance(1.0);
    EXPECT_FALSE(e.Routines().Idle()) << "the fade's last wait is still running";
    e.Advance(0.1);
    EXPECT_GE(endedAt, 0);
    EXPECT_TRUE(e.Routines().Idle());
    // The count includes watchers, which Idle leaves out.
    EXPECT_EQ(e.Routines().Count(), 1u) << "the watcher still runs";
    // About 66 frames of 60 Hz pass in 1.1 s, so the watcher kept running beside the fade.
    EXPECT_GT(ticks, 60);
}

TEST_F(RoutineTest, ARoutineOfADestroyedHostNeverResumes) {
    std::vector<std::string> trace;
    auto owner = std::make_unique<RoutineHost>();
    e.Routines().Start(*owner, Record(trace, "gone", 0.1, 0.1));
    // The first part already ran inside Start, so the trace keeps its one line; the routine is
    // removed with its host.
    owner.reset();
    e.Advance(1);
    EXPECT_EQ(trace, std::vector<std::string>{"gone:start"});
    EXPECT_EQ(e.Routines().Count(), 0u);
}

TEST_F(RoutineTest, StoppingAllRoutinesOfAHostSparesLaterOnes) {
    std::vector<std::string> trace;
    e.Routines().Start(host, Record(trace, "old", 0.1, 0.1));
    // Ends what runs at this moment and leaves the host usable for the next start.
    host.StopAllRoutines();
    e.Routines().Start(host, Record(trace, "new", 0.1, 0.1));
    e.Advance(1);
    const std::vector<std::string> expected{"old:start", "new:start", "new:middle", "new:end"};
    EXPECT_EQ(trace, expected);
}

Routine Parent(std::vector<std::string>& trace, engine::Engine& e) {
    trace.push_back("parent:start");
    // The child runs as part of the parent, which goes on at 0.3 + 0.2 = 0.5 s. The time's text
    // "0.500000" is cut to its first four characters.
    co_await Record(trace, "child", 0.3, 0.2);
    trace.push_back("parent:after child at " + std::to_string(e.Now()).substr(0, 4));
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEndFirst) {
    std::vector<std::string> trace;
    e.Routines().Start(host, Parent(trace, e));
    e.Advance(1);
    const std::vector<std::string> expected{"parent:start", "child:start", "child:middle",
                                            "child:end", "parent:after child at 0.50"};
    EXPECT_EQ(trace, expected);
}

Routine Fails() {
    // The wait makes the exception leave the routine during Advance, not inside Start.
    co_await Wait{0.1};
    throw std::runtime_error("the rat bit the cable");
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsRoutineAndIsLogged) {
    std::vector<std::string> trace;
    e.Routines().Start(host, Fails());
    // Due at 0.2 s, after the failure at 0.1 s, so its end shows that the engine went on running
    // the others.
    e.Routines().Start(host, Record(trace, "other", 0.2, 0.2));
    e.Advance(1);
    EXPECT_TRUE(t.Logged(engine::LogLevel::Exception, "the rat bit the cable"));
    EXPECT_EQ(trace.back(), "other:end");
}

TEST_F(RoutineTest, StopEndsOneRoutine) {
    std::vector<std::string> trace;
    const auto id = e.Routines().Start(host, Record(trace, "a", 0.1, 0.1));
    EXPECT_TRUE(e.Routines().IsRunning(id));
    e.Routines().Stop(id);
    EXPECT_FALSE(e.Routines().IsRunning(id));
    e.Advance(1);
    EXPECT_EQ(trace.size(), 1u);
}

// Starts one routine through the scene itself and one on the host of a child entity, so a scene
// change can be checked for both.
class Recorder final : public engine::Scene {
  public:
    Recorder(engine::Engine& e, std::vector<std::string>& trace, std::string sceneName,
             std::string tag)
        : Scene(e, std::move(sceneName)), trace_(trace), name_(std::move(tag)) {}
    void Start() override {
        StartRoutine(Record(trace_, name_, 0.2, 0.2));
        auto& sprite = WorldRoot().AddChild("sprite");
        GetEngine().Routines().Start(sprite.Routines(),
                                     Record(trace_, name_ + "-sprite", 0.2, 0.2));
    }

  private:
    std::vector<std::string>& trace_;
    std::string name_;
};

TEST_F(RoutineTest, ASceneChangeEndsTheOldScenesRoutinesAndItsEntities) {
    std::vector<std::string> trace;
    e.Scenes().Register("One", [&](engine::Engine& en) {
        return std::make_unique<Recorder>(en, trace, "One", "one");
    });
    e.Scenes().Register("Two", [&](engine::Engine& en) {
        return std::make_unique<Recorder>(en, trace, "Two", "two");
    });
    ASSERT_TRUE(e.Scenes().Load("One"));
    // Both routines of the first scene are still in their first wait of 0.2 s, so a "middle" line
    // from either would mean that it survived the change.
    e.Advance(0.1);
    e.Scenes().LoadInBackground("Two");
    EXPECT_EQ(e.CurrentScene()->Name(), "One") << "a background load waits for the frame's end";
    e.Step(engine::FixedStep);
    EXPECT_EQ(e.CurrentScene()->Name(), "Two");
    e.Advance(1);
    for (const auto& line : trace) {
        EXPECT_NE(line, "one:middle");
        EXPECT_NE(line, "one-sprite:middle");
    }
    EXPECT_EQ(trace.back().substr(0, 3), "two");
}

TEST_F(RoutineTest, LoadingAnUnknownSceneIsLoggedAndKeepsTheCurrentOne) {
    std::vector<std::string> trace;
    e.Scenes().Register("One", [&](engine::Engine& en) {
        return std::make_unique<Recorder>(en, trace, "One", "one");
    });
    e.Scenes().Load("One");
    EXPECT_FALSE(e.Scenes().Load("Nowhere"));
    EXPECT_EQ(e.CurrentScene()->Name(), "One");
    EXPECT_TRUE(t.Logged(engine::LogLevel::Error, "Nowhere"));
}

TEST_F(RoutineTest, AdvanceMovesTheClockByExactlyTheTimeAsked) {
    // A 60 Hz frame in whole microseconds is 16667, so 14 of them make 233338 and the fifteenth is
    // cut to the remaining 16662.
    e.Advance(0.25);
    EXPECT_DOUBLE_EQ(e.Now(), 0.25);
    EXPECT_EQ(e.GetClock().Frame(), 15) << "0.25 s is 14 full 60 Hz frames and one short one";
}

}  // namespace

namespace {

engine::Routine EndsAtOnce(int& runs) {
    ++runs;
    // Makes the function a coroutine although it never waits.
    co_return;
}

TEST(RoutineStartTest, ARoutineThatEndsAtOnceLeavesNothingRunning) {
    testing_support::TestEngine t;
    engine::RoutineHost host;
    int runs = 0;
    const auto id = t.engine->Routines().Start(host, EndsAtOnce(runs));
    EXPECT_EQ(runs, 1);
    // A routine that is over before Start returns gets the id 0, as there is nothing left to stop.
    EXPECT_EQ(id, 0u);
    EXPECT_EQ(t.engine->Routines().Count(), 0u);
}

}  // namespace
