/*
 * Checks how long the HUD goes on looking for a top banner that is not there yet. The tests hold
 * the banner back through the switchboard, let time pass, and then compare the banner's state with
 * whether the HUD's routine still runs.
 */
#include "platform/local/LocalServices.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdNetworkManager.h"
#include "tests/screens/PlayScreenTest.h"

namespace game {
namespace {

using AdState = AdBase::AdState;
using platform::Call;
using platform::Outcome;

/// A board online, whose top banner arrives when the test lets it.
class TopBannerTest : public PlayScreenTest {
protected:
    TopBannerTest() : PlayScreenTest(false) {}

    void PlayWithBannerHeldBack() {
        // The deferral has to be in place before the board starts, as the banner is otherwise
        // shown straight away.
        game().services().switchboard.Set(Call::LoadBanner, Outcome::Defer);
        PlayBoard("moves 9");
        ASSERT_EQ(TopBanner(), AdState::Loading);
    }

    void LetBannersArrive() {
        game().services().switchboard.Resume();
        Wait(1);
    }

    static AdState TopBanner() { return AdManager::Instance()->adNetwork->TopBannerState(); }
    static bool Waiting() { return Hud().m_bannerRoutine.IsRunning(); }
};

TEST_F(TopBannerTest, ABannerThatIsLateIsShownIfItComesWithinAHundredAndOneLooks) {
    PlayWithBannerHeldBack();
    Wait(40);
    EXPECT_TRUE(Waiting());
    LetBannersArrive();
    EXPECT_EQ(TopBanner(), AdState::Show);
    EXPECT_FALSE(Waiting());
}

TEST_F(TopBannerTest, ABannerThatComesAfterAHundredAndOneLooksIsNotShown) {
    PlayWithBannerHeldBack();
    // The looks are still going on after 40 and used up by 55, so a banner that arrives now stays
    // at Ready.
    Wait(55);
    EXPECT_FALSE(Waiting());
    LetBannersArrive();
    EXPECT_EQ(TopBanner(), AdState::Ready);
}

TEST_F(TopBannerTest, ABannerThatIsReadyButCannotBeShownCostsNoLook) {
    PlayBoard("moves 9");
    ASSERT_EQ(TopBanner(), AdState::Show);
    AdManager::Instance()->Banner_Top_Hide();
    AdManager::Instance()->BannerDestory();
    ASSERT_TRUE(AdManager::Instance()->IsBannerTopReady()) << "its state outlives its view";

    Hud().UI_Init();
    // Longer than the 55 that use up the looks above, so a routine that still runs shows that none
    // were counted.
    Wait(60);
    EXPECT_TRUE(Waiting());
    EXPECT_EQ(TopBanner(), AdState::Ready);
}

}  // namespace
}  // namespace game
