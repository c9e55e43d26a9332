#pragma once

#include "platform/Ads.h"
#include "platform/local/Switchboard.h"

namespace platform {

/// An ad network with nothing to show but the game's own silent house advertisements, which it takes in turn.
class LocalAds final : public Ads {
public:
    /// How long a rewarded advertisement must be watched, in seconds.
    static constexpr int kRewardTime = 5;

    explicit LocalAds(Switchboard& switchboard) : m_switchboard(switchboard) {}

    void SetTestDevices(std::vector<std::string>) override {}
    void SetPartnerConsent(PartnerConsent) override {}
    void Initialize(InitCallback done) override;
    void SetMuted(bool) override {}
    /// There is nothing to inspect, so it closes at once.
    void OpenInspector(std::function<void()> closed) override { Switchboard::Later(std::move(closed)); }

    std::unique_ptr<BannerView> CreateBanner(std::string adUnitId, BannerView::Size size,
                                             BannerView::Position position) override;
    void Load(FullScreenAd::Format format, std::string adUnitId, LoadCallback done) override;

private:
    Switchboard& m_switchboard;
    int m_turn = 0;
};

}  // namespace platform
