/*
 * Handles the result window's buttons: replay, the next stage, leaving, the star exchange, the
 * piggy bank and the advertised bonuses. Most presses go through PutOff first, which keeps a press
 * made during the star animation for later. A new decoration overrides the chosen way out and
 * leads off the stage. The two gifts share one pair of drawn boosters, which lasts until a gift is
 * taken.
 */
#include "screens/windows/stage/GameResultWindow.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/PlayerAssetManager.h"
#include "core/sound/SoundManager.h"
#include "core/time/TimeManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/map/StageItemManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/widgets/buttons/ButtonControl.h"
#include "screens/windows/WindowManager.h"
#include "screens/windows/shop/AdRewardWindow.h"
#include "screens/windows/stage/StageAds.h"
#include "screens/windows/stage/StageFlow.h"
#include "services/ads/AdManager.h"

namespace game {
namespace {

using GiftItem = AdRewardWindow::ItemType;

constexpr int kGiftTitleText = 80, kGiftInfoText = 81;
constexpr std::string_view kAdLocation = "AdditionalCoin";

// Sets the button's response and its look together, so that the two cannot disagree. BtnDisableSet
// receives `usable` itself, so true means enabled there.
void SetUsable(Button& button, bool usable) {
    button.interactable = usable;
    button.node().Require<ButtonControl>().BtnDisableSet(usable);
}

int DrawBooster() {
    return Random::Rules().Range(PlayerAssetManager::ITEM_IDX_MIN, PlayerAssetManager::ITEM_IDX_MAX);
}

/// Only the furthest stage leads straight on; an older one, or the very last, leads to the map.
void StartNextStage() {
    const StageItemManager& stages = *StageItemManager::Instance();
    if (GameManager::Instance()->isPlayFromEditor) return LeaveStage();
    // Past this check the finished stage is the furthest one, so CompleteStage + 1 below is the
    // stage after it: 12 leads to 13.
    if (!IsOnBoard() || stages.isLastStage() || stages.CompleteStage != stages.NowPlayStage) return LeaveStage();
    // A tutorial still running is ended before the next stage starts.
    if (TutorialManager* tutorial = TutorialManager::Instance(); tutorial && tutorial->isTutorial)
        tutorial->Tutorial_End();
    GameManager::Instance()->GameStart(stages.CompleteStage + 1);
}

}  // namespace

// Only one press is remembered, so a later one replaces an earlier one. The stored method is the
// handler itself, which calls PutOff again and passes once m_aniEnd is set.
bool GameResultWindow::PutOff(OnAniEndEvent button) {
    if (!m_aniEnd) onAniEndEvent = button;
    return !m_aniEnd;
}

// Callers must return at once when this is true, as the window has already been closed. This way
// out shows no interstitial.
bool GameResultWindow::LeaveForDecoration() {
    if (!m_isBackground) return false;
    CloseCall = LeaveStage;
    Close();
    return true;
}

void GameResultWindow::restartclick() {
    // Replay does not wait for the stars, but a new decoration still comes first.
    if (LeaveForDecoration()) return;
    CloseCall = ReplayStage;
    Close();
    SoundManager::Instance()->PlayEffect("play_click");
}

void GameResultWindow::nextlevelclick() {
    // PutOff stands first so that a press during the animation is only stored and cannot close the
    // window through LeaveForDecoration.
    if (PutOff(&GameResultWindow::nextlevelclick) || LeaveForDecoration()) return;
    CloseCall = StartNextStage;
    // The flag lets only the first press ask for an interstitial; OnInit clears it for the next
    // result.
    if (std::exchange(m_nextLevelClick, true)) return;
    SoundManager::Instance()->PlayEffect("play_click");
    AfterInterstitial([this] { Close(); });
}

void GameResultWindow::PlayExit() {
    if (PutOff(&GameResultWindow::PlayExit) || LeaveForDecoration()) return;
    AfterInterstitial([this] {
        CloseCall = LeaveStage;
        Close();
    });
}

void GameResultWindow::BackButtonClick() {
    PlayExit();
}

void GameResultWindow::OnClickExchangesStar() {
    if (PutOff(&GameResultWindow::OnClickExchangesStar) || !PlayerAssetManager::Instance()->IsExchangesStar()) return;
    // A negative index means not yet drawn. Boosters drawn earlier are kept, so closing the gift
    // and opening it again does not draw better ones.
    if (m_exchangesItme0 < 0) m_exchangesItme0 = DrawBooster();
    if (m_exchangesItme1 < 0) {
        // The second booster is drawn again until it differs from the first, so the range must
        // hold at least two boosters or the loop never ends.
        do m_exchangesItme1 = DrawBooster();
        while (m_exchangesItme1 == m_exchangesItme0);
    }

    AdManager::Instance()->Banner_Bottom_Hide();
    auto* gift = WindowManager::Instance()->Open<AdRewardWindow>(WindowIds::ad_reward_window);
    if (!gift) return;
    gift->SetItem(Localized(kGiftTitleText), Localized(kGiftInfoText), static_cast<GiftItem>(m_exchangesItme0),
                  static_cast<GiftItem>(m_exchangesItme1), 1, 1, [this](int, int, int) {
                      PlayerAssetManager& assets = *PlayerAssetManager::Instance();
                      // The stars are paid only when the gift is taken, so opening the window
                      // costs nothing by itself.
                      assets.SubStar(assets.GetMaxExchangesStar(), false);
                      assets.AddExchangesStar(1);
                      UpdateAssets();
                      OnGiftTaken();
                  });
    gift->SetBox("star_chest_closed", "star_chest_open");
}

void GameResultWindow::OnGiftTaken() {
    // Both slots are cleared together, so the next gift of either kind draws afresh.
    m_exchangesItme0 = m_exchangesItme1 = -1;
    ShowBottomBanner();
}

void GameResultWindow::OnClickReservesCoin() {
    if (PutOff(&GameResultWindow::OnClickReservesCoin)) return;
    // The bottom banner makes room for the piggy bank's window and returns through that window's
    // CloseCall.
    AdManager::Instance()->Banner_Bottom_Hide();
    if (BaseWindow* bank = WindowManager::Instance()->Open(WindowIds::reserves_coin_window))
        bank->CloseCall = ShowBottomBanner;
}

// The bonuses come on top of a reward, so a replay that paid nothing offers none.
void GameResultWindow::OfferAdBonuses() {
    const bool paid = m_totalRewardGold > 0;
    SetUsable(*m_adGoldBtn, paid);
    // The gift needs both a reward and an expired cool time. This is settled when the window
    // opens; Co_GiftCoolDown updates the label alone.
    SetUsable(*m_adItemBtn, paid && !TimeManager::Instance()->IsAdGiftCoolTime());
}

void GameResultWindow::OnClickAdGold() {
    if (PutOff(&GameResultWindow::OnClickAdGold) || !RequireRewardedAd()) return;
    AdManager::Instance()->ShowRewardedVideo(kAdLocation, [this] {
        // The button is switched off as soon as the advertisement has paid, so this bonus is given
        // once per result.
        SetUsable(*m_adGoldBtn, false);
        CountBonusGold(PlayerAssetManager::RESULT_AD_COIN, true);
        PlayerAssetManager::Instance()->AddCoin(PlayerAssetManager::RESULT_AD_COIN);
    });
}

void GameResultWindow::OnClickAdItem() {
    if (PutOff(&GameResultWindow::OnClickAdItem) || TimeManager::Instance()->IsAdGiftCoolTime()) return;
    if (RequireRewardedAd()) AdManager::Instance()->ShowRewardedVideo(kAdLocation, [this] { OpenAdGift(); });
}

void GameResultWindow::OpenAdGift() {
    SetUsable(*m_adItemBtn, false);
    if (m_exchangesItme0 < 0) m_exchangesItme0 = DrawBooster();
    // Only the second booster goes into this gift, since coins take the first place.
    if (m_exchangesItme1 < 0) m_exchangesItme1 = DrawBooster();

    AdManager::Instance()->Banner_Bottom_Hide();
    auto* gift = WindowManager::Instance()->Open<AdRewardWindow>(WindowIds::ad_reward_window, false);
    if (!gift) return;
    gift->SetItem(Localized(kGiftTitleText), Localized(kGiftInfoText), GiftItem::Gold,
                  static_cast<GiftItem>(m_exchangesItme1), PlayerAssetManager::RESULT_AD_COIN, 1,
                  [this](int coins, int, int) {
                      CountBonusGold(coins, false);
                      OnGiftTaken();
                      // The cool time starts when the gift is taken, not when the advertisement
                      // ends.
                      TimeManager::Instance()->SetAdGiftCoolTime();
                  });
}

void GameResultWindow::CountBonusGold(int coins, bool bSound) {
    // The counter jumps to the new total and nothing is left to add: with 30 earned and a bonus of
    // 50, both values become 80. Raising m_totalRewardGold as well lets a second bonus build on
    // the first.
    nowgold = m_totalRewardGold += coins;
    addgold = 0;
    RewardGoldSetting(bSound);
}

Routine GameResultWindow::Co_GiftCoolDown() {
    for (;;) {
        const TimeSpan left = TimeManager::Instance()->GetAdGiftCoolTime();
        const bool cooling = left > TimeSpan::zero();
        m_adItemCoolLabel->node().SetActive(cooling);
        if (cooling) {
            // The remaining time is split into clock fields, so 200 seconds give 3 minutes and 20
            // seconds, shown as 03:20.
            const std::chrono::hh_mm_ss clock(left);
            m_adItemCoolLabel->SetText(fmt::format("{:02}:{:02}", clock.minutes().count(), clock.seconds().count()));
        }
        // Yielding here on every round keeps this endless loop from blocking the game.
        co_await NextFrame();
    }
}

}  // namespace game
