/*
 * Carries each advertisement slot through its states: None, Loading, Ready and Show, from where it
 * may be loaded again, while a failed load falls back to None. Init starts the network, and
 * MayLoad turns down loads until the network has answered. Load sends the request and attaches
 * handlers that update the slot when the platform's notices come in; Show and Hide then work on
 * what the slot holds. A full-screen slot also keeps its caller's callbacks until the reward or
 * the close, and the game's sound is off from the showing to the close.
 */
#include "services/ads/AdNetworkManager.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Json.h"
#include "engine/time/Environment.h"
#include "platform/Attribution.h"
#include "platform/Services.h"
#include "services/WhileAlive.h"
#include "services/analytics/AnalyticsManager.h"

namespace game {

using platform::BannerView;
using platform::FullScreenAd;
using platform::PaidImpression;
using platform::Services;

REGISTER_COMPONENT(AdNetworkManager);

void AdNetworkManager::OnCreate() {
    const Settings::Ads& ids = Settings::Current().ads;
    App_Id = ids.appId;
    // The inner braces fill the Slot base with the unit id and the action, and the state starts at
    // None. The action can be a mere view because it points at a constant of AnalyticsManager.
    m_bannerTop = {{ids.topBanner, AnalyticsManager::log_ad_top_banner},
                   BannerView::Size::AnchoredAdaptive,
                   BannerView::Position::Top};
    m_bannerBottom = {{ids.bottomBanner, AnalyticsManager::log_ad_bottom_banner},
                      BannerView::Size::MediumRectangle,
                      BannerView::Position::Bottom};
    m_interstitial = {{ids.interstitial, AnalyticsManager::log_ad_interstitial}, FullScreenAd::Format::Interstitial};
    m_rewardedVideo = {{ids.rewarded, AnalyticsManager::log_ad_rewardedvideo}, FullScreenAd::Format::Rewarded};
}

// While the network is starting, bInitStart turns further calls away, and afterwards m_isInit
// does. Being offline sets neither, so a later call can still get through.
void AdNetworkManager::Init(Action initCall) {
    if (!Engine::Current().environment().IsOnline() || bInitStart || m_isInit) return;
    platform::Ads& ads = Services::Current().ads;
    if (GameManager::AdTest()) ads.SetTestDevices({TestDeviceId()});
    bInitStart = true;
    ads.SetPartnerConsent(
        {.given = true, .consentText = Settings::Current().ads.partnerConsentText, .metadataKey = "gdpr.consent"});
    ads.Initialize(WhileAlive(this, [this, initCall](const auto& adapters) { OnInitialized(adapters, initCall); }));
}

void AdNetworkManager::OnInitialized(const std::vector<platform::Ads::AdapterStatus>& adapters,
                                     const Action& initCall) {
    bInitStart = false;
    m_isInit = true;
    for (const auto& [name, ready] : adapters) {
        Log::Info(fmt::format("Adapter {}: {}", name, ready ? "Ready" : "NotReady"));
    }
    // Runs after m_isInit is set, so that loads requested by the callback get past MayLoad.
    if (initCall) initCall();
    Services::Current().ads.SetMuted(!GameManager::Instance()->m_GameData->gameOption.Bg_Snd);
    Services::Current().attribution.StartTracking();
}

// Show counts as free because a full-screen advertisement that was shown is used up. Loading and
// Ready are refused, so a repeated request neither starts a second load nor throws away a loaded
// advertisement. An empty id keeps its slot unused.
bool AdNetworkManager::MayLoad(const Slot& slot) const {
    return m_isInit && !slot.id.empty() && (slot.state == AdState::None || slot.state == AdState::Show);
}

// Going back to None lets the next request through; a slot left in Loading would refuse them all.
void AdNetworkManager::OnLoadFailed(Slot& slot, const std::string& error) {
    Log::Error(fmt::format("{} failed to load: {}", slot.action, error));
    slot.state = AdState::None;
}

void AdNetworkManager::LogPaid(const Slot& slot, const PaidImpression& impression) {
    // Without a response there is no adapter to name, and the impression is not reported.
    if (!impression.response) return;
    const Json network{{"value_micros", impression.micros},
                       {"currency_code", impression.currency},
                       {"precision", EnumName(impression.precision)},
                       {"ad_unit_id", impression.adUnitId},
                       {"ad_network_adapter", impression.response->adapterClass},
                       {"ad_network", impression.response->sourceName.value_or("")}};
    // The amount goes out twice: raw in the nested network object, and here in whole currency
    // units, so 2500 micros become 0.0025.
    const Json attributes{{"action", slot.action},
                          {"label", impression.adUnitId},
                          {"value", static_cast<double>(impression.micros) / 1e6},
                          {"currency", impression.currency},
                          {"adPartners", Json::object({{Settings::Current().ads.attributionPartner, network}})}};
    Services::Current().attribution.Track(platform::Attribution::StandardEvent::AdImpression, attributes,
                                          Json::object());
}

// The banners. A view's notices end with the view, and so never outlive its slot.

void AdNetworkManager::LoadBanner() {
    Load(m_bannerTop);
    Load(m_bannerBottom);
}

// Without a view, Show returns false and HeightOf gives 0.
void AdNetworkManager::BannerDestory() {
    m_bannerTop.view.reset();
    m_bannerBottom.view.reset();
}

void AdNetworkManager::Load(BannerSlot& slot) {
    if (!MayLoad(slot)) return;
    slot.state = AdState::Loading;
    slot.view = Services::Current().ads.CreateBanner(slot.id, slot.size, slot.position);
    // Show does not wait for the load, so this notice can find the banner already on the screen.
    // It must then stay visible and keep its state; otherwise it is hidden and becomes Ready. The
    // height is read in both cases.
    slot.view->loaded = [&slot] {
        if (slot.state != AdState::Show) {
            slot.view->Hide();
            slot.state = AdState::Ready;
        }
        slot.heightInPixels = slot.view->HeightInPixels();
    };
    slot.view->loadFailed = [&slot](const std::string& error) {
        slot.heightInPixels = 0;
        OnLoadFailed(slot, error);
    };
    slot.view->paid = [&slot](const PaidImpression& impression) { LogPaid(slot, impression); };
    // The handlers are in place before the load starts, so no notice is missed. Hiding straight
    // after it keeps the banner off the screen until Show is called.
    slot.view->Load();
    slot.view->Hide();
}

bool AdNetworkManager::Show(BannerSlot& slot) {
    if (!slot.view) return false;
    slot.state = AdState::Show;
    slot.view->Show();
    return true;
}

// A banner that was showing keeps its view and returns to Ready, so it can be shown again without
// a new load. In the other states the call passes to Load, which makes hiding a retry after a
// failed load and does nothing while one is under way.
void AdNetworkManager::Hide(BannerSlot& slot) {
    if (slot.view) slot.view->Hide();
    if (slot.view && slot.state == AdState::Show) {
        slot.state = AdState::Ready;
    } else {
        Load(slot);
    }
}

float AdNetworkManager::HeightOf(const BannerSlot& slot) {
    constexpr float kReferenceHeight = 1136;
    // Scales pixels to a screen 1136 units high: 150 pixels on a screen of 2272 give 75.
    return slot.view ? slot.heightInPixels * kReferenceHeight / static_cast<float>(Engine::Current().ScreenSize().y)
                     : 0;
}

// The interstitial and the rewarded advertisement

bool AdNetworkManager::ShowInterstitial(Action interstitialCall) {
    // An interstitial has no reward, so its one callback is passed as the close callback.
    return Show(m_interstitial, nullptr, std::move(interstitialCall));
}

bool AdNetworkManager::ShowRewardedVideo(Action rewardSucceedCall, Action rewardCloseCall) {
    return Show(m_rewardedVideo, std::move(rewardSucceedCall), std::move(rewardCloseCall));
}

void AdNetworkManager::Load(FullScreenSlot& slot) {
    // One that has paid its reward is still on the screen. Replacing it now would lose the notice of its close.
    if (!MayLoad(slot) || slot.closeCall) return;
    slot.ad.reset();
    slot.state = AdState::Loading;
    const auto onLoaded = [&slot](std::unique_ptr<FullScreenAd> ad, const std::string& error) {
        ad ? Keep(slot, std::move(ad)) : OnLoadFailed(slot, error);
    };
    Services::Current().ads.Load(slot.format, slot.id, WhileAlive(this, onLoaded));
}

// The slot owns the advertisement and the advertisement holds these handlers, so they can refer to
// the slot directly. From the showing until the reward or the close the state is still Ready,
// which keeps Load from replacing an advertisement on the screen. After a reward the state no
// longer does so, and Load relies on closeCall instead.
void AdNetworkManager::Keep(FullScreenSlot& slot, std::unique_ptr<FullScreenAd> ad) {
    slot.ad = std::move(ad);
    slot.state = AdState::Ready;
    slot.ad->rewarded = [&slot] {
        slot.state = AdState::Show;
        CallOnce(slot.succeedCall);
    };
    // Both endings share one handler, so a failure to show also restores the volume and lets the
    // waiting caller go on.
    slot.ad->closed = slot.ad->failedToShow = [&slot] {
        slot.state = AdState::Show;
        Audio::Current().SetVolume(1);
        CallOnce(slot.closeCall);
    };
    slot.ad->paid = [&slot](const PaidImpression& impression) { LogPaid(slot, impression); };
}

bool AdNetworkManager::Show(FullScreenSlot& slot, Action succeedCall, Action closeCall) {
    if (!IsReady(slot)) return false;
    // If showing throws, the volume is untouched and neither callback has been stored. On false
    // the caller therefore has to carry on by itself.
    try {
        slot.ad->Show();
    } catch (const std::exception& error) {
        Log::Error(fmt::format("{} failed to show: {}", slot.action, error.what()));
        return false;
    }
    Audio::Current().SetVolume(0);
    slot.succeedCall = std::move(succeedCall);
    slot.closeCall = std::move(closeCall);
    return true;
}

bool AdNetworkManager::IsReady(const FullScreenSlot& slot) {
    // The state only records that loading succeeded, so the advertisement itself is asked as well
    // whether it can still be shown.
    return slot.state == AdState::Ready && slot.ad && slot.ad->CanShow();
}

}  // namespace game
