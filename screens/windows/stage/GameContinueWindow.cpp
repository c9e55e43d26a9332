/*
 * Offers to go on with a failed stage and collects whatever that costs. SetUI must be called after
 * opening, since it stores the kind of continue and the failure count on which the price and the
 * payment rest. PaymentDue decides both what is shown and what a click does. Every accepted
 * payment ends in PlayOn, which closes the window and hands the bonus to MissionManager; giving up
 * opens the game-over window instead.
 */
#include "screens/windows/stage/GameContinueWindow.h"

#include "core/PlayerAssetManager.h"
#include "core/sound/SoundManager.h"
#include "core/util/NumberText.h"
#include "engine/ui/Text.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "screens/windows/WindowManager.h"
#include "screens/windows/stage/StageFlow.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace game {

REGISTER_COMPONENT(GameContinueWindow);

void GameContinueWindow::OnCreate() {
    m_title = &Label("title");
    m_nowgold = &Label("purse/coins");
    m_infoTxt = &Label("info");
    m_Endgame = &Label("give_up/label");
    m_keepPlay = &Label("continue/label");
    m_continueGoldLabel = &Label("price/amount");
    m_continuGold = &node().Child("price");
    m_freeContinue = &node().Child("free");
    m_continueList = node().Child("goods").Children();
    Bind("continue", &GameContinueWindow::Click_Continue);
    Bind("give_up", &GameContinueWindow::Click_EndGame);
}

// The answer is worked out afresh on each call, so an advertisement that becomes ready while the
// window is open counts at the click. Early stages are free however often the player fails; after
// them, only failure 1 avoids coins.
GameContinueWindow::Payment GameContinueWindow::PaymentDue() const {
    if (StageInPlay() <= MatchDefine::GameContinueFreeStageMax) return Payment::Waived;
    if (m_failCnt != 1) return Payment::Coins;
    return AdManager::Instance()->IsAdRewardedReady() ? Payment::Advertisement : Payment::NoAdvertisement;
}

void GameContinueWindow::NeedGold() {
    constexpr int kDearestRow = 3;
    // Failures 1 and 2 use the rows of the same number and any other count uses row 3, so a fifth
    // failure costs as much as a third.
    m_continueGold = PriceInRow(m_failCnt == 1 || m_failCnt == 2 ? m_failCnt : kDearestRow);
}

void GameContinueWindow::SetUI(GameContinueType continueType, int failCnt) {
    constexpr int kLevelText = 39, kEndText = 45, kContinueText = 38, kOutOfMovesText = 44, kTimeBombText = 47;
    m_continueType = continueType;
    m_failCnt = failCnt;
    // The price must be known before ShowPayment writes it on the label.
    NeedGold();

    m_title->SetText(Localized(kLevelText) + " " + MatchManager::Instance()->GetStageText());
    m_Endgame->SetText(Localized(kEndText));
    m_keepPlay->SetText(Localized(kContinueText));
    // This relies on the enum's order, in which the three out-of-moves kinds come before the bomb
    // kinds.
    m_infoTxt->SetText(Localized(continueType < GameContinueType::Bomb_MovePlus ? kOutOfMovesText : kTimeBombText));
    // The children of "goods" must stand in the order of GameContinueType: MovePlus_Item2 has the
    // value 2 and shows the third child.
    for (int type = 0; type < std::ssize(m_continueList); ++type) {
        m_continueList[type]->SetActive(type == static_cast<int>(continueType));
    }
    ShowPayment(PaymentDue());
}

void GameContinueWindow::ShowPayment(Payment payment) {
    const bool priced = payment == Payment::Waived || payment == Payment::Coins;
    m_continuGold->SetActive(priced);
    // A dash marks a price that the table lacks; ContinuCoinChk then ignores the click.
    m_continueGoldLabel->SetText(payment == Payment::Waived ? "FREE"
                                 : m_continueGold           ? GroupedNumber(*m_continueGold)
                                                            : "-");

    m_freeContinue->SetActive(!priced);
    m_freeContinue->Child("video").SetActive(payment == Payment::Advertisement);
    m_freeContinue->Child("gratis").SetActive(payment == Payment::NoAdvertisement);

    // The purse matters only when coins are due; with no advertisement ready it is left as it was.
    if (payment != Payment::NoAdvertisement) m_nowgold->node().Parent()->SetActive(payment == Payment::Coins);
    nowGoldSetting();
}

void GameContinueWindow::nowGoldSetting() {
    m_nowgold->SetText(PlayerAssetManager::Instance()->GetCoinSting());
}

void GameContinueWindow::Click_Continue() {
    SoundManager::Instance()->PlayEffect("play_click");
    switch (PaymentDue()) {
        case Payment::Coins: return ContinuCoinChk();
        // The window stays open during the advertisement, and play resumes only when its callback
        // runs.
        case Payment::Advertisement: return AdManager::Instance()->ShowRewardedVideo("Continue", [this] { PlayOn(); });
        case Payment::Waived:
        case Payment::NoAdvertisement: return PlayOn();
    }
}

void GameContinueWindow::ContinuCoinChk() {
    if (!m_continueGold) return;
    if (!PlayerAssetManager::Instance()->IsCoin(*m_continueGold)) {
        // This window remains open under the shop, so the player can press continue again after
        // buying coins.
        WindowManager::Instance()->Open(WindowIds::shop_window);
        return;
    }
    PlayerAssetManager::Instance()->SubCoin(*m_continueGold);
    PlayOn();
    AnalyticsManager::Instance()->LogEvent_UseGold(StageInPlay(), "Continu", *m_continueGold);
}

void GameContinueWindow::PlayOn() {
    Close();
    // The enum's numeric value is passed on, so reordering GameContinueType changes which bonus is
    // granted.
    MissionManager::Instance()->ContinueBonus(static_cast<int>(m_continueType));
}

void GameContinueWindow::Click_EndGame() {
    SoundManager::Instance()->PlayEffect("play_click");
    SoundManager::Instance()->PlayEffect("buy");
    Close();
    WindowManager::Instance()->Open(WindowIds::game_over_window);
}

void GameContinueWindow::BackButtonClick() {
    Click_EndGame();
}

}  // namespace game
