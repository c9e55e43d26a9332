#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/stage/Stage.h"
#include "tools/playtest/Driver.h"

namespace game {

/// How one game of the bot went.
struct Trial {
    bool won = false;
    bool stuck = false;  ///< The board did not settle, or offered no move.
    int movesLeft = 0;
    int score = 0;
    int stars = 0;
    std::int64_t frames = 0;
};

/// Plays one stage in a game of its own, from the archive unless a record is given. What went wrong in a stuck run
/// goes to standard error, with the script that repeats it.
Trial RunTrial(const DriverOptions& options, int stage, const std::optional<Stage>& record = std::nullopt);

/// That many trials, on successive seeds.
std::vector<Trial> RunTrials(DriverOptions options, int runs, int stage,
                             const std::optional<Stage>& record = std::nullopt);

/// The line that `playtest stages` prints.
std::string Summarize(int stage, const std::vector<Trial>& trials);

}  // namespace game
