/*
 * Drives the game's clock manager by shifting the test environment's time, and checks cool-downs,
 * daily and hot-time rewards, ad spacing, rating prompts and notifications. A test sets the device
 * time, boots the game, acts, and often restarts and boots again to see what the saved record
 * kept. The record stores its times as text, so the date format is tested too, up to the last year
 * it can hold.
 */
#include "core/time/TimeManager.h"

#include "core/save/SecurityPlayerPrefs.h"
#include "core/time/DateTime.h"
#include "services/ads/AdManager.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using namespace std::chrono;
using testing::HasSubstr;
using testing::Not;

constexpr sys_days kDay{2026y / 3 / 5};

class TimeManagerTest : public SavedGameTest {
protected:
    static TimeManager& Clock() { return *TimeManager::Instance(); }

    // Time passes by moving the start of the environment's clock, so tests need not wait. A
    // negative span moves it back.
    void Skip(TimeSpan span) { environment().start += span; }
    void SetDeviceTime(UtcTime time) { Skip(time - environment().Now()); }
    // The time is set before the boot because what the manager sets up while booting depends on
    // it, such as the planned notifications.
    void BootAt(UtcTime time) {
        SetDeviceTime(time);
        Boot();
    }
};

TEST_F(TimeManagerTest, TheNetworkCorrectsTheClockForTheRun) {
    environment().networkLead = 90s;
    Boot();
    Skip(5h);
    EXPECT_EQ(Clock().Now(), environment().Now() + 90s);

    // Without the network the next run follows the device again: the 90 s correction is not
    // carried over a restart.
    environment().online = false;
    Restart();
    Boot();
    EXPECT_EQ(Clock().Now(), environment().Now());
}

TEST_F(TimeManagerTest, CoolDownsRunOnAcrossARestart) {
    Boot();
    EXPECT_FALSE(Clock().IsAdCoinCoolTime());
    const UtcTime set = Clock().Now();
    Clock().SetAdCoinCoolTime();
    Clock().SetAdGiftCoolTime();
    Restart(true);
    Boot();

    // The coin cool-down lasts 180 s, so 1 s is left after 179. One second later it is over, and
    // the gift's 1800 s have 1620 left.
    SetDeviceTime(set + 179s);
    EXPECT_EQ(Clock().GetAdCoinCoolTime(), 1s);
    Skip(1s);
    EXPECT_FALSE(Clock().IsAdCoinCoolTime());
    EXPECT_EQ(Clock().GetAdGiftCoolTime(), 1620s);
}

TEST_F(TimeManagerTest, TheDailyRewardAndThePlayDaysGoByTheDate) {
    BootAt(sys_days{2026y / 1 / 1} + 23h);
    EXPECT_TRUE(Clock().IsDailyReward()) << "never taken, though \"no value\" is a 1 January too";
    Clock().SetDailyReward();
    EXPECT_FALSE(Clock().IsDailyReward());
    EXPECT_EQ(Clock().GetDayCounter(), 1);

    // One hour leads from 23:00 to midnight. The date has changed, so the reward is due again
    // although it was taken just an hour ago.
    Skip(1h);
    EXPECT_TRUE(Clock().IsDailyReward());
    EXPECT_EQ(Clock().GetDayCounter(), 2);
    // A second call on the same date does not count the day again.
    EXPECT_EQ(Clock().GetDayCounter(), 2);
}

TEST_F(TimeManagerTest, InterstitialsAreSpacedAndTheEleventhBringsTheOneOfferToRemoveThem) {
    Boot();
    EXPECT_FALSE(Clock().IsAdTime());
    // The gap must be longer than 120 s: 121 is enough, exactly 120 is not.
    Skip(121s);
    EXPECT_TRUE(Clock().IsAdTime());
    Clock().SetAdTime();
    Skip(120s);
    EXPECT_FALSE(Clock().IsAdTime());

    for (int shown = 1; shown <= 30; ++shown) {
        AdManager::ShowInterstitialEndCall->Raise();
        EXPECT_EQ(Clock().IsAdRemove(), shown == 11) << shown;
        // Answering the offer puts it away for good within this run, so neither the 12th nor the
        // 22nd interstitial brings it back.
        if (Clock().IsAdRemove()) Clock().SetAdRemove(true);
    }
}

TEST_F(TimeManagerTest, TheRecordSurvivesARestartAndADamagedOneIsReplaced) {
    BootAt(kDay + 9h);
    EXPECT_FALSE(Clock().IsRateStage(19));
    EXPECT_TRUE(Clock().IsRateStage(20));
    // Moves the next prompt from stage 20 to stage 80; the checks after the restart find 79 still
    // refused.
    Clock().SetRateStage(75);
    Clock().SetNotification(false);
    // A reward never taken is written as the first day of year 1 with a Z, while the hot time
    // carries no Z.
    EXPECT_THAT(
        SecurityPlayerPrefs::GetString("TimeDataSave", ""),
        HasSubstr(R"("m_dailyReward":"0001-01-01T00:00:00.000Z","m_hotTimeReward1":"2026-03-06T10:59:00.000")"));

    Restart(true);
    Boot();
    EXPECT_FALSE(Clock().IsRateStage(79));
    EXPECT_TRUE(Clock().IsRateStage(80));
    EXPECT_FALSE(Clock().IsNotification());

    // There is no 30 February, so the record cannot be read. It is replaced as a whole: the stage
    // 80 in it is lost too, and stage 20 asks for a rating again.
    SecurityPlayerPrefs::SetString("TimeDataSave", R"({"m_adRewardCoin":"2026-02-30T00:00:00Z","m_rateStage":80})");
    SecurityPlayerPrefs::Save();
    Restart(true);
    Boot();
    EXPECT_TRUE(Clock().IsRateStage(20));
}

TEST_F(TimeManagerTest, EachHotTimePaysOnceALocalDayAndANewPlayerOnlyInTheOneTheyStartIn) {
    environment().zoneOffset = 9h;
    const UtcTime localMidnight = kDay - 9h;
    BootAt(localMidnight + 12h);

    // Times count from local midnight of the first day, so 35h is 11:00 on the second. The player
    // starts at 12:00, inside the midday hot time: that one pays once, and the evening one at 20h
    // does not pay until the next day, at 44h. The end of a hot time is already outside it, as 13h
    // and 46h show.
    const struct {
        minutes at;
        bool hot, pays;
    } visits[] = {{12h + 1min, true, true}, {12h + 59min, true, false},  {13h, false, false},
                  {20h, true, false},       {34h + 59min, false, false}, {35h, true, true},
                  {44h, true, true},        {45h, true, false},          {46h, false, false}};
    for (const auto& visit : visits) {
        SetDeviceTime(localMidnight + visit.at);
        EXPECT_EQ(Clock().IsHotTime(), visit.hot) << visit.at.count();
        EXPECT_EQ(Clock().IsHotTimeReward(), visit.pays) << visit.at.count();
        // Called on each visit, even when nothing is due. A call at 34h 59min must not use up the
        // reward that opens at 35h.
        Clock().HotTimeReward();
    }
}

TEST_F(TimeManagerTest, FiveDaysOfHotTimesAreAnnouncedWhileTheSwitchIsOn) {
    BootAt(kDay + 15h);
    const platform::LocalNotifications& device = game().services().notifications;
    const local_days today{2026y / 3 / 5};
    // A reference to the device's own list, so later changes show up without fetching it again.
    const auto& planned = device.Scheduled();
    // Two hot times a day for five days make 10. At 15:00 today's midday one is over, so its first
    // announcement falls on tomorrow while the evening's is still today.
    ASSERT_EQ(planned.size(), 10u);
    EXPECT_EQ(planned[0].fireTime, today + days(1) + 11h);
    EXPECT_EQ(planned[1].fireTime, today + 20h);
    EXPECT_EQ(planned[9].fireTime, today + days(4) + 20h);
    EXPECT_THAT(planned[0].body, testing::EndsWith(" (11:00 ~ 13:00)"));

    Clock().SetNotification(false);
    EXPECT_TRUE(planned.empty());
    EXPECT_FALSE(device.FindChannel("HotTime"));
    Clock().SetNotification(true);
    // Planning again must replace the earlier announcements, or there would be 20.
    Clock().Initialize_Notification();
    EXPECT_EQ(planned.size(), 10u);
}

// Whatever the clock says, what is written is read back as it was, from the year 1 to the last that the calendar names;
// a time beyond those ends is written as the nearer one.
TEST(DateTimeTest, EveryTimeThatIsWrittenIsRead) {
    const struct {
        UtcTime time;
        const char* written;
    } kCases[] = {
        {kNoUtcTime, "0001-01-01T00:00:00.000"},
        {sys_days{2026y / 3 / 5} + 9h + 30min + 15s + 250ms, "2026-03-05T09:30:15.250"},
        {sys_days{9999y / 12 / 31} + 23h + 59min + 59s + 999ms, "9999-12-31T23:59:59.999"},
        {sys_days{10000y / 1 / 1} + 10h + 59min, "10000-01-01T10:59:00.000"},
        {kLastUtcTime, "32767-12-31T23:59:59.999"},
        {kLastUtcTime + days(400), "32767-12-31T23:59:59.999"},
        {kNoUtcTime - 1ms, "0001-01-01T00:00:00.000"},
    };
    for (const auto& [time, written] : kCases) {
        const std::string text = FormatDateTime(time.time_since_epoch());
        EXPECT_EQ(text, written);
        // For a time beyond either end, the text holds the nearer limit, so the expected value is
        // clamped in the same way.
        EXPECT_EQ(ParseDateTime(text), std::clamp(time, kNoUtcTime, kLastUtcTime).time_since_epoch()) << text;
    }
    // Years of five digits are read up to 32767, but not with a leading zero.
    for (const char* refused : {"02026-03-05T09:30:15.250", "32768-01-01T00:00:00.000", "99999-01-01T00:00:00.000"})
        EXPECT_EQ(ParseDateTime(refused), std::nullopt) << refused;
}

// The clock reaches the year 10000 within a second, and the cool-downs and hot times are set later still. A restart
// finds every record as it was left, the day's reward taken among them.
TEST_F(TimeManagerTest, AClockAtTheEndOfTheYear9999LosesNoRecordOverARestart) {
    BootAt(sys_days{9999y / 12 / 31} + 23h + 59min + 59s);
    // Makes sure that the year has turned before anything is recorded, since times with four-digit
    // years would not test the longer form.
    ASSERT_GE(Clock().Now(), sys_days{10000y / 1 / 1});
    Clock().SetDailyReward();
    Clock().SetAdCoinCoolTime();
    Clock().SetRateStage(75);
    Clock().SetNotification(false);
    Restart(true);
    Boot();

    EXPECT_FALSE(Clock().IsDailyReward());
    EXPECT_TRUE(Clock().IsAdCoinCoolTime());
    EXPECT_FALSE(Clock().IsRateStage(79));
    EXPECT_FALSE(Clock().IsNotification());
    // A restart that set a record aside would leave a file with this mark in its name.
    for (const auto& file : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_THAT(file.path().string(), Not(HasSubstr(".damaged")));
}

}  // namespace
}  // namespace game
