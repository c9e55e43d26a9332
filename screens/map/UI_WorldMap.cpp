/*
 * Runs the entry sequence of the world map by calling the managers in a set order: banner and
 * logging, the background's notice, at most one due prompt, then the refresh of the display and
 * the music. UpdateUI holds the part that can be repeated without greeting the player again.
 */
#include "screens/map/UI_WorldMap.h"

#include "core/GameManager.h"
#include "core/MatchDefine.h"
#include "core/sound/SoundManager.h"
#include "core/time/TimeManager.h"
#include "screens/map/StageItemManager.h"
#include "screens/map/WorldMapUI.h"
#include "screens/windows/WindowManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/store/InAppPurchaser.h"

namespace game {
namespace {

void OpenDuePrompt() {
    WindowManager& windows = *WindowManager::Instance();
    TimeManager& time = *TimeManager::Instance();
    const GameData& saved = *GameManager::Instance()->m_GameData;
    // Read from the stage list, so its Init must have run first; until then this is 0.
    const int cleared = StageItemManager::Instance()->CompleteStage;
    const bool mayAskForRating = !saved.gameOption.RateRecodeChk && cleared < MatchDefine::RateWindowOpenStage;

    // The order is the priority. A prompt that is passed over is not marked as shown, so a later
    // entry can still offer it.
    if (time.IsHotTimeReward()) {
        time.HotTimeReward();
    } else if (time.IsDailyReward()) {
        windows.Open(WindowIds::daily_reward_window);
    } else if (mayAskForRating && time.IsRateStage(cleared)) {
        windows.Open(WindowIds::rate_window);
        time.SetRateStage(cleared);
    } else if (!saved.IsAdFree() && time.IsAdRemove()) {
        windows.Open(WindowIds::ad_free_window);
        time.SetAdRemove(true);
    }
}

}  // namespace

REGISTER_COMPONENT(UI_WorldMap);

void UI_WorldMap::StartUI() {
    AdManager::Instance()->Banner_Top_Hide();
    AnalyticsManager::Instance()->LogScreen("WorldMap Screen");
    WorldMapUI::Instance()->SetBackground();
    // Asked after SetBackground, so a decoration window that is open by then holds back the other
    // prompts.
    if (!WindowManager::Instance()->IsActive(WindowIds::background_get_window)) OpenDuePrompt();
    AdManager::Instance()->Init();
    UpdateUI();
    // The store may be absent, in which case there is nothing to pop.
    if (InAppPurchaser* store = InAppPurchaser::Instance()) store->PopNoti();
}

void UI_WorldMap::UpdateUI() {
    WorldMapUI::Instance()->UpdateAssets();
    WorldMapUI::Instance()->ShopEvent(TimeManager::Instance()->IsHotTime());
    SoundManager::Instance()->PlayBGM("intro_bgm");
}

}  // namespace game
