/*
 * Plays the stars, coins and gold of a stage's result, and keeps the piggy bank and star chest of
 * the window up to date. The show runs as a chain: ResultStarNext brings out a star and raises
 * m_nowCnt, starEffect celebrates the star just shown, and RewardGoldSetting adds its gold to the
 * total. During the effects m_nowCnt is therefore one ahead of the index of the current star.
 * After the last star m_aniEnd is set and a button press that was waiting is carried out.
 * ResetShow has to come before a new show, because the counters go on from where they stand.
 */
#include "screens/windows/stage/GameResultWindow.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/PlayerAssetManager.h"
#include "core/sound/SoundManager.h"
#include "core/util/NumberText.h"
#include "core/util/Saturating.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/widgets/loops/ScaleLoop.h"

namespace game {

void GameResultWindow::ResetShow() {
    onAniEndEvent = nullptr;
    m_aniEnd = false;
    m_nowCnt = nowgold = addgold = 0;
    m_rewardGold->SetText("+0");
    m_rewardGold->node().scale = Vec2(1);
    for (int i = 0; i < kStars; ++i) {
        m_resultStar[i]->SetActive(false);
        // Cancelled before the coin is put back: a flight still running would carry it off again,
        // and FlyCoin measures its way from where the coin stands.
        m_moveCoin[i]->CancelWork();
        m_moveCoin[i]->SetActive(false);
        m_moveCoin[i]->position = m_moveCoinPos[i];
    }
    StartEffectDisable();
}

void GameResultWindow::StartEffectDisable() {
    for (ParticleSystem* burst : m_effectStar) burst->node().SetActive(false);
}

Routine GameResultWindow::Co_FirstStar() {
    constexpr float kDelay = 0.8f;
    co_await Seconds(kDelay);
    ResultStarNext();
}

void GameResultWindow::ResultStarNext() {
    // Once every earned star is out, a further call changes nothing, which ends the chain.
    if (m_nowCnt >= m_starCnt) return;
    addgold = m_rewardStarList[m_nowCnt];
    // The index is used before it rises: with m_nowCnt at 0 this shows star 0 and leaves 1, from
    // which starEffect gets back to 0.
    m_resultStar[m_nowCnt++]->SetActive(true);
}

void GameResultWindow::starEffect() {
    constexpr float kShakeTime = 0.3f, kShakeStrength = 10;
    constexpr int kVibrato = 100;
    // Without a star the index below would be -1.
    if (m_nowCnt == 0) return;
    const int star = m_nowCnt - 1;
    m_effectStar[star]->node().SetActive(true);
    m_effectStar[star]->Play();
    SoundManager::Instance()->PlayEffect(fmt::format("star{}", m_nowCnt));
    tween::ShakePosition(*m_back, kShakeTime, kShakeStrength, kVibrato);
    // Stars that were there before send no coin: with m_beforeStarCnt 1 and three stars now, only
    // stars 1 and 2 do.
    if (star >= m_beforeStarCnt) FlyCoin(*m_moveCoin[star]);
    if (m_nowCnt < m_starCnt) return;

    GameManager::Instance()->GamesService_AchivenmentCompare(GameManager::Achivenment::Score, m_nowScore);
    // Set before the waiting handler runs, so that it finds the show ended.
    m_aniEnd = true;
    // Replay does not wait, so it may have overtaken the button that did.
    if (const auto button = std::exchange(onAniEndEvent, nullptr); button && !IsClosing()) (this->*button)();
}

void GameResultWindow::RewardGoldSetting(bool bSound) {
    StartRoutine(Co_CountGold(bSound));
}

Routine GameResultWindow::Co_CountGold(bool bSound) {
    constexpr float kDelay = 0.2f, kSize = 1.4f, kHold = 0.5f;
    // addgold is the share of the current star, nowgold the sum so far: shares of 10, 20 and 30
    // show as +10, +30 and +60. A share of 0 still sets the text, but the label does not grow.
    nowgold += addgold;
    co_await Seconds(kDelay);
    if (addgold > 0) m_rewardGold->node().scale = Vec2(kSize);
    m_rewardGold->SetText(fmt::format("+{}", nowgold));
    if (bSound) SoundManager::Instance()->PlayEffect("coin");
    co_await Seconds(kHold);
    m_rewardGold->node().scale = Vec2(1);
}

// Two moves with different eases add up to a swing. They are local, so that the coin follows the shaking window.
void GameResultWindow::FlyCoin(Node& coin) {
    constexpr float kFlightTime = 1, kZoom = 0.2f, kLandingSize = 0.5f, kSwing = 35;
    // The bank hangs elsewhere in the tree, so its world position is first brought into the space
    // of the coin's parent, where the local moves take place.
    const Vec3 way =
        coin.Parent()->WorldPlacement().Inverse() * m_reservesCoinTween->node().WorldPosition() - coin.position;
    // At right angles to the way, and cancelled out on arrival: for a way of (300, 0) it is (0,
    // 35), and the moves of (300, 35) and (0, -35) add up to (300, 0).
    const Vec3 aside(DirectionOf(AngleOf(way) + 90) * kSwing, 0);

    coin.scale = Vec2(0);
    coin.SetActive(true);
    Sequence(coin)
        .Insert(0, tween::Scale(coin, 1.f, kZoom))
        .Insert(kFlightTime - kZoom, tween::Scale(coin, kLandingSize, kZoom))
        .Insert(0, tween::LocalMove(coin, way + aside, kFlightTime).SetRelative().SetEase(Ease::InBack))
        .Insert(0, tween::LocalMove(coin, -aside, kFlightTime).SetRelative())
        .OnComplete([this, &coin] { OnCoinLanded(coin); });
}

void GameResultWindow::OnCoinLanded(Node& coin) {
    constexpr float kBounceSize = 1.2f, kBounceTime = 0.1f;
    coin.SetActive(false);
    // The window may have been closed during the flight; the coin is hidden all the same, but the
    // bank is left alone.
    if (!node().IsActive()) return;

    // Never more than is really there: the player may have emptied the bank while the coin flew.
    m_beforeReservesCoin = std::min(SaturatingAdd(m_beforeReservesCoin, PlayerAssetManager::RESERVES_COIN),
                                    PlayerAssetManager::Instance()->GetReservesCoin());
    ShowReserves(m_beforeReservesCoin, false);
    SoundManager::Instance()->PlayEffect("coin");
    Sequence(*m_ReservesCoinBtn)
        .Append(tween::Scale(*m_ReservesCoinBtn, kBounceSize, kBounceTime))
        .Append(tween::Scale(*m_ReservesCoinBtn, 1.f, kBounceTime));
}

void GameResultWindow::UpdateReservesCoin() {
    ShowReserves(PlayerAssetManager::Instance()->GetReservesCoin());
}

void GameResultWindow::ShowReserves(int amount, bool restartPulse) {
    constexpr int kCapacity = PlayerAssetManager::RESERVES_COIN_MAX;
    const bool full = amount >= kCapacity;
    m_reservesCoinLabel->SetText(full ? GroupedNumber(amount)
                                      : fmt::format("{}\n/{}", GroupedNumber(amount), GroupedNumber(kCapacity)));
    m_reservesCoinTween->node().Require<Image>().SetSprite(full ? "piggy_bank_full" : "piggy_bank_empty");
    // A landing coin passes false, so a pulse that already fits the state is not started afresh;
    // it is touched only when the bank turns full or stops being so.
    if (restartPulse || m_reservesCoinTween->IsEnabled() != full) m_reservesCoinTween->SetRunning(full);
}

void GameResultWindow::UpdateAssets() {
    const PlayerAssetManager& assets = *PlayerAssetManager::Instance();
    m_starLabel->SetText(fmt::format("{}/{}", assets.GetStarSting(), assets.GetMaxExchangesStar()));
    m_statGiftTween->node().Require<Image>().SetSprite(assets.IsExchangesStar() ? "star_chest_open"
                                                                                : "star_chest_closed");
    m_statGiftTween->SetRunning(assets.IsExchangesStar());
}

}  // namespace game
