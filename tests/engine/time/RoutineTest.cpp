/*
 * Checks when routines start, resume and stop. Around and Outer are small coroutines that leave
 * notes in the shared diary; a test starts them on host, plays frames with Step and compares the
 * notes. Frame counts assume sixty frames a second. TakeDiary also empties the diary, while
 * reading diary leaves it as it is.
 */
#include "engine/tween/Tween.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

class RoutineTest : public EngineTest {
protected:
    Routine Around(Wait wait, Action before, Action after) {
        before();
        co_await wait;
        after();
    }

    Routine Outer(Routine inner) {
        co_await std::move(inner);
        Note("outer")();
    }

    Node& parent = NewNode();
    Node& node = parent.AddChild("host");
    Component& host = node.Add<Component>();
};

TEST_F(RoutineTest, WaitsEndOnTheirFrameAndInThePhasesOrder) {
    host.StartRoutine(Around(EndOfFrame(), Note("start"), Note("end-of-frame")));
    host.StartRoutine(Around(
        NextFrame(), [] {}, Note("next")));
    host.StartRoutine(Around(
        FixedStep(), [] {}, Note("fixed")));
    // 0.1 seconds is six frames: five steps leave this one waiting and the sixth ends it.
    host.StartRoutine(Around(
        Seconds(0.1f), [] {}, Note("tenth")));
    EXPECT_EQ(TakeDiary(), "start");
    Step(5);
    EXPECT_EQ(TakeDiary(), "fixed next end-of-frame");
    Step();
    EXPECT_EQ(TakeDiary(), "tenth");
}

TEST_F(RoutineTest, ARoutineStartedByAnotherRunsInsideItAndThenWaitsAFrame) {
    const Action startSecond = [&] {
        // StartRoutine runs the new routine up to its first wait before it returns, so "second" is
        // noted before "first".
        host.StartRoutine(Around(NextFrame(), Note("second"), Note("resumed")));
        Note("first")();
    };
    host.StartRoutine(Around(
        NextFrame(), [] {}, startSecond));
    Step();
    EXPECT_EQ(TakeDiary(), "second first");
    Step();
    EXPECT_EQ(TakeDiary(), "resumed");
}

TEST_F(RoutineTest, AChildHandsBackAtOnceWhenItEnds) {
    bool open = true;
    host.StartRoutine(Outer(Until([&] { return open; })));
    EXPECT_EQ(TakeDiary(), "outer");

    // The tween lasts three frames; on the fourth both parents resume together, with no extra
    // frame for each level of nesting.
    host.StartRoutine(Outer(Outer(Finished(tween::Scale(node, 2, 0.05f)))));
    Step(3);
    EXPECT_EQ(diary, "");
    Step();
    EXPECT_EQ(diary, "outer outer");
}

TEST_F(RoutineTest, EndsSilentlyHoweverItIsStoppedFromWithin) {
    RoutineHandle running;
    const Action stops[] = {
        [&] { running.Stop(); },
        [&] { host.StopAllRoutines(); },
        [&] { parent.CancelWork(); },
        [&] {
            parent.SetActive(false);
            parent.SetActive(true);
        },
    };
    for (const Action& stop : stops) {
        running = host.StartRoutine(Outer(Around(
            NextFrame(), [] {}, stop)));
        Step(3);
        EXPECT_FALSE(running.IsRunning());
        EXPECT_EQ(diary, "");
    }
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnHost) {
    const RoutineHandle running = host.StartRoutine(Around(
        Seconds(0.05f), [&] { parent.Destroy(); }, Note("late")));
    host.Invoke(0.05f, Note("late"));
    Step(10);
    EXPECT_FALSE(running.IsRunning());
    EXPECT_EQ(diary, "");
}

TEST_F(RoutineTest, AnInactiveHostStartsNoRoutineButKeepsTimedCallsUntilRecycled) {
    const Handle<Component> held = host;
    parent.SetActive(false);
    EXPECT_FALSE(host.StartRoutine(Around(NextFrame(), Note("ran"), [] {})).IsRunning());
    host.Invoke(0.1f, Note("kept"));
    host.Invoke(0.2f, Note("cancelled"));
    Step(6);
    // Six frames have passed: the 0.1 second call has run, and the 0.2 second one, due on the
    // twelfth, is dropped.
    node.Recycle();
    Step(20);
    EXPECT_EQ(diary, "kept");
    EXPECT_TRUE(held.Get() && !held.Live());
}

}  // namespace
}  // namespace engine
