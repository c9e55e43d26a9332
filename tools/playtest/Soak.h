#pragma once

#include <cstdint>

namespace game {

struct DriverOptions;

struct SoakReport {
    std::int64_t frames = 0;
    int stagesStarted = 0;
    int violations = 0;
};

/// Plays the whole game at random and without patience, on shipped and generated stages, checking the board whenever
/// it waits. Each violation goes to standard error with what repeats it.
SoakReport Soak(const DriverOptions& options, float minutes);

}  // namespace game
