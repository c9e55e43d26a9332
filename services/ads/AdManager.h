#pragma once

#include <string_view>

#include "core/Prelude.h"

namespace game {

class AdNetworkManager;

/// The game's one way to advertising. It decides when an interstitial is due, and holds back what follows a
/// full-screen advertisement until a frame after the application is in the foreground again.
class AdManager final : public Component, public SingleInstance<AdManager> {
public:
    // Raised once the close of that kind of advertisement, or its failure to show, has been handled.
    static inline PerEngine<Event<>> ShowRewardEndCall;
    static inline PerEngine<Event<>> ShowInterstitialEndCall;

    AdNetworkManager* adNetwork = nullptr;

    /// Initialises the network if that is still to do, and then fills the empty slots. Calling again is the retry.
    void Init();
    void Consent(Action endCall);
    bool IsInit() const;

    /// A full-screen advertisement is on the screen. Requests for another are ignored, and never call back.
    bool IsShowAd() const { return m_isShowAd; }

    void LoadInterstitial();
    bool IsAdInterstitialReady() const;
    /// Whether one is due.
    bool IsInterstitial() const;
    /// Goes on with `interstitialCall` on a later frame, whether or not there was anything to show.
    void ShowInterstitial(Action interstitialCall);

    void LoadRewardedVideo();
    bool IsAdRewardedReady() const;
    /// `log` names the place that offers it. The callback runs only if the reward is earned.
    void ShowRewardedVideo(std::string_view log, Action rewardSucceedCall);

    void LoadBanner();
    void BannerDestory();
    bool IsBannerTopReady() const;
    bool IsBannerBottomReady() const;
    // In interface units; 0 unless that banner is loaded.
    float Banner_Height() const;
    float Banner_Medium_Height() const;
    // False, and nothing is shown, unless that banner is ready.
    bool Banner_Top_Show();
    bool Banner_Bottom_Show();
    void Banner_Top_Hide();
    void Banner_Bottom_Hide();

    static void SaveSoundSettingAndMute();
    static void LoadSoundSettingAndPlay();

protected:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override { isPaused = paused; }

private:
    Routine TaskLoadAds();
    Routine Co_BackInForeground();
    Routine Task_InterstitialCall(Action interstitialCall);
    Routine Task_RewardSucceedCall(Action rewardSucceedCall);
    Routine Task_RewardCloseCall();
    static void ShowRewardedVideoLog(std::string_view log);

    bool m_isShowAd = false;
    bool isPaused = false;
};

}  // namespace game
