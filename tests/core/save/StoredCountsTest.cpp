/*
 * Starts the game on records whose numbers lie at or beyond the ends of their ranges, and checks
 * what it holds, shows and stores afterwards. A case writes the records as text, calls Save, then
 * Restart and Boot; the records must be in place before that, because loading and the start-up day
 * counts are part of what is tested. The expected results depend on the test clock standing at 2
 * March 2026.
 */
#include <fmt/core.h>

#include <limits>

#include "core/save/SecurityPlayerPrefs.h"
#include "core/time/TimeManager.h"
#include "core/util/Saturating.h"
#include "engine/storage/Json.h"
#include "engine/ui/Text.h"
#include "screens/windows/WindowManager.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using namespace std::chrono;

constexpr int kHighest = std::numeric_limits<int>::max();

using StoredCountsTest = SavedGameTest;

// Each counter here is about to be raised by one from the largest int, where a plain addition
// would overflow. The days played and the retention count go up at start-up, the combo count
// through the achievement call.
TEST_F(StoredCountsTest, CountsThatASaveFromOutsideLeavesAtTheLargestIntStayThere) {
    SecurityPlayerPrefs::SetString(
        "GameData", fmt::format(R"({{"gameInfo":{{"currentStage":2}},"gameOption":{{"GamePlayFirst":false}},)"
                                R"("gameAchivenment":{{"ComboIndex":{0}}}}})",
                                kHighest));
    // Both stages up to currentStage get a star count far above the limit. Each is held to 3, so
    // the total is 6 and the sum cannot overflow.
    for (const char* stage : {"SSD_1", "SSD_2"})
        SecurityPlayerPrefs::SetString(stage, fmt::format(R"({{"m_bestStartCnt":{}}})", kHighest));
    SecurityPlayerPrefs::SetString(
        "TimeDataSave", fmt::format(R"({{"m_lastPlayTime":"2026-01-01T09:00:00Z","m_dayCounter":{}}})", kHighest));
    SecurityPlayerPrefs::SetString(
        "LogDataSave",
        fmt::format(R"({{"m_retentionTime":"2026-03-01T09:00:00Z","m_retentionCounter":{}}})", kHighest));
    SecurityPlayerPrefs::Save();
    Restart(true);
    Boot();

    // The retention record is dated the day before. On another date the counter might not be
    // raised at all, and the checks below would prove nothing.
    ASSERT_EQ(floor<days>(environment().Now()), sys_days{2026y / 3 / 2}) << "a day after the records";
    EXPECT_EQ(TimeManager::Instance()->GetDayCounter(), kHighest);
    EXPECT_EQ(ParseJson(SecurityPlayerPrefs::GetString("LogDataSave", ""))["m_retentionCounter"], kHighest)
        << "the days played in a row, counted at start-up";
    EXPECT_EQ(Saved().TotalStarCount(), 2 * StageSaveData::kMostStars) << "no stage gives more than three stars";
    GameManager::Instance()->GamesService_AchivementUpdate(GameManager::Achivenment::Combo);
    EXPECT_EQ(GameData::LoadData()->gameAchivenment.ComboIndex, kHighest);
}

/// Every number of the saved game and of one stage's record at `value`, as a changed file or a cloud copy may have it.
void StoreEveryNumberAt(int value) {
    // Doubled braces are literal ones to fmt, and {0} puts the same value in every place.
    // GamePlayFirst stays false whatever the value.
    SecurityPlayerPrefs::SetString(
        "GameData",
        fmt::format(
            R"({{"gameInfo":{{"currentStage":{0}}},"gameAsset":{{"MyGold":{0},"MyStar":{0},)"
            R"("MyReservesGold":{0},"ExchangesStar":{0},"MyItemCnt":[{0},{0},{0}],"FreeRewardnowindex":{0},)"
            R"("BackgroundStage":{0}}},"gameOption":{{"GamePlayFirst":false}},"gameAchivenment":{{)"
            R"("ClearStageIndex":{0},"StarIndex":{0},"ComboIndex":{0},"ClearPointIndex":{0},"BestScore":{0}}}}})",
            value));
    // The extreme record belongs to stage 2 and keeps its proper index. Stage 1 has none, so
    // winning it in the test counts as a first clear.
    SecurityPlayerPrefs::SetString(
        "SSD_2", fmt::format(R"({{"m_stageIdx":2,"m_bestScore":{0},"m_bestStartCnt":{0},"m_failCnt":{0},)"
                             R"("m_totalPlayCnt":{0},"m_totalClearCnt":{0},"m_totalFailCnt":{0}}})",
                             value));
    SecurityPlayerPrefs::Save();
}

// A first clear of stage 1, with three stars, adds coins, stars and the piggy bank's share to what was loaded, and
// saves it all.
TEST_F(StoredCountsTest, AmountsThatASaveFromOutsideTakesPastTheirRangeAreHeldWithinIt) {
    constexpr int kLowest = std::numeric_limits<int>::min();
    struct Case {
        int stored;
        int stage, coins, stars, boosters, piggyBank;
        std::string piggyBankShown;
    };
    // From the largest int, the stage is held to 9999, coins and stars stay at the top, and the
    // piggy bank is full at 3,000. From the smallest, the amounts start at 0 and the stage at 1;
    // the win then leads to stage 2 with 30 coins, 3 stars and 300 in the piggy bank.
    const Case cases[] = {
        {kHighest, 9999, kHighest, kHighest, kHighest, 3000, "3,000"},
        {kLowest, 2, 30, 3, 0, 300, "300\n/3,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The pass before has stored a clear of stage 1. If that record stayed, this win would no
        // longer be a first clear and would not match the expected amounts.
        SecurityPlayerPrefs::DeleteAll();
        StoreEveryNumberAt(c.stored);
        Restart(true);
        Boot();
        // Looked at before the stage is played, so these values come from loading alone. The pass
        // with the smallest int is the one that would leave negative counts here.
        const StageSaveData& stage = Saved().SSD_GetData(2);
        for (const int count : {stage.m_bestScore, stage.m_bestStartCnt, stage.m_failCnt, stage.m_totalPlayCnt,
                                stage.m_totalClearCnt, stage.m_totalFailCnt})
            EXPECT_GE(count, 0);
        const GameAchivenment& achieved = Saved().gameAchivenment;
        for (const int count : {achieved.ClearStageIndex, achieved.StarIndex, achieved.ComboIndex,
                                achieved.ClearPointIndex, achieved.BestScore})
            EXPECT_GE(count, 0);

        Play("goal Red 3; R R : R; : : : :");
        Move(3, 0, 2, 0);
        // The result window has to be active before its children are looked up, and the further
        // wait gives the amount time to reach its final text.
        WaitUntil([] { return WindowManager::Instance()->IsActive(WindowIds::game_result_window); }, "the result");
        Wait(5);
        EXPECT_EQ(Engine::Current().SceneRoot().Child("bonuses/piggy_bank/amount").Require<Text>().GetText(),
                  c.piggyBankShown);

        // Parsed anew from the preferences, so this checks what was written and not the game in
        // memory. For the boosters, SaturatingAdd keeps the upper bound at the largest int, where
        // adding 1 for the gift would overflow; from the smallest int the bounds are 0 and 1.
        const GameData stored = GameData::LoadData().value();
        EXPECT_EQ(stored.gameInfo.currentStage, c.stage);
        EXPECT_EQ(stored.gameAsset.MyGold, c.coins);
        EXPECT_EQ(stored.gameAsset.MyStar, c.stars);
        EXPECT_EQ(stored.gameAsset.MyReservesGold, c.piggyBank);
        // The day's gift on the map may have been one of them.
        EXPECT_THAT(stored.gameAsset.MyItemCnt,
                    testing::Each(testing::AllOf(testing::Ge(c.boosters), testing::Le(SaturatingAdd(c.boosters, 1)))));
        EXPECT_GE(stored.gameAsset.ExchangesStar, 0);
    }
}

// A stage's best stars run from none to three, and the days played start at one; a changed record may hold anything.
TEST_F(StoredCountsTest, StarsAndDaysPlayedFromOutsideAreHeldWithinTheirRange) {
    constexpr int kLowest = std::numeric_limits<int>::min();
    // 4 and -1 are the first star counts outside the range, and 0 is the first day count below it.
    // The last row is valid and must come through unchanged, which shows that values are limited
    // and not reset.
    const struct {
        int storedStars, storedDays;
        int stars, days;
    } kCases[] = {
        {kHighest, -5, 3, 1},
        {4, 0, 3, 1},
        {-1, kLowest, 0, 1},
        {2, 7, 2, 7},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(fmt::format("stars {}, days {}", c.storedStars, c.storedDays));
        SecurityPlayerPrefs::DeleteAll();
        // With currentStage at 2 the total covers stage 1, and stage 2 has no record to add
        // anything, so both star checks expect the same number.
        SecurityPlayerPrefs::SetString("GameData",
                                       R"({"gameInfo":{"currentStage":2},"gameOption":{"GamePlayFirst":false}})");
        SecurityPlayerPrefs::SetString("SSD_1", fmt::format(R"({{"m_bestStartCnt":{}}})", c.storedStars));
        // Played today already, so that nothing is added to the day's count at start-up.
        SecurityPlayerPrefs::SetString(
            "TimeDataSave",
            fmt::format(R"({{"m_lastPlayTime":"2026-03-02T08:00:00Z","m_dayCounter":{}}})", c.storedDays));
        SecurityPlayerPrefs::Save();
        Restart(true);
        Boot();
        // Must be the day of m_lastPlayTime above. On a later day start-up would add one, and 7
        // would become 8.
        ASSERT_EQ(floor<days>(environment().Now()), sys_days{2026y / 3 / 2});

        EXPECT_EQ(Saved().SSD_GetData(1).m_bestStartCnt, c.stars);
        EXPECT_EQ(Saved().TotalStarCount(), c.stars);
        EXPECT_EQ(TimeManager::Instance()->GetDayCounter(), c.days);
        // The raw text is read as well, because the getter alone could limit the number while the
        // bad one stayed in storage.
        EXPECT_EQ(ParseJson(SecurityPlayerPrefs::GetString("TimeDataSave", ""))["m_dayCounter"], c.days)
            << "what start-up saves";
    }
}

}  // namespace
}  // namespace game
