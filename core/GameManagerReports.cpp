/*
 * Reports scores and achievements to the games service. The saved game keeps, for each achievement
 * type, the index of the next one to unlock; `GamesService_AchivenmentCompare` walks that index up
 * the table's thresholds, and `GamesService_AchivementUpdate` moves it by one, reports and saves.
 */
#include <array>

#include "core/GameManager.h"
#include "core/Settings.h"
#include "core/tables/TableDataManager.h"
#include "core/util/Saturating.h"
#include "services/games/GamesServiceManager.h"

namespace game {
namespace {

/// Where the saved game keeps the index of the next achievement, in `Achivenment` order.
constexpr std::array kNextIndex{&GameAchivenment::ClearStageIndex, &GameAchivenment::StarIndex,
                                &GameAchivenment::ComboIndex, &GameAchivenment::ClearPointIndex};

constexpr float kComplete = 100;

}  // namespace

void GameManager::GamesService_LeaderBoardUpdate(LeaderBoard board, int value) {
    GamesServiceManager& service = *GamesServiceManager::Instance();
    const auto& ids = Settings::Current().gamesService.leaderboards;
    const auto index = static_cast<std::size_t>(board);
    if (service.IsSignedIn() && index < ids.size()) service.ReportScore(ids[index], value);
}

void GameManager::GamesService_AchivenmentCompare(Achivenment type, int value) {
    if (!GamesServiceManager::IsSignedIn()) return;
    const auto family = static_cast<std::size_t>(type);
    const auto* thresholds = TableDataManager::Instance()->GetAchivements(static_cast<int>(type));
    if (family >= kNextIndex.size() || !thresholds) return;

    // A reference, so the update inside the loop moves it on. With thresholds 10, 20 and 50, an
    // index of 0 and a value of 25, entries 0 and 1 are unlocked and the loop stops at 2.
    const int& next = m_GameData->gameAchivenment.*kNextIndex[family];
    while (next >= 0 && next < std::ssize(*thresholds) && value >= (*thresholds)[next].value) {
        GamesService_AchivementUpdate(type);
    }
}

void GameManager::GamesService_AchivementUpdate(Achivenment type) {
    if (const auto family = static_cast<std::size_t>(type); family < kNextIndex.size()) {
        const std::vector<std::string>& ids = Settings::Current().gamesService.achievements[family];
        int& next = m_GameData->gameAchivenment.*kNextIndex[family];
        // Keeps the old index for the report. The stored one moves on even when no id belongs to
        // it, which lets the comparing loop end if there are fewer ids than thresholds.
        const int index = std::exchange(next, SaturatingAdd(next, 1));
        if (index >= 0 && index < std::ssize(ids))
            GamesServiceManager::Instance()->ReportProgress(ids[index], kComplete);
    }
    m_GameData->SaveData();
}

}  // namespace game
