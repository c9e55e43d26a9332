#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// What one showing of an advertisement earned.
struct PaidImpression {
    enum class Precision { Unknown, Estimated, PublisherProvided, Precise };

    /// Who filled the request.
    struct Response {
        std::string adapterClass;
        std::optional<std::string> sourceName;
    };

    std::int64_t micros = 0;
    std::string currency;
    Precision precision = Precision::Unknown;
    std::string adUnitId;
    std::optional<Response> response;
};

/// A strip of advertising at an edge of the screen. Destroying it takes it away and ends its notices.
class BannerView {
public:
    enum class Size { AnchoredAdaptive, MediumRectangle };
    enum class Position { Top, Bottom };

    std::function<void()> loaded;
    std::function<void(const std::string& error)> loadFailed;
    std::function<void(const PaidImpression&)> paid;

    virtual ~BannerView() = default;

    /// A banner that has not been hidden appears as soon as it is loaded.
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual float HeightInPixels() const = 0;
};

/// A loaded interstitial or rewarded advertisement, good for one showing. Destroying it ends its notices.
class FullScreenAd {
public:
    enum class Format { Interstitial, Rewarded };

    std::function<void()> rewarded;
    std::function<void()> closed;
    std::function<void()> failedToShow;
    std::function<void(const PaidImpression&)> paid;

    virtual ~FullScreenAd() = default;

    virtual bool CanShow() const = 0;
    /// May throw, and then no notice follows.
    virtual void Show() = 0;
};

/// The advertising network.
class Ads {
public:
    struct AdapterStatus {
        std::string name;
        bool ready = false;
    };

    /// What the network's two mediation partners are told about consent; each has a form of its own.
    struct PartnerConsent {
        bool given = false;
        std::string consentText;
        std::string metadataKey;
    };

    using InitCallback = std::function<void(const std::vector<AdapterStatus>&)>;
    /// Without an advertisement, `error` says why.
    using LoadCallback = std::function<void(std::unique_ptr<FullScreenAd> ad, const std::string& error)>;

    virtual ~Ads() = default;

    virtual void SetTestDevices(std::vector<std::string> deviceIds) = 0;
    virtual void SetPartnerConsent(PartnerConsent consent) = 0;
    virtual void Initialize(InitCallback done) = 0;
    virtual void SetMuted(bool muted) = 0;
    /// The network's own screen for developers.
    virtual void OpenInspector(std::function<void()> closed) = 0;

    virtual std::unique_ptr<BannerView> CreateBanner(std::string adUnitId, BannerView::Size size,
                                                     BannerView::Position position) = 0;
    virtual void Load(FullScreenAd::Format format, std::string adUnitId, LoadCallback done) = 0;
};

}  // namespace platform
