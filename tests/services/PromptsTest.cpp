/*
 * Checks the prompts that reach the player outside normal play: the agreement and its links, the
 * rating window, the wait for an update and notifications. Tests tap, choose buttons or move the
 * clock, then look at the windows, the toasts, the stored game or the links the local device has
 * withheld.
 */
#include "core/time/TimeManager.h"
#include "tests/services/ServicesTest.h"

namespace game {
namespace {

class PromptsTest : public ServicesTest {
protected:
    // The taps below aim at screen positions, so the window has to settle before these are
    // measured.
    void OpenAgreement() {
        WaitUntil([] { return !OpenWindowNames().empty(); }, "the agreement");
        Settle();
    }
};

TEST_F(PromptsTest, TheAgreementsLinksOpenWhenTheyAreTapped) {
    OpenAgreement();
    const Vec2 centre = ScreenPointOf(engine().SceneRoot().Child("terms"));
    // Taps down a line through the text, from 260 to -240 in steps of 20, which makes 26 taps.
    for (float offset = 260; offset > -260; offset -= 20) Click(centre + Vec2(0, offset));

    std::vector<std::string> links = Local().device.withheldLinks;
    EXPECT_LT(links.size(), 8) << "the rest of the text is no link";
    // Neighbouring taps can hit the same link, and unique merges such runs. A link that turned up
    // again after the other one would remain and fail the comparison.
    links.erase(std::unique(links.begin(), links.end()), links.end());
    const TableDataManager& tables = *TableDataManager::Instance();
    EXPECT_THAT(links, ElementsAre(*tables.GetConfigs("privacypolicy_aos"), *tables.GetConfigs("termsofservice_aos")));
}

TEST_F(PromptsTest, ALinkThatNothingOpensIsShownInANotice) {
    Local().device.withheldLinksOpen = false;
    OpenAgreement();
    const Vec2 centre = ScreenPointOf(engine().SceneRoot().Child("terms"));
    // Stops at the first tap that finds a link, so exactly one address is withheld and one notice
    // is due.
    for (float offset = 260; offset > -260 && Local().device.withheldLinks.empty(); offset -= 20) {
        Click(centre + Vec2(0, offset));
    }
    ASSERT_THAT(Local().device.withheldLinks, testing::SizeIs(1));
    Settle();

    const std::string& address = Local().device.withheldLinks.front();
    const std::string notice = TableDataManager::Instance()->GetLocalizeText(244) + "\n" + address;
    EXPECT_THAT(WordsOn(WindowIds::notice_window), Contains(notice));
    Choose("notice_window/ok");
    EXPECT_THAT(OpenWindowNames(), ElementsAre("agreement_window")) << "the agreement still waits for an answer";
}

TEST_F(PromptsTest, RatingIsRecordedOnlyWhenThePlayerAgrees) {
    GoToMap();
    // Closing comes first because the recorded rating would still be there in the round after it.
    for (const auto& [button, recorded] : {std::pair("close", false), std::pair("rate", true)}) {
        WindowManager::Instance()->Open(WindowIds::rate_window);
        Choose(button);
        EXPECT_EQ(GameData::LoadData()->gameOption.RateRecodeChk, recorded);
        EXPECT_THAT(OpenWindowNames(), IsEmpty());
    }
}

TEST_F(PromptsTest, StartUpWaitsForAnUpdateAndGoesOnHoweverItEnds) {
    for (const Outcome end : {Outcome::Normal, Outcome::Fail}) {
        Restart();
        Local().appStore.availability = platform::AppStore::Availability::UpdateAvailable;
        // The update is held open, so ten seconds without a window show that start-up is waiting
        // for it. Resume then ends it with success or failure, and the agreement must follow
        // either way.
        Set(Call::Update, Outcome::Defer);
        Wait(10);
        EXPECT_THAT(OpenWindowNames(), IsEmpty());
        Local().switchboard.Resume(end);
        Wait(1);
        EXPECT_THAT(OpenWindowNames(), ElementsAre("agreement_window"));
    }
}

TEST_F(PromptsTest, ANotificationIsShownWhenItFallsDueUnlessItWasCancelled) {
    GoToMap();
    TimeManager::Instance()->SetNotification(true);
    // Keeps a copy of the schedule, which is still there after the notifications are cancelled.
    // Each call moves the clock to two seconds before the next one.
    auto skipToNext = [this, times = Local().notifications.Scheduled(), next = 0]() mutable {
        environment().start += times.at(next++).fireTime - LocalNow() - std::chrono::seconds(2);
    };
    skipToNext();
    // One second on, the notification is still a second away. Three more take it past its time,
    // and after another seven the toast is gone.
    Wait(1);
    EXPECT_EQ(OnOverlay("toast"), nullptr);
    Wait(3);
    EXPECT_THAT(WordsOn(*OnOverlay("toasts")), ElementsAre(TextNumber(150), testing::StartsWith(TextNumber(151))));
    Wait(7);
    EXPECT_EQ(OnOverlay("toast"), nullptr);

    TimeManager::Instance()->SetNotification(false);
    skipToNext();
    // Four seconds pass the due time of the second notification, which was cancelled and must stay
    // away.
    Wait(4);
    EXPECT_EQ(OnOverlay("toast"), nullptr);
}

}  // namespace
}  // namespace game
