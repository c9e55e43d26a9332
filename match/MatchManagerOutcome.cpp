/*
 * Carries out the end of a stage. SetMatchState calls OnStageCleared or OnStageFailed, which shut
 * the pause window, choose the next window and update the saved record. A clear is reported to
 * analytics on the spot, while OnStageFailed sends no report, as a continue may still follow.
 * CountineFail ties the two ends together: it picks the continue to offer and gives the number of
 * continues that is logged.
 */
#include "core/GameManager.h"
#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Engine.h"
#include "engine/time/Environment.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "screens/hud/UI_ThreeMatch.h"
#include "screens/map/StageItemManager.h"
#include "screens/windows/WindowManager.h"
#include "screens/windows/stage/GameContinueWindow.h"
#include "services/analytics/AnalyticsManager.h"

namespace game {
namespace {

constexpr float kMusicFadeTime = 0.5f;

/// The game runs on beneath the pause window, so a stage can end there.
void ClosePauseWindow() {
    WindowManager& windows = *WindowManager::Instance();
    if (windows.IsActive(WindowIds::pause_window)) windows.Close(WindowIds::pause_window);
}

// Both kinds of fail share one count of earlier fails. After two fails for lack of moves, a first
// time bomb already gets offer 3 + min(2, 2) = 5, and later ones stay at 5.
void OfferContinue(int firstOffer, int earlierFails) {
    auto* window = WindowManager::Instance()->Open<GameContinueWindow>(WindowIds::game_continue_window);
    const int offer = firstOffer + std::min(earlierFails, MissionManager::kOffersPerFailType - 1);
    if (window) window->SetUI(static_cast<GameContinueType>(offer), earlierFails + 1);
}

void LogBoosterUse(int stage, std::span<const int, 3> uses) {
    AnalyticsManager& analytics = *AnalyticsManager::Instance();
    if (uses[0] > 0) analytics.LogEvent_CashItem_H(stage, uses[0]);
    if (uses[1] > 0) analytics.LogEvent_CashItem_B(stage, uses[1]);
    if (uses[2] > 0) analytics.LogEvent_CashItem_L(stage, uses[2]);
}

}  // namespace

StageSaveData& MatchManager::SavedStage() const {
    return m_gameMgr->m_GameData->SSD_GetData(m_StageIndex);
}

// SetMatchState asks this to keep such a stage from going back to Playing; the other fail types
// can be continued.
bool MatchManager::IsLostForGood() const {
    return m_MatchState == MatchState::GameFail && m_missionMgr->m_FailType == FailType::ShufflingOver;
}

void MatchManager::OnStageCleared() {
    ClosePauseWindow();

    StageItemManager& map = *StageItemManager::Instance();
    if (!m_gameMgr->isPlayFromEditor && !map.isLastStage() && map.isNewStage()) {
        // Must come before Analytics_GameEnd, as LogClear compares the stage with this value: for
        // a new stage 12 it is 13 by then, so the day counter is logged.
        m_gameMgr->m_GameData->gameInfo.currentStage = m_StageIndex + 1;
        m_gameMgr->m_GameData->SaveData();
        map.CompleteStage = m_StageIndex;
    }
    map.IsGameEndAction = true;
    map.NowPlayEndStage = m_StageIndex;

    SoundManager::Instance()->StopBGM(true, kMusicFadeTime);
    StageFailCount(false);
    Analytics_GameEnd(true);
    PlayTimeCheck();
    WindowManager::Instance()->Open(WindowIds::game_result_window);
}

void MatchManager::OnStageFailed() {
    ClosePauseWindow();
    switch (m_missionMgr->m_FailType) {
        case FailType::None: break;
        case FailType::Limit_Move: OfferContinue(0, CountineFail); break;
        case FailType::TimeBombOver: OfferContinue(MissionManager::kOffersPerFailType, CountineFail); break;
        case FailType::ShufflingOver: WindowManager::Instance()->Open(WindowIds::game_over_window); break;
    }
    // Raised only after the offer is chosen, which needs the number of earlier fails: 0 at the
    // first.
    ++CountineFail;
    StageFailCount(true);
}

void MatchManager::StageFailCount(bool isfail) {
    SavedStage().SetFailCount(isfail, true);
}

void MatchManager::Analytics_GameEnd(bool isClear) {
    AnalyticsManager& analytics = *AnalyticsManager::Instance();
    StageSaveData& saved = SavedStage();
    const int plays = saved.TotalPlayCntPlus(false);
    analytics.LogEvent_Play(m_StageIndex, plays);
    if (isClear) {
        LogClear(saved.TotalClearCntPlus(false), plays);
    } else {
        analytics.LogEvent_Fail(m_StageIndex, saved.TotalFailCntPlus(true), plays);
        // Counts the last fail as not continued, so three fails mean two continues; max covers an
        // end without any fail.
        analytics.LogEvent_Continue(m_StageIndex, std::max(0, CountineFail - 1));
    }
    LogBoosterUse(m_StageIndex, m_uiThree->m_cashUseCnt);
    saved.Save();
}

void MatchManager::LogClear(int clears, int plays) const {
    AnalyticsManager& analytics = *AnalyticsManager::Instance();
    analytics.LogEvent_Clear(m_StageIndex, clears, plays);
    analytics.LogEvent_Continue(m_StageIndex, CountineFail);
    analytics.LogEvent_Score(m_StageIndex, GameScore);
    // Each comparison adds 0 or 1, so a clear earns at least one star. With thresholds of 2000 and
    // 3000, a score of 2500 gives 1 + 1 + 0 = 2.
    analytics.LogEvent_Star(m_StageIndex, 1 + (GameScore >= m_CSD->scoreStar2) + (GameScore >= m_CSD->scoreStar3));

    if (m_StageIndex >= m_gameMgr->m_GameData->gameInfo.currentStage) return;
    const int day = TimeManager::Instance()->GetDayCounter();
    if (day > 0) analytics.LogDayCounter(day, m_StageIndex);
}

void MatchManager::PlayTimeCheck() {
    AnalyticsManager& analytics = *AnalyticsManager::Instance();
    if (!IsPlaytimeChk) return;
    const double played = Engine::Current().environment().SecondsSinceStart() - GameStartTime;
    analytics.LogEvent_PlayTime(m_StageIndex, static_cast<int>(played));
}

}  // namespace game
