/*
 * Hands the clock made-up moments, so no test has to wait, and counts the steps it says are due.
 */
#include "engine/backend/FrameClock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

const FrameClock::Clock::time_point kStart;

TEST(FrameClock, GivesSixtyStepsASecondOnAnyDisplay) {
    for (const int hertz : {20, 30, 50, 60, 75, 144}) {
        FrameClock clock(kStart);
        int steps = 0;
        // Both ends count: 600 steps for ten seconds and one due at the very start. Multiplying
        // before dividing keeps rounding errors from adding up.
        for (int frame = 0; frame <= 10 * hertz; ++frame)
            steps += clock.TakeDueSteps(kStart + frame * 1000000us / hertz);
        EXPECT_EQ(steps, 601) << hertz;
    }
}

TEST(FrameClock, WritesOffALongStall) {
    FrameClock clock(kStart);
    EXPECT_EQ(clock.TakeDueSteps(kStart + 1h), FrameClock::kMostStepsPerFrame);
    // The rest of the hour is dropped, not owed, so 17 ms later a single step of 16.7 ms is due.
    EXPECT_EQ(clock.TakeDueSteps(kStart + 1h), 0);
    EXPECT_EQ(clock.TakeDueSteps(kStart + 1h + 17ms), 1);
}

TEST(FrameClock, DrawsEveryOtherStepOnceThePlayerHasLeftItAlone) {
    FrameClock clock(kStart);
    const auto stepsOver = [&](FrameClock::Clock::time_point lastInput, int pictures) {
        int steps = 0;
        for (int picture = 0; picture < pictures; ++picture) steps += clock.TakeDueSteps(clock.NextPicture(lastInput));
        return steps;
    };
    EXPECT_EQ(stepsOver(kStart, 590), 590) << "less than ten seconds, or 600 steps, after the last input";
    // Goes on from step 590 to 610, past the limit of 600.
    stepsOver(kStart, 20);
    EXPECT_EQ(stepsOver(kStart, 30), 60) << "more than ten seconds after it";
    EXPECT_EQ(stepsOver(clock.NextStep(), 30), 30) << "touched again";
}

}  // namespace
}  // namespace engine
