#include <fmt/core.h>

#include <limits>

#include "core/save/SecurityPlayerPrefs.h"
#include "core/time/TimeManager.h"
#include "engine/storage/Json.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using namespace std::chrono;

constexpr int kHighest = std::numeric_limits<int>::max();

using StoredCountsTest = SavedGameTest;

TEST_F(StoredCountsTest, CountsThatASaveFromOutsideLeavesAtTheLargestIntStayThere) {
    SecurityPlayerPrefs::SetString(
        "GameData", fmt::format(R"({{"gameInfo":{{"currentStage":2}},"gameOption":{{"GamePlayFirst":false}},)"
                                R"("gameAchivenment":{{"ComboIndex":{0}}}}})",
                                kHighest));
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

    ASSERT_EQ(floor<days>(environment().Now()), sys_days{2026y / 3 / 2}) << "a day after the records";
    EXPECT_EQ(TimeManager::Instance()->GetDayCounter(), kHighest);
    EXPECT_EQ(ParseJson(SecurityPlayerPrefs::GetString("LogDataSave", ""))["m_retentionCounter"], kHighest)
        << "the days played in a row, counted at start-up";
    EXPECT_EQ(Saved().TotalStarCount(), kHighest);
    GameManager::Instance()->GamesService_AchivementUpdate(GameManager::Achivenment::Combo);
    EXPECT_EQ(GameData::LoadData()->gameAchivenment.ComboIndex, kHighest);
}

}  // namespace
}  // namespace game
