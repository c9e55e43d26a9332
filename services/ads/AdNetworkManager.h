#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Ads.h"
#include "services/ads/AdBase.h"

namespace game {

/// The adapter to the platform's ad network. It runs the consent flow, keeps the state of the four slots, and reports
/// every paid impression to the attribution service. A failed load is not retried until the next request.
class AdNetworkManager final : public AdBase {
public:
    /// Calls back exactly once, when the player has decided or there is nothing to ask; without network, at once.
    void Consent(Action ConsentEndCall);

    float Banner_Height() const override { return HeightOf(m_bannerTop); }
    float Banner_Medium_Height() const override { return HeightOf(m_bannerBottom); }
    AdState RewardedState() const override { return m_rewardedVideo.state; }
    AdState InterstitialState() const override { return m_interstitial.state; }
    AdState TopBannerState() const override { return m_bannerTop.state; }
    AdState BottomBannerState() const override { return m_bannerBottom.state; }
    bool IsAdRewardedReady() const override { return IsReady(m_rewardedVideo); }
    bool IsAdInterstitialReady() const override { return IsReady(m_interstitial); }

    /// Does nothing, and does not call back, without network or when it has been asked before.
    void Init(Action initCall) override;

    void LoadInterstitial() override { Load(m_interstitial); }
    bool ShowInterstitial(Action interstitialCall) override;
    void LoadRewardedVideo() override { Load(m_rewardedVideo); }
    bool ShowRewardedVideo(Action rewardSucceedCall, Action rewardCloseCall) override;

    void LoadBanner() override;
    void BannerDestory() override;
    bool Banner_Top_Show() override { return Show(m_bannerTop); }
    bool Banner_Bottom_Show() override { return Show(m_bannerBottom); }
    void Banner_Top_Hide() override { Hide(m_bannerTop); }
    void Banner_Bottom_Hide() override { Hide(m_bannerBottom); }

protected:
    void OnCreate() override;

private:
    using ConsentError = std::optional<std::string>;

    struct Slot {
        std::string id;
        std::string_view action;  ///< Its name in the log and in attribution events.
        AdState state = AdState::None;
    };

    struct BannerSlot : Slot {
        platform::BannerView::Size size{};
        platform::BannerView::Position position{};
        std::unique_ptr<platform::BannerView> view;
        float heightInPixels = 0;
    };

    struct FullScreenSlot : Slot {
        platform::FullScreenAd::Format format{};
        std::unique_ptr<platform::FullScreenAd> ad;
        Action succeedCall;
        Action closeCall;
    };

    void OnConsentInfoUpdated(const ConsentError& error);
    void OnFirstFormDismissed(const ConsentError& error);
    Routine ShowConsentWindow();
    void ConsentFormShow();
    void OnPrivacyOptionsDismissed(const ConsentError& error);
    void EndWithoutConsent(std::string_view reason);
    static std::string TestDeviceId();

    void OnInitialized(const std::vector<platform::Ads::AdapterStatus>& adapters, const Action& initCall);
    bool MayLoad(const Slot& slot) const;
    static void OnLoadFailed(Slot& slot, const std::string& error);
    static void LogPaid(const Slot& slot, const platform::PaidImpression& impression);

    void Load(BannerSlot& slot);
    static bool Show(BannerSlot& slot);
    void Hide(BannerSlot& slot);
    static float HeightOf(const BannerSlot& slot);

    void Load(FullScreenSlot& slot);
    static void Keep(FullScreenSlot& slot, std::unique_ptr<platform::FullScreenAd> ad);
    static bool Show(FullScreenSlot& slot, Action succeedCall, Action closeCall);
    static bool IsReady(const FullScreenSlot& slot);

    std::string App_Id;
    BannerSlot m_bannerTop;
    BannerSlot m_bannerBottom;
    FullScreenSlot m_interstitial;
    FullScreenSlot m_rewardedVideo;
    Action m_ConsentEndCall;
    bool bInitStart = false;
};

}  // namespace game
