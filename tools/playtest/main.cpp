#include <CLI/CLI.hpp>
#include <fstream>
#include <iomanip>
#include <iostream>

#include "core/util/Debug.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Script.h"

namespace game {
namespace {

void ReadSize(const std::string& text, DriverOptions& options) {
    constexpr int kLargest = 8192;
    std::istringstream stream(text);
    char times = 0;
    stream >> options.size.x >> times >> options.size.y;
    if (!stream || times != 'x' || glm::clamp(options.size, 1, kLargest) != options.size) {
        throw CLI::ValidationError("--size", "expected a size such as 640x1136");
    }
}

void ReadClock(const std::string& text, DriverOptions& options) {
    std::tm moment{};
    std::istringstream stream(text);
    stream >> std::get_time(&moment, "%Y-%m-%dT%H:%M:%S");
    if (!stream) throw CLI::ValidationError("--now", "expected a time such as 2026-03-02T09:00:00");
    options.now = UtcTime(std::chrono::seconds(timegm(&moment)));
}

CLI::App& AddCommand(CLI::App& app, const char* name, const char* purpose, DriverOptions& options) {
    CLI::App& command = *app.add_subcommand(name, purpose);
    command.add_option("--seed", options.seed, "The first seed")->capture_default_str();
    command.add_option("--data-dir", options.dataDir, "Where the saved game is kept (default: nothing is kept)");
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

void PlayScript(const std::string& path, DriverOptions options) {
    std::ifstream file;
    if (path != "-") file.open(path);
    if (!file) throw std::runtime_error(path + " cannot be read");
    options.looks = true;
    Driver driver(options);
    RunScript(driver, path == "-" ? std::cin : file, std::cout);
    driver.engine().NotifyQuit();
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) try {
    using namespace game;

    CLI::App app("Plays Crumbfall without a player; see docs/playtest.md");
    app.require_subcommand(1);
    DriverOptions options;

    std::string script;
    AddCommand(app, "script", "Plays a script", options)
        .callback([&] { PlayScript(script, options); })
        ->add_option("FILE", script, "The script; - reads standard input")
        ->required();

    CLI11_PARSE(app, argc, argv);
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
