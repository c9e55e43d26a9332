#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/GameListing.h"
#include "engine/scene/Engine.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Preferences.h"
#include "platform/local/LocalServices.h"

namespace game {

/// What one run of the game is given from outside. Whatever is referred to must outlive the game.
struct GameConfig {
    engine::Resources& resources;
    engine::Environment& environment;
    std::filesystem::path dataFolder;  ///< Holds everything that the game writes. Empty keeps nothing.
    /// The hold on `dataFolder`, when the caller has taken it already (to be refused before it opens a window) and
    /// keeps it for longer than the game. Otherwise the game takes its own.
    const engine::FolderLock* folderLock = nullptr;
    std::string systemLanguage = "en";
    engine::AudioDevice* audio = nullptr;
    std::uint64_t seed = 1;
    glm::ivec2 screenSize{640, 1136};
    bool looks = true;
    bool isolated = false;  ///< Opens no link, asks no time server and sees no marker folder, as in tests.
};

/// Why the game cannot keep its files in `folder`, or empty when it can. A folder that is missing is made.
std::string CheckDataFolder(const std::filesystem::path& folder);

/// The whole game, assembled and ready to be stepped: its store, its services and its engine. It has no window; the
/// application gives it one, and the play-tester drives it without.
class Game {
public:
    /// The first frame brings the splash screen. Throws `engine::FolderInUse` when another game holds the data folder,
    /// and `engine::FolderLockUnusable` when the folder can be written but cannot be held.
    explicit Game(const GameConfig& config);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    engine::Engine& engine() { return m_engine; }
    platform::LocalServices& services() { return m_services; }

    /// Opens the stage editor in place of whatever scene would come next. `stageFolder` holds the data sets.
    void OpenEditor(int stage, int set, const std::filesystem::path& stageFolder);

private:
    std::optional<engine::FolderLock> m_folderLock;  // Taken before any file of the folder is read.
    engine::Preferences m_preferences;
    GameListing m_listing;
    platform::LocalServices m_services;
    engine::Engine m_engine;
};

}  // namespace game
