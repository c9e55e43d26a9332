#pragma once

#include <cstdint>

namespace engine {

/// Game time. It advances in equal steps, whatever the display does.
struct Time {
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kStep = 1.f / kFramesPerSecond;

    /// The number of the frame that is running, or that ran last.
    static std::int64_t Frame();
    /// Seconds since the engine started.
    static double Now() { return static_cast<double>(Frame()) / kFramesPerSecond; }
    /// How many frames a wait lasts: the first that covers it, and at least one.
    static std::int64_t FramesFor(float seconds);
};

}  // namespace engine
