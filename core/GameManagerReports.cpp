#include <fmt/format.h>

#include <array>

#include "core/GameManager.h"
#include "core/tables/TableDataManager.h"
#include "services/games/GamesServiceManager.h"

namespace game {
namespace {

/// The games service's names for the leaderboards, in `LeaderBoard` order.
constexpr std::array<std::string_view, 3> kLeaderBoardIds{"best_score", "best_stage", "star_collector"};

/// The games service knows a family's achievements as its name and a number from 1 up: "combo_1".
struct Family {
    std::string_view name;
    int count;
    int GameAchivenment::*next;
};

/// In `Achivenment` order.
constexpr std::array<Family, 4> kFamilies{{
    {"stage_clear", 11, &GameAchivenment::ClearStageIndex},
    {"star_collector", 15, &GameAchivenment::StarIndex},
    {"combo", 5, &GameAchivenment::ComboIndex},
    {"score", 10, &GameAchivenment::ClearPointIndex},
}};

constexpr float kComplete = 100;

const Family* FamilyOf(GameManager::Achivenment type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kFamilies.size() ? &kFamilies[index] : nullptr;
}

}  // namespace

void GameManager::GamesService_LeaderBoardUpdate(LeaderBoard board, int value) {
    GamesServiceManager& service = *GamesServiceManager::Instance();
    const auto index = static_cast<std::size_t>(board);
    if (service.IsSignedIn() && index < kLeaderBoardIds.size()) service.ReportScore(std::string(kLeaderBoardIds[index]), value);
}

void GameManager::GamesService_AchivenmentCompare(Achivenment type, int value) {
    if (!GamesServiceManager::Instance()->IsSignedIn()) return;
    const Family* family = FamilyOf(type);
    const auto* thresholds = TableDataManager::Instance()->GetAchivements(static_cast<int>(type));
    if (!family || !thresholds) return;

    const int& next = m_GameData->gameAchivenment.*family->next;
    while (next >= 0 && next < std::ssize(*thresholds) && value >= (*thresholds)[next].value) {
        GamesService_AchivementUpdate(type);
    }
}

void GameManager::GamesService_AchivementUpdate(Achivenment type) {
    if (const Family* family = FamilyOf(type)) {
        const int number = ++(m_GameData->gameAchivenment.*family->next);
        if (number >= 1 && number <= family->count) {
            GamesServiceManager::Instance()->ReportProgress(fmt::format("{}_{}", family->name, number), kComplete);
        }
    }
    m_GameData->SaveData();
}

}  // namespace game
