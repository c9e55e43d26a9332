#include "engine/time/Environment.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/time/Time.h"

namespace engine {
namespace {

TEST(EnvironmentTest, TheDevicesTimeSinceStartGoesOnWhileTheGameStandsStill) {
    const SystemEnvironment device(false);
    const ScriptedEnvironment scripted;
    const double gameTime = Time::Now();
    std::this_thread::sleep_for(std::chrono::milliseconds(60));

    EXPECT_GE(device.SecondsSinceStart(), 0.05);
    EXPECT_LT(device.SecondsSinceStart(), 60.0);
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_EQ(scripted.SecondsSinceStart(), gameTime) << "a repeated game must log the same";
}

}  // namespace
}  // namespace engine
