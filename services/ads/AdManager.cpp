/*
 * Stands between the game and the ad network: it decides when advertisements may show and brings
 * their callbacks back into the game's own flow. Answers from the network pass through WhileAlive,
 * then a routine waits until the game is in the foreground before the caller's action runs.
 * m_isShowAd is shared by the interstitial and the rewarded video, so that only one is up at a
 * time. After each one closes, the next is loaded.
 */
#include "services/ads/AdManager.h"

#include "core/GameManager.h"
#include "core/time/TimeManager.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "match/MatchManager.h"
#include "screens/map/StageItemManager.h"
#include "services/WhileAlive.h"
#include "services/ads/AdNetworkManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace game {
namespace {

constexpr int kClearedStagesBeforeInterstitials = 10;

/// Whatever goes wrong around an advertisement must not reach the player.
template <class Work>
void Contain(Work work) {
    // Catches what derives from std::exception and logs it. The rest of the work passed in is
    // skipped, so anything that must happen stands outside.
    try {
        work();
    } catch (const std::exception& error) {
        Log::Error(std::string("advertising: ") + error.what());
    }
}

bool IsLoaded(AdBase::AdState banner) {
    return banner == AdBase::AdState::Ready || banner == AdBase::AdState::Show;
}

}  // namespace

REGISTER_COMPONENT(AdManager);

void AdManager::OnCreate() {
    adNetwork = &node().Require<AdNetworkManager>();
}

void AdManager::Init() {
    const auto loadAds = [this] { StartRoutine(TaskLoadAds()); };
    // Once the network is set up, a further call only loads again; otherwise loading waits for the
    // network's answer.
    IsInit() ? loadAds() : adNetwork->Init(WhileAlive(this, loadAds));
}

Routine AdManager::TaskLoadAds() {
    co_await NextFrame();
    co_await NextFrame();
    LoadBanner();
    LoadInterstitial();
    LoadRewardedVideo();
}

void AdManager::Consent(Action endCall) {
    adNetwork->Consent(std::move(endCall));
}

bool AdManager::IsInit() const {
    return adNetwork->IsInit();
}

Routine AdManager::Co_BackInForeground() {
    while (isPaused) co_await NextFrame();
    co_await NextFrame();
}

// The interstitial

void AdManager::LoadInterstitial() {
    // One that is ready is kept rather than replaced.
    if (!IsAdInterstitialReady()) adNetwork->LoadInterstitial();
}

bool AdManager::IsAdInterstitialReady() const {
    return adNetwork->IsAdInterstitialReady();
}

bool AdManager::IsInterstitial() const {
    const StageItemManager* stages = StageItemManager::Instance();
    // All conditions must hold: with 9 cleared stages none is shown, with 10 it depends on the
    // rest. Without a StageItemManager the answer is no.
    return IsAdInterstitialReady() && !GameManager::Instance()->m_GameData->IsAdFree() && stages &&
           stages->CompleteStage >= kClearedStagesBeforeInterstitials && TimeManager::Instance()->IsAdTime();
}

void AdManager::ShowInterstitial(Action interstitialCall) {
    // While an advertisement is up, a further request is dropped together with its callback.
    if (m_isShowAd) return;
    const Action closed =
        WhileAlive(this, [this, interstitialCall] { StartRoutine(Task_InterstitialCall(interstitialCall)); });
    m_isShowAd = adNetwork->ShowInterstitial(closed);
    // If nothing could be shown, the closing path runs anyway, so the caller still goes on.
    if (!m_isShowAd) closed();
}

Routine AdManager::Task_InterstitialCall(Action interstitialCall) {
    co_await Co_BackInForeground();
    // Cleared before the callback and outside Contain: the callback may then ask for another
    // advertisement, and an exception in it cannot leave the flag set.
    m_isShowAd = false;
    Contain([&] {
        CallOnce(interstitialCall);
        LoadInterstitial();
        TimeManager::Instance()->SetAdTime();
        AnalyticsManager::Instance()->Log_Retention_inter_ad();
        ShowInterstitialEndCall->Raise();
    });
}

// The rewarded advertisement

void AdManager::LoadRewardedVideo() {
    if (!IsAdRewardedReady()) adNetwork->LoadRewardedVideo();
}

bool AdManager::IsAdRewardedReady() const {
    return adNetwork->IsAdRewardedReady();
}

void AdManager::ShowRewardedVideo(std::string_view log, Action rewardSucceedCall) {
    if (m_isShowAd) return;
    // Earning and closing arrive separately. The reward runs only through this one, while the flag
    // is cleared only by the closing one.
    const Action earned =
        WhileAlive(this, [this, rewardSucceedCall] { StartRoutine(Task_RewardSucceedCall(rewardSucceedCall)); });
    const Action closed = WhileAlive(this, [this] { StartRoutine(Task_RewardCloseCall()); });
    ShowRewardedVideoLog(log);
    m_isShowAd = adNetwork->ShowRewardedVideo(earned, closed);
    // A video that did not start ends like a closed one, without the reward.
    if (!m_isShowAd) closed();
}

void AdManager::ShowRewardedVideoLog(std::string_view log) {
    const MatchManager* match = MatchManager::Instance();
    const bool onBoard = match && GameManager::Instance()->GetGameState() == GAMESTATE::ThreeMatch;
    // Outside the board the place is logged as stage 0.
    AnalyticsManager::Instance()->LogEvent_AdLocation(onBoard ? match->m_StageIndex : 0, log);
}

Routine AdManager::Task_RewardSucceedCall(Action rewardSucceedCall) {
    co_await Co_BackInForeground();
    Contain([&] { CallOnce(rewardSucceedCall); });
}

Routine AdManager::Task_RewardCloseCall() {
    co_await Co_BackInForeground();
    m_isShowAd = false;
    Contain([this] {
        LoadRewardedVideo();
        AnalyticsManager::Instance()->Log_Retention_reward_ad();
        ShowRewardEndCall->Raise();
    });
}

// The banners

void AdManager::LoadBanner() {
    adNetwork->LoadBanner();
}

void AdManager::BannerDestory() {
    adNetwork->BannerDestory();
}

bool AdManager::IsBannerTopReady() const {
    return adNetwork->IsBannerTopReady();
}

bool AdManager::IsBannerBottomReady() const {
    return adNetwork->IsBannerBottomReady();
}

float AdManager::Banner_Height() const {
    // Takes up no room until the banner has loaded; a loaded one counts even while hidden.
    return IsLoaded(adNetwork->TopBannerState()) ? adNetwork->Banner_Height() : 0;
}

float AdManager::Banner_Medium_Height() const {
    return IsLoaded(adNetwork->BottomBannerState()) ? adNetwork->Banner_Medium_Height() : 0;
}

bool AdManager::Banner_Top_Show() {
    // False for a banner already on show as well, since Ready and Show are different states.
    return IsBannerTopReady() && adNetwork->Banner_Top_Show();
}

bool AdManager::Banner_Bottom_Show() {
    return IsBannerBottomReady() && adNetwork->Banner_Bottom_Show();
}

void AdManager::Banner_Top_Hide() {
    adNetwork->Banner_Top_Hide();
}

void AdManager::Banner_Bottom_Hide() {
    adNetwork->Banner_Bottom_Hide();
}

void AdManager::SaveSoundSettingAndMute() {
    Audio::Current().SetVolume(0);
}

void AdManager::LoadSoundSettingAndPlay() {
    // Sets full volume, whatever it was before the mute.
    Audio::Current().SetVolume(1);
}

}  // namespace game
