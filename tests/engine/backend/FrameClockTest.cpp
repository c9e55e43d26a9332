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
        for (int frame = 0; frame <= 10 * hertz; ++frame)
            steps += clock.TakeDueSteps(kStart + frame * 1000000us / hertz);
        EXPECT_EQ(steps, 601) << hertz;
    }
}

TEST(FrameClock, WritesOffALongStall) {
    FrameClock clock(kStart);
    EXPECT_EQ(clock.TakeDueSteps(kStart + 1h), FrameClock::kMostStepsPerFrame);
    EXPECT_EQ(clock.TakeDueSteps(kStart + 1h), 0);
    EXPECT_EQ(clock.TakeDueSteps(kStart + 1h + 17ms), 1);
}

}  // namespace
}  // namespace engine
