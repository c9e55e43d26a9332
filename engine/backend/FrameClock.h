#pragma once

#include <chrono>

#include "engine/time/Time.h"

namespace engine {

/// Deals out the game's equal steps against real time, whatever the display's rate.
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    /// After a longer stall the rest of the lost time is written off, or a slow machine would never catch up.
    static constexpr int kMostStepsPerFrame = 6;

    /// A player who has touched nothing for this long is not watching closely: a picture is drawn every other step,
    /// which halves what the graphics driver costs while the game waits, and the game goes on at the same speed.
    static constexpr auto kRestAfter = std::chrono::seconds(10);

    /// The first step is due at once.
    explicit FrameClock(Clock::time_point now) : m_nextStep(now) {}

    Clock::time_point NextStep() const { return m_nextStep; }

    /// When to draw the next picture, the player's last touch or key having been at `lastInput`.
    Clock::time_point NextPicture(Clock::time_point lastInput) const {
        return m_nextStep - lastInput >= kRestAfter ? m_nextStep + kStep : m_nextStep;
    }

    /// How many steps to run now.
    int TakeDueSteps(Clock::time_point now) {
        if (now < m_nextStep) return 0;
        const auto due = (now - m_nextStep) / kStep + 1;
        m_nextStep += due * kStep;
        return due < kMostStepsPerFrame ? static_cast<int>(due) : kMostStepsPerFrame;
    }

private:
    static constexpr Clock::duration kStep = Clock::duration(std::chrono::seconds(1)) / Time::kFramesPerSecond;

    Clock::time_point m_nextStep;
};

}  // namespace engine
