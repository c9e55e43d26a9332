/*
 * Reads the command line, packs, and prints each problem to standard error; the exit code is a
 * failure if there was one. An exception ends the same way, through the handler around the whole
 * of `main`.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "tools/pack/Pack.h"

int main(int argc, char** argv) try {
    game::PackFolders folders;
    std::filesystem::path pngFolder;
    CLI::App command("Turns Crumbfall's assets into the resources that the game loads.");
    command.add_option("assets", folders.assets, "The sources")->required()->check(CLI::ExistingDirectory);
    command.add_option("resources", folders.resources, "The folder to bring up to date")->required();
    command.add_option("--cache", folders.cache, "The folder that keeps rasterised art between runs")->required();
    command.add_option("--png", pngFolder, "Also write the atlas pages into this folder, to look at");
    // Returns from `main` here on bad arguments and after `--help`.
    CLI11_PARSE(command, argc, argv);

    const game::PackReport report = game::Pack(folders);
    for (const std::string& problem : report.problems) fmt::print(stderr, "error: {}\n", problem);
    // Runs even when problems were found, on whatever was packed.
    if (!pngFolder.empty()) game::ExportAtlasPages(folders.resources, pngFolder);
    return report.problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
}
