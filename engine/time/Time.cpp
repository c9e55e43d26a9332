/*
 * Reads the engine's frame count, 0 without an engine, and turns seconds into whole frames.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"

namespace engine {

std::int64_t Time::Frame() {
    return Engine::Exists() ? Engine::Current().m_frame : 0;
}

std::int64_t Time::FramesFor(float seconds) {
    constexpr double kRoundingSlack = 0.01;  // 0.1f is a little more than six frames.
    constexpr double kLongest = 1e12;
    const double frames = std::ceil(double{seconds} * kFramesPerSecond - kRoundingSlack);
    // 0.5 s gives ceil(29.99) = 30. Zero, negative and NaN input give 1; the cap keeps the cast in
    // range.
    return frames > 1 ? static_cast<std::int64_t>(std::min(frames, kLongest)) : 1;
}

}  // namespace engine
