#include <algorithm>
#include <cstdlib>

#include "core/GameManager.h"
#include "core/Loading.h"
#include "core/save/GameDataSave.h"
#include "core/time/TimeManager.h"
#include "screens/windows/WindowManager.h"
#include "services/games/GamesServiceManager.h"
#include "tests/fuzz/SavedGame.h"
#include "tests/fuzz/Targets.h"

namespace game::fuzz {
namespace {

/// Starting the game costs far more than a load, so one game on the world map takes every copy in turn. It is never
/// destroyed: at exit it would outlive statics that it uses. Its folder goes all the same.
Driver& GameOnTheMap() {
    static SavedGame* const game = new SavedGame;
    static Driver& driver = []() -> Driver& {
        static const std::filesystem::path folder = game->Folder().Path();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
        Driver& started = game->Start();
        TimeManager::Instance()->SetDailyReward();
        started.OpenMap(3);
        WindowManager::Instance()->CloseAll();
        return started;
    }();
    return driver;
}

}  // namespace

void CloudCopy(std::string_view bytes) {
    Driver& driver = GameOnTheMap();
    const std::string name(GamesServiceManager::kSavedGame);
    driver.game().services().games.CommitSavedGame({name}, std::string(bytes), [](auto) {});
    driver.Step(2);
    GamesServiceManager::Instance()->OpenSavedGame(name, GamesServiceManager::SaveGameType::Load, true, true,
                                                   LoadingType::Circle);
    driver.Wait(0.5f);
    if (Loading::Instance()->IsShown()) throw std::logic_error("the game still waits for the cloud");
    WindowManager::Instance()->CloseAll();
    driver.Settle();
    const std::optional<GameData> stored = GameData::LoadData();
    if (!stored) throw std::logic_error("the game cannot read back the saved game that it stored");
    // A copy that holds a saved game replaces the player's.
    const std::optional<GameDataSave> copy = bytes.empty() ? std::nullopt : GameDataSave::FromJson(bytes);
    const GameData& live = *GameManager::Instance()->m_GameData;
    // The map puts a player who has cleared nothing at the first stage.
    if (copy && copy->gameData && live.gameInfo.currentStage != std::max(copy->gameData->gameInfo.currentStage, 1)) {
        throw std::logic_error("the game did not take the copy");
    }
}

}  // namespace game::fuzz
