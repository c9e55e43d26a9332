/*
 * Leads from two buttons to the leaderboards and the achievements of the games service. A
 * signed-in player gets the screen at once. Otherwise the press leaves a flag on the service
 * manager that names the wanted screen and starts the sign-in, and this window does not wait for
 * the outcome.
 */
#include "screens/windows/prompts/GameCenterWindow.h"

#include "engine/ui/Text.h"
#include "platform/Services.h"
#include "services/games/GamesServiceManager.h"

namespace game {
namespace {

constexpr int kLeaderboardText = 0;
constexpr int kAchievementText = 1;
constexpr int kLogoutText = 34;

}  // namespace

REGISTER_COMPONENT(GameCenterWindow);

void GameCenterWindow::OnCreate() {
    m_title = &Label("title");
    m_leaderboard = &Label("leaderboards/label");
    m_achievement = &Label("achievements/label");
    m_logout = &node().Child("logout");
    m_logoutText = &Label("logout/label");
    Bind("leaderboards", &GameCenterWindow::GoToLeaderBoard);
    Bind("achievements", &GameCenterWindow::GotoAhievement);
    Bind("logout", &GameCenterWindow::logout);
    Bind("close", &GameCenterWindow::BackButtonClick);
}

void GameCenterWindow::PopUpSetting() {
    // The title is the name that the platform's service gives itself, while the other texts come
    // from the localization table.
    m_title->SetText(platform::Services::Current().games.Name());
    m_leaderboard->SetText(Localized(kLeaderboardText));
    m_achievement->SetText(Localized(kAchievementText));
    m_logoutText->SetText(Localized(kLogoutText));
    m_logout->SetActive(false);
}

void GameCenterWindow::GoToLeaderBoard() {
    GamesServiceManager& service = *GamesServiceManager::Instance();
    if (service.IsSignedIn()) return service.ShowLeaderboardUI();
    // Raised before the login starts, so that the wish is on record even if the sign-in ends
    // within the call.
    service.IsLeadBoardOpen = true;
    service.LoginGamesService();
}

void GameCenterWindow::GotoAhievement() {
    GamesServiceManager& service = *GamesServiceManager::Instance();
    if (service.IsSignedIn()) return service.ShowAchievementsUI();
    service.IsAchivementOpen = true;
    service.LoginGamesService();
}

void GameCenterWindow::logout() {
    GamesServiceManager::Instance()->LogoutGamesService();
    // Sets the window's texts and buttons again, as on opening.
    PopUpSetting();
}

}  // namespace game
