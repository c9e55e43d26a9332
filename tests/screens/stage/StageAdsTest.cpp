/*
 * Checks what a rewarded video brings in and around a stage: extra moves, a continue, a bonus
 * piece, coins and a gift, and what happens when it is cut short or none is ready. The fixture
 * starts a board with 9 moves and waits for a video to load. A video is used up by being shown, so
 * the helper that watches one waits for the next before it presses the button. One test concerns
 * banners instead, and how a window makes room for them.
 */
#include "engine/ui/Button.h"
#include "platform/local/LocalAds.h"
#include "screens/windows/WindowManager.h"
#include "services/ads/AdManager.h"
#include "tests/screens/PlayScreenTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StageAdsTest : public PlayScreenTest {
protected:
    StageAdsTest() : PlayScreenTest(false) {
        PlayBoard("moves 9");
        AwaitVideo();
    }

    void AwaitVideo() {
        WaitUntil([] { return AdManager::Instance()->IsAdRewardedReady(); }, "loading a video", 20);
    }

    // A whole video runs 2 seconds past the reward time and is left by the button that collects.
    // One cut short is closed after 2 seconds, before the reward is earned.
    void WatchVideo(std::string_view button, bool toTheEnd = true) {
        AwaitVideo();
        Press(button);
        Wait(toTheEnd ? platform::LocalAds::kRewardTime + 2 : 2);
        Press(toTheEnd ? "ad_collect" : "ad_close");
        Wait(1);
    }
};

TEST_F(StageAdsTest, TheBriefingPaysThreeMovesOnlyForAWholeVideo) {
    Match().StartGame(1);
    Wait(1);
    WatchVideo("mission_window/offer", false);
    // An untouched briefing starts play after some 3 seconds, so 7 more show that this one has
    // stopped counting.
    Wait(7);
    EXPECT_THAT(OpenWindowNames(), ElementsAre("mission_window")) << "after a video it waits for the player";
    EXPECT_EQ(MovesLeft(), 9);

    WatchVideo("mission_window/offer");
    Settle();
    // The 9 moves of the board and 3 for the whole video.
    EXPECT_EQ(MovesLeft(), 12);
}

TEST_F(StageAdsTest, TheFirstContinueCostsAWholeVideo) {
    // Takes the moves away and lets the match judge itself, which brings up the continue window
    // without a move being played.
    Match().m_CSD->limit_Move = 0;
    Match().SetStep(StepType::Mission);
    WaitForWindow(WindowIds::game_continue_window);
    WatchVideo("continue", false);
    EXPECT_THAT(OpenWindowNames(), ElementsAre("game_continue_window"));

    WatchVideo("continue");
    Settle();
    EXPECT_THAT(OpenWindowNames(), IsEmpty());
    // The stage stood at 0 moves, so the 5 are all from the continue.
    EXPECT_EQ(MovesLeft(), 5);
}

TEST_F(StageAdsTest, TheBonusPieceArrivesWhenItsRewardIsConfirmed) {
    Hud().SetAdBtn(true);
    // Gives the button time to come in.
    Wait(1.2f);
    PressAndSettle("ad_button");
    WatchVideo("two_button_window/ok");
    EXPECT_FALSE(Shows("ad_button"));
    // The video is over, but the piece is held back until the message about it is confirmed below.
    EXPECT_EQ(Match().GetSpecialItem(), nullptr);

    Press("one_button_window/ok");
    Wait(2);
    EXPECT_NE(Match().GetSpecialItem(), nullptr);
}

TEST_F(StageAdsTest, TheBonusButtonIsShownOnlyWhileAVideoIsReady) {
    Hud().SetAdBtn(true);
    Wait(1.2f);
    ASSERT_TRUE(Shows("ad_button"));

    // The video is used up elsewhere, and the next one is slow to come.
    game().services().switchboard.Set(platform::Call::LoadFullScreenAd, platform::Outcome::Defer);
    AdManager::Instance()->ShowRewardedVideo("InGame", [] {});
    Wait(2);
    Press("ad_close");
    Wait(1);
    ASSERT_FALSE(AdManager::Instance()->IsAdRewardedReady());
    // Losing the video does not take a visible button away; only the next request looks again.
    EXPECT_TRUE(Shows("ad_button"));

    Hud().SetAdBtn(true);
    EXPECT_FALSE(Shows("ad_button")) << "asked again with no video, it goes";
    // A further request must not bring the button back as if it were a toggle.
    Hud().SetAdBtn(true);
    Wait(1.2f);
    EXPECT_FALSE(Shows("ad_button"));
}

TEST_F(StageAdsTest, AWindowRisesAboveAMediumBannerAndComesBackDownWithoutOne) {
    WaitUntil([] { return AdManager::Instance()->IsBannerBottomReady(); }, "loading a banner", 20);
    WindowManager::Instance()->Open(WindowIds::pause_window);
    Wait(0.5f);
    Node& window = Find("pause_window");
    constexpr float kScreenBottom = -568, kHeightHalf = 320, kOffset = 30;  // the pause window's own settings
    const float banner = AdManager::Instance()->Banner_Medium_Height();
    ASSERT_GT(banner, 0);
    // The window's lower edge goes 30 above the banner. With a banner 300 high its centre is at
    // -568 + 300 + 320 + 30 = 82.
    const float lifted = kScreenBottom + banner + kHeightHalf + kOffset;
    EXPECT_NEAR(window.position.y, lifted >= kScreenBottom ? lifted : 0, 0.01f);

    // The window stays open throughout, so it has to notice by itself that the banner has gone and
    // return to the middle.
    AdManager::Instance()->BannerDestory();
    Wait(0.1f);
    ASSERT_EQ(AdManager::Instance()->Banner_Medium_Height(), 0);
    EXPECT_EQ(window.position, Vec3(0));
}

TEST_F(StageAdsTest, TheResultsVideoAddsCoinsOnce) {
    Match().SetMatchState(MatchState::GameClear);
    Wait(4);
    // Taken after the clear has been paid, so the difference below is the video's alone.
    const int coins = Assets().GetCoin();
    WatchVideo("ad_coins");
    EXPECT_EQ(Assets().GetCoin(), coins + 150);
    // The player began without coins, so the whole fortune is what this stage has brought, and the
    // tally shows the same sum.
    EXPECT_EQ(TextOf("tally/gold"), fmt::format("+{}", coins + 150));
    EXPECT_FALSE(Find("ad_coins").Require<Button>().interactable);
}

TEST_F(StageAdsTest, TheResultsGiftThenRestsForHalfAnHour) {
    Match().SetMatchState(MatchState::GameClear);
    Wait(4);
    const int coins = Assets().GetCoin();
    WatchVideo("ad_gift");
    Press("ad_reward_window/open");
    Wait(4);
    Press("ad_reward_window/collect");
    Wait(10.5f);
    EXPECT_EQ(Assets().GetCoin(), coins + 150);
    EXPECT_THAT(Assets().GetItemCountList(), testing::UnorderedElementsAre(2, 2, 3));
    // The rest runs from the collecting and not from the video: 30:00 less the 10.5 seconds waited
    // is 29:49.5, shown as 29:49.
    EXPECT_EQ(TextOf("ad_gift/cooling"), "29:49");
    EXPECT_FALSE(Find("ad_gift").Require<Button>().interactable);
}

}  // namespace
}  // namespace game
