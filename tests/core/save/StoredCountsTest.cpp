#include <fmt/core.h>

#include <limits>

#include "core/save/SecurityPlayerPrefs.h"
#include "core/time/TimeManager.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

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
    SecurityPlayerPrefs::Save();
    Restart(true);
    Boot();

    EXPECT_EQ(TimeManager::Instance()->GetDayCounter(), kHighest) << "a new day of play";
    EXPECT_EQ(Saved().TotalStarCount(), kHighest);
    GameManager::Instance()->GamesService_AchivementUpdate(GameManager::Achivenment::Combo);
    EXPECT_EQ(GameData::LoadData()->gameAchivenment.ComboIndex, kHighest);
}

}  // namespace
}  // namespace game
