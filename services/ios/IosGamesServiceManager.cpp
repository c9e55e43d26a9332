/*
 * Handles sign-in, achievements and leaderboards through the same platform service and shared
 * helpers as `GamesServiceManager`. The answer to `LoginGamesService` is reduced to a bool and
 * ends in `LoginCallBackGamesService`, which shows the requested screen. No cloud request is kept
 * for after the sign-in.
 */
#include "services/ios/IosGamesServiceManager.h"

#include "core/util/Debug.h"
#include "platform/GamesService.h"
#include "platform/Services.h"
#include "services/WhileAlive.h"
#include "services/games/GamesServiceShared.h"

namespace game {

using platform::Services;
using platform::SignInStatus;

REGISTER_COMPONENT(IosGamesServiceManager);

bool IosGamesServiceManager::isLogin() {
    return Services::Current().games.IsSignedIn();
}

void IosGamesServiceManager::LoginGamesService() {
    if (isLogin()) return;
    Services::Current().games.SignIn(
        WhileAlive(this, [this](SignInStatus status) { LoginCallBackGamesService(status == SignInStatus::Success); }));
}

void IosGamesServiceManager::LoginCallBackGamesService(bool result) {
    // A failed attempt still counts as a success if the service reports a signed-in player.
    if (result || isLogin()) {
        Debug::Log("로그인!");
        games_service::ShowRequestedScreen(IsAchivementOpen, IsLeadBoardOpen);
    } else {
        Debug::Log("로그인 실패!!!!");
    }
    // Cleared on failure too, so that an old request does not open a screen after some later
    // sign-in.
    IsLeadBoardOpen = IsAchivementOpen = false;
}

void IosGamesServiceManager::ShowAchievementsUI() {
    Services::Current().games.ShowAchievements();
}

void IosGamesServiceManager::ShowLeaderboardUI() {
    Services::Current().games.ShowLeaderboards();
}

void IosGamesServiceManager::ReportProgress(std::string_view _id, float _value) {
    games_service::ReportProgress(_id, _value);
}

void IosGamesServiceManager::ReportScore(std::string_view _id, std::int64_t _value) {
    games_service::ReportScore(_id, _value);
}

// The type and the loading indicator are ignored: the routine waits for one frame and ends,
// whether a save or a load was asked for.
void IosGamesServiceManager::OpenSavedGame(SaveGameType, bool isNoitc, LoadingType) {
    IsNoitc = isNoitc;
    StartRoutine(OpenSavedGame_iOS());
}

}  // namespace game
