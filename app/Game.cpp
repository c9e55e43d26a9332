#include "app/Game.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "core/Settings.h"
#include "core/stage/DataManager.h"
#include "editor/EditorManager.h"
#include "engine/time/Environment.h"
#include "screens/windows/dialogs/SaveFailureNotice.h"

namespace game {
namespace {

std::filesystem::path PreferencesFile(const std::filesystem::path& dataFolder) {
    return dataFolder.empty() ? dataFolder : dataFolder / "preferences.json";
}

/// Where a folder cannot be made because a step of its path is a symbolic link to nothing, says which and to what: the
/// system's own reason, that the name exists, would not.
std::string DanglingLinkOnTheWay(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    fs::path step;
    for (const fs::path& part : folder) {
        step /= part;
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(step, error)) ||
            fs::status(step, error).type() != fs::file_type::not_found)
            continue;
        const std::string link = fmt::format("{} is a symbolic link to {}, which does not exist", step.string(),
                                             fs::read_symlink(step, error).string());
        return step == folder ? link : fmt::format("{} cannot be made: {}", folder.string(), link);
    }
    return {};
}

/// The game's own hold on its data folder, unless it keeps nothing or the caller holds the folder for it.
std::optional<engine::FolderLock> HoldDataFolder(const GameConfig& config) {
    if (config.dataFolder.empty() || config.folderLock) return std::nullopt;
    return std::optional<engine::FolderLock>(std::in_place, config.dataFolder);
}

}  // namespace

std::string CheckDataFolder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    if (folder.empty()) return "expected a folder, not an empty name";
    std::error_code error;
    if (fs::exists(folder, error) && !fs::is_directory(folder, error)) {
        return fmt::format("{} is not a folder", folder.string());
    }
    fs::create_directories(folder, error);
    if (error) {
        const std::string dangling = DanglingLinkOnTheWay(folder);
        return dangling.empty() ? fmt::format("{} cannot be made: {}", folder.string(), error.message()) : dangling;
    }

    // Permissions alone do not tell: the folder may lie on a disk that is mounted read-only.
    std::string probe = (folder / ".writable-XXXXXX").string();
    const int file = mkstemp(probe.data());
    if (file < 0)
        return fmt::format("{} cannot be written: {}", folder.string(), std::generic_category().message(errno));
    ::close(file);
    ::unlink(probe.c_str());
    return {};
}

Game::Game(const GameConfig& config)
    : m_folderLock(HoldDataFolder(config)),
      m_preferences(PreferencesFile(config.dataFolder)),
      m_services({config.dataFolder, "Crumbfall", CRUMBFALL_VERSION, !config.isolated}, m_listing),
      m_engine({config.resources, m_preferences, config.environment, config.audio, config.seed, config.screenSize,
                config.looks}) {
    config.environment.language = config.systemLanguage;
    m_preferences.onSaveFailed = [](const std::error_code& reason) { TellProgressIsNotSaved(reason); };
    if (config.isolated) {
        Settings::Current().markers.root = config.dataFolder.empty() ? "" : config.dataFolder / "markers";
    }
    m_services.Start();
    m_engine.LoadScene("Splash");
}

Game::~Game() {
    // The engine goes first, and a save during its end has no one left to tell.
    m_preferences.onSaveFailed = nullptr;
}

void Game::OpenEditor(int stage, int set, const std::filesystem::path& stageFolder) {
    DataManager::SetStageFolder(stageFolder);
    EditorManager::Open(stage, set);
}

}  // namespace game
