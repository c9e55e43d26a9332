/*
 * Reads the command line, builds the engine's parts around one `Game` and runs its loop. `main`
 * parses into `Options`, `Play` turns them into the folder lock, resources, environment, window
 * and audio device that the game borrows, and the handlers of `main` turn an exception into a
 * message and exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/Game.h"
#include "core/stage/DataManager.h"
#include "core/util/Debug.h"
#include "engine/backend/Desktop.h"
#include "engine/backend/MainLoop.h"
#include "engine/backend/SdlAudioDevice.h"
#include "engine/backend/Window.h"
#include "engine/resources/Resources.h"
#include "engine/storage/FolderLock.h"
#include "engine/time/Environment.h"

namespace game {
namespace {

constexpr const char* kTitle = "Crumbfall";

struct Options {
    std::filesystem::path dataDir;
    // Drawn afresh for each run unless `--seed` replaces it.
    std::uint64_t seed = std::random_device{}();
    bool fullScreen = false;
    bool offline = false;
    bool verbose = false;
    bool editor = false;
    int stage = 1;
    int set = 0;
    std::filesystem::path stageDir = DataManager::Path_Stage;
};

void Describe(CLI::App& app, Options& options) {
    app.set_version_flag("--version", std::string(kTitle) + " " + CRUMBFALL_VERSION);
    // CLI11 takes a non-empty result of the check as an error message, so `CheckDataFolder` can
    // refuse the folder during parsing, before anything is opened.
    app.add_option("--data-dir", options.dataDir, "Where the saved game is kept (default: your data folder)")
        ->check([](const std::string& folder) { return CheckDataFolder(folder); });
    app.add_option("--seed", options.seed, "Makes the boards repeatable");
    app.add_flag("--fullscreen", options.fullScreen, "Fills the display; F11 switches");
    app.add_flag("--offline", options.offline, "Plays as a device without a network would");
    app.add_flag("--verbose", options.verbose, "Writes the game's log to standard error");
    CLI::Option* editor = app.add_flag("--editor", options.editor, "Opens the stage editor");
    app.add_option("--stage", options.stage, "The stage to edit")->needs(editor)->check(CLI::Range(0, 9999));
    app.add_option("--set", options.set, "The data set to edit; 0 is A")->needs(editor)->check(CLI::Range(0, 25));
    app.add_option("--stage-dir", options.stageDir, "Where the editor keeps the data sets")
        ->envname("CRUMBFALL_STAGE_DIR");
}

// The order of the locals is also the order of their lifetimes. Destruction runs backwards, so the
// game goes first and everything that its config refers to, the lock included, outlives it, also
// when an exception leaves this function.
void Play(const Options& options) {
    using namespace engine;

    Debug::SetVerbose(options.verbose);
    const std::filesystem::path dataFolder =
        options.dataDir.empty() ? desktop::UserDataFolder(kTitle) : options.dataDir;
    // A second copy on the same folder is turned away before it opens a window.
    const FolderLock folderLock(dataFolder);
    Resources resources(Resources::Locate());
    SystemEnvironment environment(!options.offline);
    Window window({kTitle, options.fullScreen, options.editor});
    window.SetIcon(resources.GetSprite("app_icon"));
    SdlAudioDevice audio;

    // Handing over the lock keeps the game from taking a second one on the same folder.
    Game game({.resources = resources,
               .environment = environment,
               .dataFolder = dataFolder,
               .folderLock = &folderLock,
               .systemLanguage = desktop::SystemLanguage(),
               .audio = &audio,
               .seed = options.seed,
               .screenSize = window.Viewport().Size()});
    // Has to come before the loop runs, since it replaces the scene that the first frame would
    // otherwise bring.
    if (options.editor) game.OpenEditor(options.stage, options.set, options.stageDir);
    MainLoop(game.engine(), window, audio).Run();
}

}  // namespace
}  // namespace game

// Handlers are tried in order, so the general one must stay last; placed earlier, it could take
// the folder errors before they get their own message.
int main(int argc, char** argv) try {
    CLI::App app("Crumbfall, a match-three puzzle game");
    game::Options options;
    game::Describe(app, options);
    // The macro returns from `main` by itself for `--help`, `--version` and bad arguments, so
    // `Play` runs only with options that passed their checks.
    CLI11_PARSE(app, argc, argv);
    game::Play(options);
} catch (const engine::FolderInUse& error) {
    std::cerr << "crumbfall: " << error.what() << '\n';
    engine::desktop::ShowErrorOffTerminal(
        "Crumbfall cannot start",
        fmt::format("The data folder {} is in use by another copy of the game. Close that one first.",
                    error.Folder().string()));
    return 1;
} catch (const engine::FolderLockUnusable& error) {
    std::cerr << "crumbfall: " << error.what() << '\n';
    engine::desktop::ShowErrorOffTerminal(
        "Crumbfall cannot start",
        fmt::format("The data folder {} cannot be kept for this copy of the game alone:\n{} {}.\nWithout that "
                    "lock, another copy could write over this one's progress.",
                    error.Folder().string(), error.LockFile().string(), error.Why()));
    return 1;
} catch (const std::exception& error) {
    std::cerr << "crumbfall: " << error.what() << '\n';
    return 1;
}
