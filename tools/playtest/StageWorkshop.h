#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "tools/playtest/DifficultyCurve.h"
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

/// Sets the move limit and the star scores of each stage file in `folder` and the range from the bot's games, and
/// prints the results with those. False when a stage cannot be brought near its target within the limits allowed, or a
/// run was stuck.
bool TuneStages(const DriverOptions& options, const StageRange& range, const std::filesystem::path& folder,
                std::ostream& out);

/// The stage numbers in the range that have a file in `folder`, in order.
std::vector<int> StageFiles(const std::filesystem::path& folder, const StageRange& range);

/// Stage numbers and the seed on which the bot wins each.
using SeedBook = std::map<int, std::uint64_t>;

/// A seeds file has a line "STAGE SEED" for each stage; lines that begin with # are comments. Throws, naming the line,
/// at anything else or at a stage named twice.
SeedBook ReadSeeds(const std::filesystem::path& file);
void WriteSeeds(const std::filesystem::path& file, const SeedBook& seeds);

/// Finds for each stage file in the range the first seed on which the bot wins the packed stage, and writes them into
/// the seeds file, keeping what it holds for the stages outside the range. Prints a line for each stage. False when a
/// stage was won on none of the seeds tried; the others are written all the same.
bool RecordSeeds(const DriverOptions& options, const StageRange& range, const std::filesystem::path& folder,
                 const std::filesystem::path& file, std::ostream& out);

/// Plays each stage file in the range, packed, on its recorded seed, and prints a line for each. False when one has
/// no seed or is not won, or when a seed is recorded for a stage without a file.
bool ReplaySeeds(const DriverOptions& options, const StageRange& range, const std::filesystem::path& folder,
                 const std::filesystem::path& file, std::ostream& out);

/// A chart of the bot's wins on each stage as an SVG picture, from the lines that `playtest stages` prints in the file
/// `figures`, or else from games on the stage files in `folder`.
void ChartStages(const DriverOptions& options, const StageRange& range, const std::filesystem::path& folder,
                 const std::filesystem::path& figures, const std::filesystem::path& picture);

/// Pictures of the stage files in `folder` at their first move, side by side.
void DrawContactSheet(DriverOptions options, const StageRange& range, const std::filesystem::path& folder,
                      const std::filesystem::path& picture);

}  // namespace game
