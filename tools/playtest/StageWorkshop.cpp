/*
 * Sets up, measures and pictures stages, chiefly by letting the bot play them. The commands that
 * play many games give RunInWorkers two callbacks: the first plays one item and returns a line of
 * JSON, the second prints or collects that line and reads the outcome back out of it. Tuning,
 * charting and the contact sheet read the stage files in the folder, while reporting, recording
 * and replaying pass only a stage number and so play the packed stage. A tuned file must therefore
 * be packed before its seed is recorded.
 */
#include "tools/playtest/StageWorkshop.h"

#include <fmt/format.h>

#include <ostream>
#include <regex>
#include <sstream>

#include "core/stage/StageCheck.h"
#include "core/stage/StageJson.h"
#include "engine/resources/Files.h"
#include "engine/storage/Json.h"
#include "tools/playtest/Photographer.h"
#include "tools/playtest/Sketch.h"
#include "tools/playtest/Trial.h"
#include "tools/playtest/Workers.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr int kFewestMoves = 10;
constexpr int kMostMoves = 45;
// How far the win rate may fall below the target before Tune calls a stage too hard.
constexpr float kTolerance = 0.12f;

fs::path FileOf(const fs::path& folder, int stage) {
    return folder / fmt::format("{}.txt", stage);
}

Stage ReadStage(const fs::path& folder, int stage) {
    Stage record = ParseStage(ReadFile(FileOf(folder, stage)));
    // A record with a fault stops the command here, with the stage's number in the message, before
    // any game is played on it.
    if (const auto fault = FindStageFault(record)) throw std::runtime_error(fmt::format("stage {}: {}", stage, *fault));
    return record;
}

/// The moves that each game needed, fewest first. The bot pays no heed to its limit, so one round of games with the
/// highest limit tells how it would fare with any.
std::vector<int> MovesNeeded(const DriverOptions& options, int runs, int stage, Stage record) {
    record.limit_Move = kMostMoves;
    std::vector<int> needed;
    // A win with 15 of the 45 moves left needed 30. A lost game counts as 46, so that it sorts
    // behind the wins that kept within the limit.
    for (const Trial& trial : RunTrials(options, runs, stage, record))
        needed.push_back(trial.won ? kMostMoves - trial.movesLeft : kMostMoves + 1);
    std::ranges::sort(needed);
    return needed;
}

/// Half the wins earn a second star, and a fifth a third; but the second star's score stays at most 75% of the third's,
/// or their marks on the score bar would lie on each other.
void SetStarScores(Stage& record, std::vector<Trial>& trials) {
    constexpr std::int64_t kStep = 100;
    constexpr std::int64_t kSecondStarPercentAtMost = 75;
    std::vector<std::int64_t> scores;
    for (const Trial& trial : trials) {
        // Rounded down to whole hundreds: 12345 counts as 12300.
        if (trial.won) scores.push_back(trial.score / kStep * kStep);
    }
    // Without a win there is nothing to measure, and the record keeps the star scores it had.
    if (scores.empty()) return;
    std::ranges::sort(scores);
    // Of ten sorted wins this takes the sixth, which five reach, and below it the ninth, which two
    // reach. The lower bounds keep the scores apart when wins are worth next to nothing.
    record.scoreStar2 = std::max(scores[scores.size() / 2], 2 * kStep);
    record.scoreStar3 = std::max(scores[scores.size() * 4 / 5], record.scoreStar2 + kStep);
    // With 9000 and 10000 the second star drops to 7500. The smallest pair, 200 and 300, gives
    // 225, which rounds to 200, so the second star cannot sink below that.
    record.scoreStar2 = std::min(record.scoreStar2, record.scoreStar3 * kSecondStarPercentAtMost / 100 / kStep * kStep);
    // The lowest win or half the second star, whichever is less: 7500 gives 3750, rounded to 3700.
    // At least 100, which is still below the second star's least score of 200.
    record.scoreStar1 = std::max(std::min(scores.front(), record.scoreStar2 / 2) / kStep, std::int64_t{1}) * kStep;
    // The games were played before these scores were set, so their stars are worked out again for
    // Tune's summary.
    for (Trial& trial : trials)
        trial.stars = 1 + (trial.score >= record.scoreStar2) + (trial.score >= record.scoreStar3);
}

/// The fewest wins that a stage may have, whatever its place in the waves: the first stages teach.
float LeastWinRate(int stage) {
    return stage <= 10 ? 0.9f : stage <= 50 ? 0.5f : 0.15f;
}

// Plays two rounds: the first finds the move limit, the second is played with that limit and
// yields the star scores and the verdict.
std::string Tune(const DriverOptions& options, int runs, int stage, const fs::path& folder) {
    Stage record = ReadStage(folder, stage);
    const float target = TargetWinRate(stage, record);
    const std::vector<int> needed = MovesNeeded(options, runs, stage, record);
    // For stage 25 with a target of 0.735 and 20 runs, 14.7 rounds up to 15, so this takes the
    // fifteenth fewest moves: a limit with which 15 of those games would have been won. The clamp
    // keeps the index inside the list, which needs at least one run.
    const int enough = needed[std::clamp(static_cast<int>(std::ceil(target * static_cast<float>(runs))), 1, runs) - 1];
    // A beginner should finish with moves to spare, and play less well than the bot.
    const int spare = stage <= 10 ? 6 : stage <= 30 ? 2 : 0;
    // If the place falls on a lost game, enough is 46 and the limit ends at 45. The sum before
    // clamping is used again below, to tell a stage that needs fewer than ten moves.
    record.limit_Move = std::clamp(enough + spare, kFewestMoves, kMostMoves);

    // Games on other seeds than those that set the limit, so that the verdict and the stars are not flattered by them.
    DriverOptions fresh = options;
    fresh.seed += static_cast<std::uint64_t>(runs);
    std::vector<Trial> trials = RunTrials(fresh, runs, stage, record);
    SetStarScores(record, trials);
    // The file is written before the verdict is known, so a stage found too hard or stuck has its
    // new limit and stars as well.
    ReplaceFile(FileOf(folder, stage), FormatStage(record));

    const float rate = static_cast<float>(std::ranges::count_if(trials, &Trial::won)) / static_cast<float>(runs);
    Json line = ParseJson(Summarize(stage, trials));
    line["moves"] = record.limit_Move;
    line["target_wins"] = std::lround(target * static_cast<float>(runs));
    // The first match wins, so a stuck run outweighs the rest. At stage 25 the bar is 0.615, and
    // 13 wins of 20 pass where 12 do not. At stage 5 the floor of 0.9 outweighs the 0.88 that the
    // tolerance would allow.
    line["verdict"] = line["stuck"] != 0                                          ? "stuck"
                      : rate < std::max(target - kTolerance, LeastWinRate(stage)) ? "too hard"
                      : enough + spare < kFewestMoves                             ? "too easy"
                                                                                  : "good";
    return DumpJson(line);
}

}  // namespace

bool ReportStages(const DriverOptions& options, const StageRange& range, std::ostream& out) {
    bool sound = true;
    const auto play = [&](int item) {
        // Items count from 0, so from is added. Every number in the range is played, without a
        // look at which files exist.
        return Summarize(range.from + item, RunTrials(options, range.runs, range.from + item));
    };
    RunInWorkers(range.Count(), range.jobs, play, [&](int, const std::string& line) {
        out << line << '\n';
        sound &= ParseJson(line)["stuck"] == 0;
    });
    return sound;
}

void ImportSketches(const std::string& text, const fs::path& folder) {
    // The line break before a heading is part of the match, which keeps it out of the sketch
    // before.
    const std::regex heading(R"((?:^|\n)stage (\d{1,4}))");
    for (std::sregex_iterator found(text.begin(), text.end(), heading), end; found != end;) {
        const int stage = std::stoi(found->str(1));
        const auto first = (*found)[0].second;
        // Runs from the end of this heading to the start of the next, or to the end of the text.
        // The number and first must be taken beforehand, because ++found moves on to the next
        // match; it is also the loop's only step.
        const std::string sketch(first, ++found == end ? text.end() : (*found)[0].first);
        try {
            // Written one by one: sketches before a faulty one stay on disk, and a stage that
            // appears twice keeps its later sketch.
            ReplaceFile(FileOf(folder, stage), FormatStage(ParseSketch(sketch)));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("stage {}: {}", stage, error.what()));
        }
    }
}

float TargetWinRate(int stage, const Stage& record) {
    // By the stage's last digit: the fifth is a hill and the tenth a peak, each followed by a breather.
    constexpr float kWave[] = {-0.22f, 0.18f, 0.08f, 0.02f, -0.04f, -0.14f, 0.16f, 0.05f, -0.02f, -0.08f};
    // The first ten stages and the easy ones return before the wave is applied.
    if (stage <= 10) return 1;
    if (record.difficultyType == DifficultyType::Easy) return 0.9f;
    const float trend = stage <= 50 ? Lerp(0.92f, 0.8f, static_cast<float>(stage - 10) / 40)
                                    : Lerp(0.76f, 0.5f, static_cast<float>(stage - 50) / 250);
    // Stage 25 has a trend of 0.875 and a wave of -0.14, which makes 0.735. Stage 11 would come to
    // about 1.1 and is held at 0.95.
    return std::min(trend + kWave[stage % 10], 0.95f);
}

bool TuneStages(const DriverOptions& options, const StageRange& range, const fs::path& folder, std::ostream& out) {
    bool good = true;
    const std::vector<int> stages = StageFiles(folder, range);
    const auto tune = [&](int item) { return Tune(options, range.runs, stages[item], folder); };
    RunInWorkers(static_cast<int>(stages.size()), range.jobs, tune, [&](int, const std::string& line) {
        out << line << '\n';
        // Any other verdict, "too easy" included, makes the whole command return false; the
        // remaining stages are tuned all the same.
        good &= ParseJson(line)["verdict"] == "good";
    });
    return good;
}

std::vector<int> StageFiles(const fs::path& folder, const StageRange& range) {
    // Must match the whole name: 12.txt counts, while 012.txt and 12.txt.bak are passed over.
    const std::regex name(R"(([1-9]\d{0,3})\.txt)");
    std::vector<int> stages;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::smatch found;
        // Kept in a variable because the match holds iterators into it.
        const std::string file = entry.path().filename().string();
        if (!entry.is_regular_file() || !std::regex_match(file, found, name)) continue;
        if (const int stage = std::stoi(found.str(1)); stage >= range.from && stage <= range.to)
            stages.push_back(stage);
    }
    // A directory is listed in no set order, and ReplaySeeds does a binary search in this list.
    std::ranges::sort(stages);
    return stages;
}

SeedBook ReadSeeds(const fs::path& file) {
    // Eighteen digits at most, so that the seed fits in 64 bits and std::stoull cannot overflow.
    const std::regex entry(R"(\s*([1-9]\d{0,3})\s+(\d{1,18})\s*)");
    SeedBook seeds;
    std::istringstream text(ReadFile(file));
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        // Comments and empty lines are counted too, so the number in the message is the one an
        // editor shows.
        ++number;
        if (line.empty() || line.front() == '#') continue;
        std::smatch found;
        // emplace refuses a stage that is already in the map, so a repeated stage ends in the same
        // error as a malformed line.
        if (!std::regex_match(line, found, entry) ||
            !seeds.emplace(std::stoi(found.str(1)), std::stoull(found.str(2))).second) {
            throw std::runtime_error(
                fmt::format("{}, line {}: expected a stage not named before, and its seed", file.string(), number));
        }
    }
    return seeds;
}

void WriteSeeds(const fs::path& file, const SeedBook& seeds) {
    std::string text =
        "# The seed on which the bot wins each stage. `playtest seeds` records them anew, and CTest replays them.\n";
    // The map yields the stages in ascending order, so the file's order does not depend on the
    // order in which seeds were found.
    for (const auto& [stage, seed] : seeds) text += fmt::format("{} {}\n", stage, seed);
    ReplaceFile(file, text);
}

bool RecordSeeds(const DriverOptions& options, const StageRange& range, const fs::path& folder, const fs::path& file,
                 std::ostream& out) {
    constexpr int kMostTries = 200;
    SeedBook seeds = fs::exists(file) ? ReadSeeds(file) : SeedBook{};
    // Old seeds in the range go first, so a stage that is no longer won, or has lost its file,
    // does not keep a stale one.
    std::erase_if(seeds, [&](const auto& entry) { return entry.first >= range.from && entry.first <= range.to; });

    const std::vector<int> stages = StageFiles(folder, range);
    const auto search = [&](int item) {
        const int stage = stages[item];
        // Tries 200 seeds in order and stops at the first win: from seed 1 these are 1 to 200.
        for (DriverOptions game = options; game.seed < options.seed + kMostTries; ++game.seed) {
            if (RunTrial(game, stage).won) return DumpJson({{"stage", stage}, {"seed", game.seed}});
        }
        return DumpJson({{"stage", stage}, {"fault", fmt::format("the bot won none of {} games", kMostTries)}});
    };
    bool found = true;
    RunInWorkers(static_cast<int>(stages.size()), range.jobs, search, [&](int, const std::string& line) {
        out << line << '\n';
        const Json result = ParseJson(line);
        // The key tells the two kinds of line apart; a line with a fault leaves the stage without
        // a seed.
        if (result.contains("seed"))
            seeds[result["stage"].get<int>()] = result["seed"].get<std::uint64_t>();
        else
            found = false;
    });
    WriteSeeds(file, seeds);
    return found;
}

bool ReplaySeeds(const DriverOptions& options, const StageRange& range, const fs::path& folder, const fs::path& file,
                 std::ostream& out) {
    const SeedBook seeds = ReadSeeds(file);
    const std::vector<int> stages = StageFiles(folder, range);
    bool sound = true;
    for (const auto& [stage, seed] : seeds) {
        // Looks for seeds without a file, in the range only; the replay below goes by files and
        // would pass over them.
        if (stage < range.from || stage > range.to || std::ranges::binary_search(stages, stage)) continue;
        out << DumpJson({{"stage", stage}, {"fault", "a seed is recorded for a stage that has no file"}}) << '\n';
        sound = false;
    }
    const auto replay = [&](int item) {
        const int stage = stages[item];
        const auto seed = seeds.find(stage);
        if (seed == seeds.end()) return DumpJson({{"stage", stage}, {"fault", "no seed is recorded"}});
        DriverOptions game = options;
        // The recorded seed takes the place of the caller's; the other options apply as given.
        game.seed = seed->second;
        const Trial trial = RunTrial(game, stage);
        if (trial.won) return DumpJson({{"stage", stage}, {"seed", seed->second}, {"won", true}});
        return DumpJson({{"stage", stage}, {"seed", seed->second}, {"fault", trial.stuck ? "stuck" : "lost"}});
    };
    RunInWorkers(static_cast<int>(stages.size()), range.jobs, replay, [&](int, const std::string& line) {
        out << line << '\n';
        // Success hangs on the key alone, so a new kind of failure in replay must also carry
        // "fault".
        sound &= !ParseJson(line).contains("fault");
    });
    return sound;
}

void ChartStages(const DriverOptions& options, const StageRange& range, const fs::path& folder, const fs::path& figures,
                 const fs::path& picture) {
    std::vector<Json> lines;
    // With a figures file no game is played, and the folder and the range are not used.
    if (!figures.empty()) {
        std::istringstream text(ReadFile(figures));
        for (std::string line; std::getline(text, line);) {
            if (!line.empty()) lines.push_back(ParseJson(line));
        }
    } else {
        const std::vector<int> stages = StageFiles(folder, range);
        const auto play = [&](int item) {
            const int stage = stages[item];
            // Passes the record read from the file, so the chart can show stages that are not
            // packed yet.
            return Summarize(stage, RunTrials(options, range.runs, stage, ReadStage(folder, stage)));
        };
        RunInWorkers(static_cast<int>(stages.size()), range.jobs, play,
                     [&](int, const std::string& line) { lines.push_back(ParseJson(line)); });
    }
    std::vector<StageFigure> points;
    for (const Json& line : lines) {
        // A stage that never started, all of whose games were stuck, is not on the curve.
        const int runs = line.at("runs").get<int>();
        // Also keeps the division below from dividing by zero. Of 20 runs, 20 stuck drop the
        // stage, while 5 stuck and 12 won still put it on the chart at 0.6.
        if (runs <= 0 || line.value("stuck", 0) == runs) continue;
        points.push_back({line.at("stage").get<int>(), line.at("wins").get<float>() / static_cast<float>(runs), runs});
    }
    // Thrown before the picture is replaced, so an earlier chart stays as it was.
    if (points.empty()) throw std::runtime_error("there are no figures to draw");
    ReplaceFile(picture, DifficultyCurve(points));
}

void DrawContactSheet(DriverOptions options, const StageRange& range, const fs::path& folder, const fs::path& picture) {
    constexpr int kColumns = 5, kShrink = 2;
    // The options came by value, so this does not reach the caller's.
    options.looks = true;
    if (range.Count() == 0) throw std::runtime_error("there are no stages in that range");
    Driver driver(options);
    Photographer photographer;
    std::vector<Bitmap> pictures;
    // Goes by number and not by StageFiles, so each number in the range is read, whether or not it
    // has a file.
    for (int stage = range.from; stage <= range.to; ++stage) {
        driver.StartStage(ReadStage(folder, stage), stage);
        pictures.push_back(photographer.Take());
    }
    SavePng(Photographer::ContactSheet(pictures, kColumns, kShrink), picture);
}

}  // namespace game
