/*
 * Turns the command line into one playtest command and its exit status. Run registers the
 * subcommands, whose options and callbacks refer to its local variables; parsing first fills those
 * variables and then runs the callback of the chosen command. Commands that judge something report
 * through a shared flag, and other failures travel as exceptions to main.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <thread>

#include "core/util/Debug.h"
#include "engine/resources/Files.h"
#include "tools/playtest/Bench.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/JsonBench.h"
#include "tools/playtest/Kills.h"
#include "tools/playtest/Script.h"
#include "tools/playtest/Soak.h"
#include "tools/playtest/StageWorkshop.h"

namespace game {
namespace {

void ReadSize(const std::string& text, DriverOptions& options) {
    constexpr int kLargest = 8192;
    std::istringstream stream(text);
    char times = 0;
    stream >> options.size.x >> times >> options.size.y;
    // Clamping works on each component, so a size that changes under it was out of range: 0x600
    // would become 1x600 and is refused. The exception is a CLI11 parse error, so the user sees it
    // as a usage message.
    if (!stream || times != 'x' || glm::clamp(options.size, 1, kLargest) != options.size) {
        throw CLI::ValidationError("--size", "expected a size such as 640x1136");
    }
}

void ReadClock(const std::string& text, DriverOptions& options) {
    std::tm moment{};
    std::istringstream stream(text);
    stream >> std::get_time(&moment, "%Y-%m-%dT%H:%M:%S");
    if (!stream) throw CLI::ValidationError("--now", "expected a time such as 2026-03-02T09:00:00");
    // The parsed fields carry no time zone. timegm reads them as UTC, where mktime would shift
    // them by the zone of the machine and make runs differ between machines.
    options.now = UtcTime(std::chrono::seconds(timegm(&moment)));
}

// Adds a subcommand with the options that all commands share. The lambdas keep a reference to
// `options`, which must therefore outlive the parsing. Defaults shown in the help are captured
// here, so `options` must hold them before this call.
CLI::App& AddCommand(CLI::App& app, const char* name, const char* purpose, DriverOptions& options) {
    CLI::App& command = *app.add_subcommand(name, purpose);
    command.add_option("--seed", options.seed, "The first seed")->capture_default_str();
    // CLI11 takes a non-empty string from a check as the error message and an empty one as
    // acceptance.
    command.add_option("--data-dir", options.dataDir, "Where the saved game is kept (default: nowhere lasting)")
        ->check([](const std::string& folder) { return CheckDataFolder(folder); });
    command.add_option_function<std::string>(
        "--size", [&](const auto& text) { ReadSize(text, options); }, "The screen, as WxH");
    command.add_option_function<std::string>(
        "--now", [&](const auto& text) { ReadClock(text, options); }, "The clock, in UTC");
    command.add_option("--language", options.language, "The system's language")->capture_default_str();
    command.add_flag("--offline", options.offline, "There is no network");
    command.add_flag_callback(
        "--verbose", [] { Debug::SetVerbose(true); }, "Writes the game's log to standard error");
    return command;
}

CLI::App& AddRange(CLI::App& command, StageRange& range) {
    command.add_option("--from", range.from, "The first stage")->capture_default_str()->check(CLI::PositiveNumber);
    command.add_option("--to", range.to, "The last stage")->capture_default_str()->check(CLI::PositiveNumber);
    command.add_option("--runs", range.runs, "Games on each stage")->capture_default_str()->check(CLI::PositiveNumber);
    command.add_option("--jobs", range.jobs, "Processes at once")->capture_default_str()->check(CLI::PositiveNumber);
    return command;
}

/// A fresh folder that is removed again, with all it holds.
struct ScratchFolder {
    ScratchFolder() {
        // mkdtemp replaces the X letters in place, so `path` names the real folder afterwards. The
        // member initializer has already run by now. If this throws, the destructor does not run
        // and nothing is removed.
        if (!mkdtemp(path.data())) throw std::runtime_error("a temporary folder cannot be made");
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "playtest-XXXXXX";
};

void PlayScript(const std::string& path, DriverOptions options) {
    std::ifstream file;
    if (path != "-") file.open(path);
    // A stream that was never opened is not in a failed state, so "-" passes this test and
    // standard input is used below.
    if (!file) throw std::runtime_error(path + " cannot be read");
    // Declared before the driver, so it is destroyed after it and the folder outlasts the game
    // that writes there. It is made even if a data folder was given, but then stays empty.
    const ScratchFolder scratch;
    if (options.dataDir.empty()) options.dataDir = scratch.path;
    options.looks = true;
    Driver driver(options);
    RunScript(driver, path == "-" ? std::cin : file, std::cout);
    driver.engine().NotifyQuit();
}

bool ReportSoak(const DriverOptions& options, float minutes) {
    const SoakReport report = Soak(options, minutes);
    fmt::print("{{\"frames\":{},\"stages_started\":{},\"violations\":{}}}\n", report.frames, report.stagesStarted,
               report.violations);
    return report.violations == 0;
}

int Run(int argc, char** argv) {
    CLI::App app("Plays Crumbfall without a player; see docs/playtest.md");
    // Exactly one command runs in a process, which lets several commands share variables such as
    // `file` and `folder` without disturbing each other.
    app.require_subcommand(1);

    DriverOptions options;
    // hardware_concurrency may return 0 when the number is unknown; one job is then the least that
    // can do any work.
    const int cores = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
    // Commands with different defaults need separate objects, since the options write straight
    // into them: 40 runs belong to tuning and charting, while `range` keeps the default of its
    // type.
    StageRange range{.jobs = cores}, tuning{.runs = 40, .jobs = cores};
    std::string file, folder = "Assets/Data/Stage/A", seeds = "Assets/Data/Stage/seeds.txt", figures;
    StageRange charting{.runs = 40, .jobs = cores};
    float minutes = 0;
    // Stays true for commands that do not judge their outcome, such as `bench` or `sheet`; those
    // fail only by throwing.
    bool passed = true;

    const auto add = [&](const char* name, const char* purpose, const Action& run) -> CLI::App& {
        return *AddCommand(app, name, purpose, options).callback(run);
    };
    const auto withFolder = [&](CLI::App& command) -> CLI::App& {
        // The check applies to a folder given by the user; the default is not tested during
        // parsing.
        command.add_option("--folder", folder, "Where the stage files are")
            ->capture_default_str()
            ->check(CLI::ExistingDirectory);
        return command;
    };

    add("script", "Plays a script", [&] { PlayScript(file, options); })
        .add_option("FILE", file, "The script; - reads standard input")
        ->required();
    AddRange(add("stages", "Lets the bot play stages", [&] { passed = ReportStages(options, range, std::cout); }),
             range);
    add("soak", "Plays at random, checking the board", [&] { passed = ReportSoak(options, minutes); })
        .add_option("--minutes", minutes, "Of game time")
        ->required()
        ->check(CLI::PositiveNumber);
    add("bench", "Measures speed and memory", [&] { std::cout << Bench(options) << '\n'; });
    int members = 50000;
    withFolder(add("bench-json", "Measures the loading of a large preference file and stage file",
                   [&] { std::cout << JsonBench(folder, members) << '\n'; }))
        .add_option("--members", members, "In each file")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    int kills = 0;
    add("kills", "Kills the game while it buys and saves, and checks what it finds on starting again",
        [&] {
            // Made inside the callback, so the folder exists only if this command is chosen and is
            // gone once it returns.
            const ScratchFolder scratch;
            if (options.dataDir.empty()) options.dataDir = scratch.path;
            std::cout << Kills(options, kills) << '\n';
        })
        .add_option("--count", kills, "Kills")
        ->required()
        ->check(CLI::PositiveNumber);
    withFolder(add("sketch", "Writes stage files from sketches", [&] { ImportSketches(ReadFile(file), folder); }))
        .add_option("FILE", file, "Sketches, each after a line \"stage N\"")
        ->required();
    AddRange(withFolder(add("tune", "Sets moves and star scores",
                            [&] { passed = TuneStages(options, tuning, folder, std::cout); })),
             tuning);
    const auto withSeeds = [&](CLI::App& command) -> CLI::App& {
        command.add_option("--seeds", seeds, "The file of recorded seeds")->capture_default_str();
        return command;
    };
    AddRange(withSeeds(withFolder(add("seeds", "Records a winning seed for each stage",
                                      [&] { passed = RecordSeeds(options, range, folder, seeds, std::cout); }))),
             range);
    AddRange(withSeeds(withFolder(add("replay", "Plays each stage on its recorded seed",
                                      [&] { passed = ReplaySeeds(options, range, folder, seeds, std::cout); }))),
             range);
    AddRange(
        withFolder(add("sheet", "Draws stages side by side", [&] { DrawContactSheet(options, range, folder, file); })),
        range)
        .add_option("FILE", file, "The PNG to write")
        ->required();

    CLI::App& chart = AddRange(withFolder(add("chart", "Draws the bot's wins on each stage",
                                              [&] { ChartStages(options, charting, folder, figures, file); })),
                               charting);
    chart.add_option("FILE", file, "The SVG to write")->required();
    chart.add_option("--figures", figures, "Lines of `playtest stages` to draw instead of playing")
        ->check(CLI::ExistingFile);

    // Returns from Run with the status CLI11 chooses when parsing stops, which includes a request
    // for help. Other exceptions from a command are not caught here and reach main. The callbacks
    // have finished before the next line reads `passed`.
    CLI11_PARSE(app, argc, argv);
    return passed ? 0 : 1;
}

}  // namespace
}  // namespace game

// An exception ends with status 1, as a failed judgement does, but also leaves a message on
// standard error.
int main(int argc, char** argv) try { return game::Run(argc, argv); } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
