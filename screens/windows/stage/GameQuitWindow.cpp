/*
 * Asks whether to quit, showing the bottom banner while the question is open. Quitting saves the
 * preferences first; the close and back buttons both mean playing on, which swaps the bottom
 * banner for the top one if a board is in play.
 */
#include "screens/windows/stage/GameQuitWindow.h"

#include "core/save/SecurityPlayerPrefs.h"
#include "core/tables/TableDataManager.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"
#include "screens/windows/dialogs/LinkNotice.h"
#include "screens/windows/stage/StageAds.h"
#include "screens/windows/stage/StageFlow.h"
#include "services/ads/AdManager.h"

namespace game {

REGISTER_COMPONENT(GameQuitWindow);

void GameQuitWindow::OnCreate() {
    m_title = &Label("title");
    m_info = &Label("info");
    m_quit = &Label("quit/label");
    m_keepGame = &Label("keep_playing/label");
    Bind("quit", &GameQuitWindow::GameQuit);
    Bind("keep_playing", &GameQuitWindow::KeepPlay);
    Bind("close", &GameQuitWindow::KeepPlay);
    Bind("more_games", &GameQuitWindow::OnMoreGameClick);
}

void GameQuitWindow::OnInit() {
    constexpr int kTitleText = 35, kInfoText = 36, kQuitText = 37, kKeepPlayingText = 38;
    m_title->SetText(Localized(kTitleText));
    m_info->SetText(Localized(kInfoText));
    m_quit->SetText(Localized(kQuitText));
    m_keepGame->SetText(Localized(kKeepPlayingText));
    ShowBottomBanner();
}

void GameQuitWindow::OnDisable() {
    BackBaseWindow::OnDisable();
    // This covers closings that do not pass through KeepPlay; a scene that is ending leaves the
    // banner alone.
    if (!IsSceneEnding()) AdManager::Instance()->Banner_Bottom_Hide();
}

void GameQuitWindow::GameQuit() {
    // Saving comes before the quit request, so that preferences still held in memory are written
    // out.
    SecurityPlayerPrefs::Save();
    Engine::Current().RequestQuit();
}

void GameQuitWindow::KeepPlay() {
    Close();
    // The bottom banner goes before the top one may appear, and the top one belongs only to the
    // board.
    AdManager::Instance()->Banner_Bottom_Hide();
    if (IsOnBoard()) ShowTopBanner();
}

void GameQuitWindow::BackButtonClick() {
    KeepPlay();
}

void GameQuitWindow::OnMoreGameClick() {
    // Without this entry in the configuration table the button does nothing.
    if (const auto link = TableDataManager::Instance()->GetConfigs("moregame_aos")) {
        OpenLinkOrShowAddress(*link);
    }
}

}  // namespace game
