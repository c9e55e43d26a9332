/*
 * Holds the steps that both games-service managers share: showing the screen asked for before a
 * sign-in, and sending progress and scores whose outcome goes to the log.
 */
#include "services/games/GamesServiceShared.h"

#include "core/util/Debug.h"
#include "platform/GamesService.h"
#include "platform/Services.h"
#include "screens/windows/WindowManager.h"
#include "screens/windows/prompts/GameCenterWindow.h"

namespace game::games_service {

using platform::Services;

void ShowRequestedScreen(bool achievements, bool leaderboards) {
    if (!achievements && !leaderboards) return;
    // The platform's screen is shown below even if this window could not be opened.
    if (auto* window = WindowManager::Instance()->Open<GameCenterWindow>(WindowIds::game_center_window)) {
        window->PopUpSetting();
    }
    // Achievements win when both flags are set.
    achievements ? Services::Current().games.ShowAchievements() : Services::Current().games.ShowLeaderboards();
}

void ReportProgress(std::string_view id, float percent) {
    Services::Current().games.ReportProgress(std::string(id), percent, [](bool success) {
        Debug::Log(success ? "AchieveProgress Success" : "AchieveProgress Fail");
    });
}

void ReportScore(std::string_view id, std::int64_t score) {
    // The lambda owns a copy of the id, since the answer may come after the text behind the view
    // is gone.
    Services::Current().games.ReportScore(std::string(id), score, [board = std::string(id)](bool success) {
        Debug::Log((success ? "ReportScore Success : " : "ReportScore Fail : ") + board);
    });
}

}  // namespace game::games_service
