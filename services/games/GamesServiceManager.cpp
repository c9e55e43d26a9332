/*
 * Passes sign-in, achievement and leaderboard calls on to the platform's games service. What has
 * to wait for a sign-in is held in members: `m_SaveGameChk`, `IsNoitc` and the two screen flags.
 * The answer to `LoginGamesService` arrives in `LoginCallBackGamesService`, which on success shows
 * the requested screen and then runs the waiting cloud operation.
 */
#include "services/games/GamesServiceManager.h"

#include "core/util/Debug.h"
#include "platform/Services.h"
#include "services/WhileAlive.h"
#include "services/games/GamesServiceShared.h"

namespace game {

using platform::Services;

REGISTER_COMPONENT(GamesServiceManager);

void GamesServiceManager::InitializeGamesService() {
    bLogin = false;
    Services::Current().games.Activate(/*debugLog=*/false);
}

bool GamesServiceManager::IsSignedIn() {
    return Services::Current().games.IsSignedIn();
}

void GamesServiceManager::LoginGamesService() {
    if (IsSignedIn()) return;
    Services::Current().games.SignIn(
        WhileAlive(this, [this](platform::SignInStatus status) { LoginCallBackGamesService(status); }));
}

void GamesServiceManager::LoginCallBackGamesService(platform::SignInStatus status) {
    bLogin = status == platform::SignInStatus::Success;
    if (bLogin) {
        games_service::ShowRequestedScreen(IsAchivementOpen, IsLeadBoardOpen);
        // Of a waiting request, the kind of operation and the notice setting are all that was
        // kept, so the name and the loading indicator are fixed here.
        if (m_SaveGameChk != SaveGameType::None)
            OpenSavedGame(kSavedGame, m_SaveGameChk, IsNoitc, true, LoadingType::Circle);
    }
    // Cleared after a failure too, or a later sign-in would run a request long given up.
    m_SaveGameChk = SaveGameType::None;
    IsLeadBoardOpen = IsAchivementOpen = false;
}

void GamesServiceManager::LogoutGamesService() {
    if (!IsSignedIn()) return;
    Debug::Log("로그 아웃!!!");
    bLogin = false;
}

void GamesServiceManager::ShowAchievementsUI() {
    Services::Current().games.ShowAchievements();
}

void GamesServiceManager::ShowLeaderboardUI() {
    Services::Current().games.ShowLeaderboards();
}

void GamesServiceManager::ReportProgress(std::string_view _id, float _value) {
    games_service::ReportProgress(_id, _value);
}

void GamesServiceManager::ReportScore(std::string_view _id, std::int64_t _value) {
    games_service::ReportScore(_id, _value);
}

}  // namespace game
