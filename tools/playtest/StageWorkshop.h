#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "tools/playtest/Driver.h"

namespace game {

/// Which stages a command is about, and how thoroughly it goes about them.
struct StageRange {
    int from = 1;
    int to = 300;
    int runs = 1;
    int jobs = 1;

    int Count() const { return std::max(to - from + 1, 0); }
};

/// Prints the bot's results on the packed stages, a line each. False when a run was stuck.
bool ReportStages(const DriverOptions& options, const StageRange& range, std::ostream& out);

/// Writes a stage file into `folder` for each sketch of a text in which the lines "stage N" begin them.
void ImportSketches(const std::string& text, const std::filesystem::path& folder);

/// The share of its games that the bot should win: falling through the game, in waves of ten stages.
float TargetWinRate(int stage, const Stage& record);

/// Sets the move limit and the star scores of each stage file in `folder` from the bot's games, and prints the results
/// with those. False when a stage cannot be brought near its target within the limits allowed, or a run was stuck.
bool TuneStages(const DriverOptions& options, const StageRange& range, const std::filesystem::path& folder,
                std::ostream& out);

/// Prints for each packed stage its number and the first seed on which the bot wins it.
void FindWinningSeeds(const DriverOptions& options, const StageRange& range, std::ostream& out);

/// Pictures of the stage files in `folder` at their first move, side by side.
void DrawContactSheet(DriverOptions options, const StageRange& range, const std::filesystem::path& folder,
                      const std::filesystem::path& picture);

}  // namespace game
