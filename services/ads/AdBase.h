#pragma once

#include "core/Prelude.h"

namespace game {

/// What the advertising facade needs of an ad network: two banners, an interstitial and a rewarded advertisement.
class AdBase : public Component {
public:
    /// A banner in `Show` is visible. A full-screen slot in `Show` has been used, and the next load replaces it.
    enum class AdState { None, Loading, Ready, Show };

    bool IsInit() const { return m_isInit; }
    bool IsBannerTopReady() const { return TopBannerState() == AdState::Ready; }
    bool IsBannerBottomReady() const { return BottomBannerState() == AdState::Ready; }

    // In interface units; 0 without a banner.
    virtual float Banner_Height() const = 0;
    virtual float Banner_Medium_Height() const = 0;

    virtual AdState RewardedState() const = 0;
    virtual AdState InterstitialState() const = 0;
    virtual AdState TopBannerState() const = 0;
    virtual AdState BottomBannerState() const = 0;
    virtual bool IsAdRewardedReady() const = 0;
    virtual bool IsAdInterstitialReady() const = 0;

    virtual void Init(Action initCall) = 0;

    virtual void LoadInterstitial() = 0;
    /// When true, `interstitialCall` runs once, as the advertisement closes or fails.
    virtual bool ShowInterstitial(Action interstitialCall) = 0;
    virtual void LoadRewardedVideo() = 0;
    /// When true, the first callback runs if the reward is earned, and the second as the advertisement closes or fails.
    virtual bool ShowRewardedVideo(Action rewardSucceedCall, Action rewardCloseCall) = 0;

    virtual void LoadBanner() = 0;
    virtual void BannerDestory() = 0;
    virtual bool Banner_Top_Show() = 0;
    virtual bool Banner_Bottom_Show() = 0;
    virtual void Banner_Top_Hide() = 0;
    virtual void Banner_Bottom_Hide() = 0;

protected:
    bool m_isInit = false;
};

}  // namespace game
