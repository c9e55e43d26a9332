/*
 * Compares real time with game time: SystemEnvironment runs on the device's clock, while
 * Time::Now() and the fixture's environment advance with the frames that Step plays.
 */
#include "engine/time/Environment.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/time/Time.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using EnvironmentTest = EngineTest;

TEST_F(EnvironmentTest, TheDevicesTimeSinceStartGoesOnWhileTheGameStandsStill) {
    const SystemEnvironment device(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    const double slept = device.SecondsSinceStart();
    // The bounds are loose because a sleep can overrun on a busy machine.
    EXPECT_GE(slept, 0.05);
    EXPECT_LT(slept, 60.0);

    // Half a minute of game time passes in a moment of the device's.
    Step(static_cast<int>(Time::FramesFor(30)));
    EXPECT_DOUBLE_EQ(Time::Now(), 30.0);
    EXPECT_LT(device.SecondsSinceStart() - slept, 10.0) << "game time does not move the device's clock";
    EXPECT_EQ(environment.SecondsSinceStart(), Time::Now()) << "a repeated game must log the same";
}

}  // namespace
}  // namespace engine
