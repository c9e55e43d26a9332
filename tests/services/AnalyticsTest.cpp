/*
 * Sends play, retention and stage events through AnalyticsManager and reads back what the local
 * tracking recorded, along with how its files cope with growth and a full disk. Sent turns the
 * recorded events of one name into short texts of name and parameters, so whole lists can be
 * compared. The count of days played is stored between runs, which lets the tests play several
 * days by restarting with another start time.
 */
#include "core/save/SecurityPlayerPrefs.h"
#include "core/util/Debug.h"
#include "services/analytics/AnalyticsManager.h"
#include "tests/services/ServicesTest.h"
#include "tests/support/FileSizeLimit.h"

namespace game {
namespace {

class AnalyticsTest : public ServicesTest {
protected:
    static AnalyticsManager& Analytics() { return *AnalyticsManager::Instance(); }

    // The start time is set between Restart and Boot, so that the new run begins on the given day.
    // The log call then tries the reward event that belongs to the day reached.
    void PlayOn(std::chrono::year_month_day day, int hour) {
        Restart();
        environment().start = std::chrono::sys_days(day) + std::chrono::hours(hour);
        Boot();
        Analytics().Log_Retention_reward_ad();
    }

    static std::string Brief(const Json& event) {
        return event["event"].get<std::string>() + DumpJson(event["parameters"]);
    }

    std::vector<std::string> Sent(std::string_view name) const {
        std::vector<std::string> sent;
        for (const Json& event : Events(name)) sent.push_back(Brief(event));
        return sent;
    }
};

TEST_F(AnalyticsTest, RetentionCountsCalendarDaysInARowAndEndsWithTheFirstThatIsMissed) {
    using namespace std::chrono;
    // The first two runs are two hours apart but fall on different dates, so they count as two
    // days. Counting from 30 December as day 0, 2 January is day 3, across the turn of the year.
    PlayOn(2026y / 12 / 30, 23);
    PlayOn(2026y / 12 / 31, 1);
    PlayOn(2027y / 1 / 1, 23);
    EXPECT_THAT(Sent("retention"), IsEmpty());
    PlayOn(2027y / 1 / 2, 8);
    // A second run on the same day adds nothing: four days were played in five runs, and four
    // first openings are recorded.
    PlayOn(2027y / 1 / 2, 9);
    EXPECT_THAT(Sent("retention"), ElementsAre("retention_d3{}"));
    EXPECT_THAT(Sent("reward_ad"), ElementsAre("reward_ad_retention_d3{}"));
    EXPECT_EQ(Sent("daily_first_open").size(), 4);
    EXPECT_EQ(Sent("daily_first_open").back(), R"(daily_first_open{"date":"27-01-02"})");

    // 3 January is left out, which ends the row for good. The five days that follow would be
    // enough for another day 3, but no further event comes.
    for (int day = 4; day <= 8; ++day) PlayOn(2027y / 1 / day, 9);
    EXPECT_EQ(Sent("retention").size(), 1);
}

TEST_F(AnalyticsTest, AStoredRecordWithTooFewFlagsStillWorks) {
    SecurityPlayerPrefs::SetString(
        "LogDataSave", R"({"m_retentionTime":"2026-03-02T01:00:00Z","m_retentionCounter":7,"m_retentionLog":[true]})");
    Boot();
    Analytics().Log_Retention_Play();
    EXPECT_THAT(Sent("retention"), IsEmpty());
    EXPECT_THAT(Sent("play_retention"), ElementsAre("play_retention_d7{}"));
}

TEST_F(AnalyticsTest, TheFirstPlayAndTheMilestonesHaveEventsOfTheirOwn) {
    GoToMap();
    std::vector<std::string> sent;
    // Listening to events as they are recorded keeps the order among different names. Subscribing
    // after GoToMap leaves out those of the start.
    Local().tracking.recorded.Subscribe(Analytics(), [&](const Json& event) { sent.push_back(Brief(event)); });
    Analytics().LogEvent_Enter(1, 1);
    Analytics().LogEvent_Play(1, 1);
    Analytics().LogEvent_Clear(1, 1, 1);
    // The rate is the second number's share of the third in whole percent: 2 of 5 gives 40, and 1
    // of 3 below gives 33.
    Analytics().LogEvent_Clear(100, 2, 5);
    Analytics().LogEvent_Clear(101, 1, 3);
    EXPECT_THAT(sent, ElementsAre(R"(Stage_Play_0001{"Stage":1,"Count":1})", R"(Stage_Play{"Stage":1,"Count":1})",
                                  R"(Stage_Clear_0001{"Stage":1,"Count":1})", R"(Stage_Clear{"Stage":1,"Rate":100})",
                                  R"(Stage_Clear{"Stage":100,"Rate":40})", "StageClear_100{}",
                                  R"(Stage_Clear{"Stage":101,"Rate":33})"));
}

TEST_F(AnalyticsTest, ThePushTokenIsHandedOverButWrittenNowhere) {
    // Verbose logging is on while the token arrives, so the search below covers the more talkative
    // log too.
    Debug::SetVerbose(true);
    Boot();
    Local().push.tokenReceived.Raise("a-secret");
    Debug::SetVerbose(false);
    EXPECT_EQ(Events("RegisterPushToken").size(), 2);
    EXPECT_THAT(log.Take() + DumpJson(Events("")), Not(testing::HasSubstr("a-secret")));
}

TEST_F(AnalyticsTest, TheEventFilesDoNotGrowForEver) {
    const std::string filler(1000, 'x');
    // A thousand events of more than 1,000 bytes come to over a million bytes. Both files must
    // stay within the limit, and the newest event must still be readable.
    for (int i = 0; i < 1000; ++i) Local().tracking.LogEvent("filler", {{"text", filler}, {"number", i}});
    for (const char* name : {"events.jsonl", "events.jsonl.old"}) {
        EXPECT_LE(std::filesystem::file_size(folder.Path() / name), platform::LocalTracking::kFullFileBytes);
    }
    EXPECT_EQ(Events("filler").back()["parameters"]["number"], 999);
}

TEST_F(AnalyticsTest, AFullDiskLosesWholeEventsAndSaysSoOnceForEachTimeItFills) {
    Boot();
    const auto fillTheDisk = [this] {
        // Twenty bytes of room are fewer than one event's line needs, so a write can begin but not
        // finish. The limit is lifted when the function returns.
        const test::FileSizeLimit full(std::filesystem::file_size(folder / "events.jsonl") + 20);
        for (int i = 0; i < 3; ++i) Local().tracking.LogEvent("lost", {{"number", i}});
    };
    const auto timesTold = [this] {
        // Taking the log empties it, so each call counts the messages since the last one.
        const std::string told = log.Take();
        int times = 0;
        for (std::size_t at = 0; (at = told.find("events.jsonl: cannot write an event", at)) != std::string::npos; ++at)
            ++times;
        return times;
    };
    log.Take();

    fillTheDisk();
    EXPECT_EQ(timesTold(), 1);
    // A successful write in between makes the next failure worth telling again; within one full
    // spell, three lost events give one message.
    Local().tracking.LogEvent("kept", {});
    fillTheDisk();
    Local().tracking.LogEvent("kept", {});
    EXPECT_EQ(timesTold(), 1);
    EXPECT_THAT(Events("lost"), IsEmpty()) << "every line is read as JSON, so none was cut or glued";
    EXPECT_EQ(Events("kept").size(), 2);
}

}  // namespace
}  // namespace game
