/*
 * Reports a lost stage as it opens and then leads to a replay or out of the stage. Both ways store
 * the follow-up in CloseCall and close only once AfterInterstitial lets them; the back button
 * counts as leaving.
 */
#include "screens/windows/stage/GameOverWindow.h"

#include "core/sound/SoundManager.h"
#include "engine/ui/Text.h"
#include "match/MatchManager.h"
#include "screens/windows/stage/StageAds.h"
#include "screens/windows/stage/StageFlow.h"

namespace game {

REGISTER_COMPONENT(GameOverWindow);

void GameOverWindow::OnCreate() {
    m_title = &Label("title");
    m_infoTxt = &Label("info");
    Bind("replay", &GameOverWindow::ReplayClick);
    Bind("exit", &GameOverWindow::GameOverExit);
    Bind("close", &GameOverWindow::GameOverExit);
}

void GameOverWindow::OnInit() {
    constexpr int kLevelText = 39, kInfoText = 40;
    MatchManager& match = *MatchManager::Instance();
    m_title->SetText(Localized(kLevelText) + " " + match.GetStageText());
    m_infoTxt->SetText(Localized(kInfoText));
    // The end of the game is reported from here, so each OnInit counts as one lost game.
    match.Analytics_GameEnd(false);
    match.PlayTimeCheck();
}

void GameOverWindow::ReplayClick() {
    SoundManager::Instance()->PlayEffect("play_click");
    // The follow-up is set before closing is requested, so it is in place whenever the callback
    // runs.
    CloseCall = ReplayStage;
    AfterInterstitial([this] { Close(); });
}

void GameOverWindow::GameOverExit() {
    CloseCall = LeaveStage;
    AfterInterstitial([this] { Close(); });
}

void GameOverWindow::BackButtonClick() {
    GameOverExit();
}

}  // namespace game
