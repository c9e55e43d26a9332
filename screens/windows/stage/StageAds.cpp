/*
 * Puts the checks around advertising in one place, so that callers need not ask about readiness or
 * about players who are free of advertisements.
 */
#include "screens/windows/stage/StageAds.h"

#include "core/GameManager.h"
#include "core/tables/TableDataManager.h"
#include "screens/windows/WindowManager.h"
#include "screens/windows/dialogs/NoticeWindow.h"
#include "services/ads/AdManager.h"

namespace game {

void AfterInterstitial(Action goOn) {
    if (AdManager::Instance()->IsInterstitial())
        AdManager::Instance()->ShowInterstitial(std::move(goOn));
    else
        goOn();
}

bool RequireRewardedAd() {
    constexpr int kNotReadyText = 199;
    if (AdManager::Instance()->IsAdRewardedReady()) return true;

    // The notice may fail to open; the load below is requested either way, so that a later try can
    // succeed.
    if (auto* notice = WindowManager::Instance()->Open<NoticeWindow>(WindowIds::notice_window)) {
        notice->notice_setting(TableDataManager::Instance()->GetLocalizeText(kNotReadyText));
    }
    // The caller still gets false: loading takes time, and the player has to ask again.
    AdManager::Instance()->LoadRewardedVideo();
    return false;
}

void ShowTopBanner() {
    if (!GameManager::Instance()->m_GameData->IsAdFree()) AdManager::Instance()->Banner_Top_Show();
}

void ShowBottomBanner() {
    if (!GameManager::Instance()->m_GameData->IsAdFree()) AdManager::Instance()->Banner_Bottom_Show();
}

}  // namespace game
