/*
 * Fills in its localized texts on opening and takes one of two answers. Agreeing records this in
 * the saved options, starts the review flow and closes; leaving by the close or back button
 * records nothing.
 */
#include "screens/windows/prompts/RateWindow.h"

#include "core/GameManager.h"
#include "engine/ui/Text.h"
#include "services/AppReviewManager.h"

namespace game {
namespace {

constexpr int kTitleText = 5;
constexpr int kInfoText = 6;
constexpr int kRateText = 7;

}  // namespace

REGISTER_COMPONENT(RateWindow);

void RateWindow::OnCreate() {
    m_title = &Label("title");
    m_info = &Label("info");
    m_btnTxt = &Label("rate/label");
    Bind("rate", &RateWindow::moveToRate);
    Bind("close", &RateWindow::ExitClick);
}

void RateWindow::OnInit() {
    m_title->SetText(Localized(kTitleText));
    m_info->SetText(Localized(kInfoText));
    m_btnTxt->SetText(Localized(kRateText));
}

void RateWindow::moveToRate() {
    GameManager& manager = *GameManager::Instance();
    // Saved before the review flow starts, so the answer is kept however that flow ends.
    manager.m_GameData->gameOption.RateRecodeChk = true;
    manager.m_GameData->SaveData();
    manager.StartRoutine(AppReviewManager::Instance()->LaunchReviewFlow());  // It outlasts this window.
    Close();
}

}  // namespace game
