#include "app/Game.h"

#include "core/Settings.h"
#include "core/stage/DataManager.h"
#include "editor/EditorManager.h"
#include "engine/time/Environment.h"

namespace game {
namespace {

std::filesystem::path PreferencesFile(const std::filesystem::path& dataFolder) {
    return dataFolder.empty() ? dataFolder : dataFolder / "preferences.json";
}

}  // namespace

Game::Game(const GameConfig& config)
    : m_preferences(PreferencesFile(config.dataFolder)),
      m_services({config.dataFolder, "Crumbfall", CRUMBFALL_VERSION, !config.isolated}, m_listing),
      m_engine({config.resources, m_preferences, config.environment, config.audio, config.seed, config.screenSize,
                config.looks}) {
    config.environment.language = config.systemLanguage;
    if (config.isolated) {
        Settings::Current().markers.root = config.dataFolder.empty() ? "" : config.dataFolder / "markers";
    }
    m_services.Start();
    m_engine.LoadScene("Splash");
}

void Game::OpenEditor(int stage, int set, const std::filesystem::path& stageFolder) {
    DataManager::SetStageFolder(stageFolder);
    EditorManager::Open(stage, set);
}

}  // namespace game
