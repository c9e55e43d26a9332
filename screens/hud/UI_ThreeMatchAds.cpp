/*
 * Runs the rewarded advertisement that grants a bonus piece, and the routine that brings up the
 * top banner. The piece is drawn ahead of time into m_adRewardItem. A click offers it, the video
 * plays, and a second window hands it to the match engine and draws the next one.
 */
#include "core/sound/SoundManager.h"
#include "engine/ui/Button.h"
#include "match/MatchManager.h"
#include "screens/hud/UI_ThreeMatch.h"
#include "screens/widgets/loops/ScaleLoop.h"
#include "screens/windows/WindowManager.h"
#include "screens/windows/dialogs/TwoButtonWindow.h"
#include "screens/windows/stage/StageAds.h"
#include "services/ads/AdManager.h"

namespace game {
namespace {

/// The bonus pieces, in the order of `MatchManager::AdReward_Item`.
constexpr std::array kBonusPictures{"Mission_L", "Mission_L", "Mission_C", "Mission_B", "Mission_R"};

}  // namespace

void UI_ThreeMatch::DrawAdRewardItem() {
    m_adRewardItem = Random::Rules().Range(0, static_cast<int>(kBonusPictures.size()));
}

void UI_ThreeMatch::SetAdBtn(bool bActive) {
    constexpr float kSize = 1.2f, kSwell = 0.3f, kHold = 0.5f, kSettle = 0.2f;
    Node& button = *m_adBtn->node().Parent();  // The button's own scale answers the pointer.
    const bool show = bActive && AdManager::Instance()->IsAdRewardedReady();
    // A button that is already in the wanted state is left alone, so repeated calls do not restart
    // its entrance or its sound.
    if (show == button.IsActive()) return;
    ScaleLoop& throb = button.Require<ScaleLoop>();
    // The throb and the entrance both drive the scale, so the loop rests until the sequence ends,
    // 0.3 + 0.5 + 0.2 = 1 second later.
    throb.SetRunning(false);
    button.scale = Vec2(show ? 0 : 1);
    button.SetActive(show);
    if (!show) return;

    SoundManager::Instance()->PlayEffect("ad_box");
    Sequence(button)
        .Append(tween::Scale(button, kSize, kSwell).SetEase(Ease::OutQuart))
        .AppendInterval(kHold)
        .Append(tween::Scale(button, 1.f, kSettle).SetEase(Ease::InQuart))
        .OnComplete([&throb] { throb.SetRunning(true); });
}

void UI_ThreeMatch::AdClick() {
    constexpr int kTitleText = 288, kOfferText = 289;
    const MatchManager& match = *MatchManager::Instance();
    const bool idle = match.m_MatchState == MatchState::Playing && match.m_StepType == StepType::Wait;
    // RequireRewardedAd stands last, so it is called only when the match is idle and there is a
    // board for the piece.
    if (!idle || !match.GetNormalItemBoard() || !RequireRewardedAd()) return;

    if (auto* offer = WindowManager::Instance()->Open<TwoButtonWindow>(WindowIds::two_button_window)) {
        offer->SetUI(
            kTitleText, kOfferText, 1, kBonusPictures[m_adRewardItem], [this] { StartRoutine(ShowAd()); }, nullptr);
    }
}

Routine UI_ThreeMatch::ShowAd() {
    co_await NextFrame();
    AdManager::Instance()->ShowRewardedVideo("InGame", [this] { AdReward(); });
}

void UI_ThreeMatch::AdReward() {
    constexpr int kTitleText = 18, kRewardText = 252;
    SetAdBtn(false);
    if (auto* reward = WindowManager::Instance()->Open<OneButtonWindow>(WindowIds::one_button_window)) {
        reward->SetUI(kTitleText, kRewardText, 1, kBonusPictures[m_adRewardItem], [this] {
            MatchManager& match = *MatchManager::Instance();
            match.StartRoutine(match.AdReward_Item(m_adRewardItem));
            // The next piece is drawn only after this one is granted, which keeps the offer, the
            // reward window and the piece on the board the same.
            DrawAdRewardItem();
        });
    }
}

Routine UI_ThreeMatch::Co_Banner() {
    constexpr float kInterval = 0.5f;
    constexpr int kMisses = 101;
    AdManager& ads = *AdManager::Instance();
    // Looks come half a second apart, so a banner that is never ready ends the routine after 101 *
    // 0.5 = 50.5 seconds.
    for (int misses = 0; misses < kMisses;) {
        co_await Seconds(kInterval);
        if (!ads.IsBannerTopReady()) {
            ++misses;
        } else if (ads.Banner_Top_Show()) {
            co_return;
        }
    }
}

}  // namespace game
