/*
 * Asks AdManager for interstitials, rewarded videos and banners, lets game time pass and checks
 * what the game hears of them. While an advertisement runs the sound is at 0 and IsShowAd holds,
 * and both must return to normal however the showing ends. Set makes a chosen platform call fail,
 * throw or wait, and has to come before the step that makes the call. The shared rewards counter
 * shows both that a reward was granted and that it was granted once.
 */
#include "core/time/TimeManager.h"
#include "screens/map/StageItemManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdNetworkManager.h"
#include "tests/services/ServicesTest.h"

namespace game {
namespace {

using AdState = AdBase::AdState;

class AdsTest : public ServicesTest {
protected:
    static AdManager& Ads() { return *AdManager::Instance(); }
    static AdNetworkManager& Network() { return *Ads().adNetwork; }
    static float Volume() { return Audio::Current().Volume(); }

    void OfferReward() {
        Ads().ShowRewardedVideo("Shop", [this] { ++rewards; });
    }

    int rewards = 0;
};

TEST_F(AdsTest, InterstitialsBeginAtTenClearedStagesAndKeepTheirDistance) {
    GoToMap(9);
    // The wait exceeds the two minutes kept between interstitials and the advertisement is loaded,
    // so the nine cleared stages are the sole reason for the refusal.
    Wait(121);
    ASSERT_TRUE(Ads().IsAdInterstitialReady());
    EXPECT_FALSE(Ads().IsInterstitial());
    GoToMap(10);
    ASSERT_TRUE(Ads().IsInterstitial());

    int continued = 0, ended = 0;
    AdManager::ShowInterstitialEndCall->Subscribe(Ads(), [&] { ++ended; });
    Ads().ShowInterstitial([&] { ++continued; });
    Ads().ShowInterstitial([] { FAIL() << "a request during an advertisement is ignored"; });
    Wait(1);
    EXPECT_EQ(Volume(), 0);
    EXPECT_EQ(continued, 0);

    Back();
    Wait(1);
    EXPECT_THAT(OpenWindowNames(), IsEmpty()) << "the back key belongs to the advertisement alone";
    EXPECT_EQ(std::tuple(continued, ended, Volume(), Ads().IsShowAd()), std::tuple(1, 1, 1.f, false));

    // With the second waited above, 119 seconds have passed since the advertisement was closed,
    // which is still too soon; two more make 121.
    Wait(118);
    EXPECT_FALSE(Ads().IsInterstitial());
    Wait(2);
    EXPECT_TRUE(Ads().IsInterstitial());
    Saved().gameOption.AdsFree = true;
    EXPECT_FALSE(Ads().IsInterstitial());
}

TEST_F(AdsTest, TheGameGoesOnWithSoundWhenAnAdvertisementCannotBeShown) {
    GoToMap();
    for (const Outcome outcome : {Outcome::Fail, Outcome::Throw}) {
        Set(Call::ShowFullScreenAd, outcome);
        int continued = 0;
        Ads().ShowInterstitial([&] { ++continued; });
        // The callback comes in a later frame even when showing fails at once, so a caller can
        // finish its own work before the game goes on.
        EXPECT_EQ(continued, 0) << "never inside the request";
        Wait(0.5f);
        OfferReward();
        Wait(0.5f);
        // continued starts afresh for each outcome, while rewards belongs to the fixture and must
        // stay 0 through both rounds.
        EXPECT_EQ(std::tuple(continued, rewards, Volume(), Ads().IsShowAd()), std::tuple(1, 0, 1.f, false));
        EXPECT_TRUE(Ads().IsAdInterstitialReady() && Ads().IsAdRewardedReady());
    }
}

TEST_F(AdsTest, ClosingARewardedAdvertisementEarlyEarnsNothing) {
    GoToMap();
    OfferReward();
    // A tenth of a second short of earning the reward.
    Wait(platform::LocalAds::kRewardTime - 0.1f);
    Press("ad_close");
    Wait(2);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(Ads().IsShowAd());
    EXPECT_EQ(Events("Ad_Location").back()["parameters"], ParseJson(R"({"Stage":0,"Shop":1})"));
}

TEST_F(AdsTest, ARewardEarnedInTheBackgroundIsGrantedOnceAfterTheReturn) {
    GoToMap();
    OfferReward();
    Wait(1);
    // The advertisement runs out its time in the background, but the reward is held until the
    // first frame after the return. Collecting it afterwards must not grant it again.
    SetInBackground(true);
    Wait(10);
    EXPECT_EQ(rewards, 0);
    SetInBackground(false);
    Step();
    EXPECT_EQ(rewards, 1);
    Choose("ad_collect");
    EXPECT_EQ(rewards, 1);
    EXPECT_THAT(OpenWindowNames(), IsEmpty());
}

TEST_F(AdsTest, ALoadBetweenTheRewardAndTheCloseDoesNotLoseTheClose) {
    GoToMap();
    OfferReward();
    Wait(6);
    // This asks for loading while the finished advertisement is still on screen. The close that
    // follows must still be heard, or the game would stay silent and count as showing.
    Ads().Init();
    Wait(1);
    Choose("ad_close");
    EXPECT_EQ(std::tuple(rewards, Volume(), Ads().IsShowAd()), std::tuple(1, 1.f, false));
    EXPECT_TRUE(Ads().IsAdRewardedReady());
}

TEST_F(AdsTest, AShowingIsReportedWithWhatItEarned) {
    GoToMap();
    OfferReward();
    Wait(1);
    // The value is the price in micros divided by a million: 12,000 gives 0.012.
    EXPECT_EQ(DumpJson(Events("AdImpression").back()["attributes"]),
              R"({"action":"ad_rewardedvideo","label":"house/1000000004","value":0.012,"currency":"USD",)"
              R"("adPartners":{"house":{"value_micros":12000,"currency_code":"USD","precision":"Estimated",)"
              R"("ad_unit_id":"house/1000000004","ad_network_adapter":"LocalAds","ad_network":"House"}}})");
}

TEST_F(AdsTest, AnOfflineStartIsMadeUpForOnceTheNetworkIsBack) {
    environment().online = false;
    GoToMap();
    EXPECT_FALSE(Ads().IsInit());
    environment().online = true;
    // Being online again starts nothing by itself here; the repeated Init makes up for the loading
    // that the offline start missed.
    Ads().Init();
    Wait(0.5f);
    EXPECT_TRUE(Ads().IsAdRewardedReady() && Ads().IsAdInterstitialReady() && Ads().IsBannerBottomReady());
}

TEST_F(AdsTest, ABannerThatFailedToLoadIsAskedForAgainWhenItIsHidden) {
    Set(Call::LoadBanner, Outcome::Fail);
    GoToMap();
    ASSERT_EQ(Network().BottomBannerState(), AdState::None);

    Set(Call::LoadBanner, Outcome::Normal);
    // Hiding a banner that has no load behind it asks for a new one. Showing it in the same frame
    // is refused, and once loaded it stays hidden until it is asked for again.
    Ads().Banner_Bottom_Hide();
    EXPECT_FALSE(Ads().Banner_Bottom_Show()) << "it is still loading";
    EXPECT_EQ(Ads().Banner_Medium_Height(), 0);
    Step(2);
    EXPECT_FALSE(OnOverlay("box_banner")->IsActive());

    EXPECT_TRUE(Ads().Banner_Bottom_Show());
    EXPECT_TRUE(OnOverlay("box_banner")->IsActive());
    EXPECT_NEAR(Ads().Banner_Medium_Height(), OnOverlay("box_banner")->size.y, 1);
    Ads().Banner_Bottom_Hide();
    EXPECT_FALSE(OnOverlay("box_banner")->IsActive());
    EXPECT_TRUE(Ads().IsBannerBottomReady());
}

TEST_F(AdsTest, ABannerDestroyedWhileLoadingNeverAppears) {
    Set(Call::LoadBanner, Outcome::Defer);
    GoToMap();
    // The load is held back until Resume, so its result arrives after the banner was destroyed and
    // must not create one.
    Ads().BannerDestory();
    Local().switchboard.Resume();
    Step(2);
    EXPECT_FALSE(Ads().IsBannerTopReady());
    EXPECT_EQ(OnOverlay("banners")->ChildCount(), 0);
}

}  // namespace
}  // namespace game
