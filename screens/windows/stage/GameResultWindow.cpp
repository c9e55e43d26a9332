/*
 * Settles a won stage when the result window opens: it rates the score, saves the records, pays
 * for newly won stars and notes a new decoration. OnInit runs these steps in a fixed order,
 * because each reads what an earlier one stored, such as the star count before and after this
 * play. The totals left in the members then drive the star display and decide which bonuses are on
 * offer. OnEnable starts the routines for the stars and for the gift's cool time.
 */
#include "screens/windows/stage/GameResultWindow.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/PlayerAssetManager.h"
#include "core/tables/TableDataManager.h"
#include "core/util/NumberText.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "match/MatchManager.h"
#include "screens/map/BackgroundManager.h"
#include "screens/map/StageItemManager.h"
#include "screens/widgets/loops/ScaleLoop.h"
#include "screens/windows/stage/StageAds.h"
#include "screens/windows/stage/StageFlow.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace game {

REGISTER_COMPONENT(GameResultWindow);

void GameResultWindow::OnCreate() {
    m_back = &node().Child("plate");
    m_titleTxt = &Label("title");
    m_myScore = &Label("score");
    m_rewardGold = &Label("gold");
    for (int i = 0; i < kStars; ++i) {
        // Template names count from 1 and the arrays from 0, so star_1 fills index 0.
        const Node& socket = node().Child(fmt::format("star_{}", i + 1));
        m_resultStar[i] = &socket.Child("star");
        m_effectStar[i] = &socket.Child<ParticleSystem>("burst");
        m_moveCoin[i] = &node().Child(fmt::format("coin_{}", i + 1));
        // The coin's place in the template is noted here, before any flight has moved it.
        m_moveCoinPos[i] = m_moveCoin[i]->position;
    }

    m_starLabel = &Label("exchange/amount");
    m_statGiftTween = &node().Child<ScaleLoop>("exchange/picture");
    m_ReservesCoinBtn = &node().Child("piggy_bounce");
    m_reservesCoinLabel = &Label("piggy_bank/amount");
    m_reservesCoinTween = &node().Child<ScaleLoop>("piggy_bank/picture");
    m_adItemCoolLabel = &Label("cooling");

    Bind("replay", &GameResultWindow::restartclick);
    Bind("next", &GameResultWindow::nextlevelclick);
    Bind("close", &GameResultWindow::PlayExit);
    Bind("exchange", &GameResultWindow::OnClickExchangesStar);
    Bind("piggy_bank", &GameResultWindow::OnClickReservesCoin);
    m_adGoldBtn = &Bind("ad_coins", &GameResultWindow::OnClickAdGold);
    m_adItemBtn = &Bind("ad_gift", &GameResultWindow::OnClickAdItem);
}

void GameResultWindow::OnEnable() {
    BackBaseWindow::OnEnable();
    AdManager::Instance()->Banner_Top_Hide();
    StartRoutine(Co_FirstStar());
    StartRoutine(Co_GiftCoolDown());
}

void GameResultWindow::OnDisable() {
    BackBaseWindow::OnDisable();
    if (IsSceneEnding()) return;
    // The event is logged only if the coin counter has shown some gold.
    if (nowgold > 0) AnalyticsManager::Instance()->LogEvent_AdLocation(StageInPlay(), "AdditionalCoin_Validate");
    AdManager::Instance()->Banner_Bottom_Hide();
}

void GameResultWindow::OnInit() {
    ResetShow();
    m_nextLevelClick = false;
    m_titleTxt->SetText(fmt::format("Level {}", StageInPlay()));

    // This must precede rewardachive, which pays by the old and new star counts found here.
    RecordResult();
    // The piggy bank's amount is read before rewardachive adds to it, so the display starts from
    // the old amount.
    m_beforeReservesCoin = PlayerAssetManager::Instance()->GetReservesCoin();
    ShowReserves(m_beforeReservesCoin);
    rewardachive();
    AchivenmentSetting();
    m_isBackground = SetBackground();

    // This needs the total from rewardachive, since bonuses are offered only on top of a reward.
    OfferAdBonuses();
    UpdateAssets();
    ShowBottomBanner();
}

void GameResultWindow::RecordResult() {
    GameManager& game = *GameManager::Instance();
    const MatchManager& match = *MatchManager::Instance();
    m_nowScore = match.GameScore;
    // Clearing the stage is worth one star and each threshold reached adds one, as a comparison
    // counts as 0 or 1. With thresholds of 1000 and 2000, a score of 1500 gives 1 + 1 + 0 = 2.
    m_starCnt = 1 + (m_nowScore >= match.m_CSD->scoreStar2) + (m_nowScore >= match.m_CSD->scoreStar3);
    m_myScore->SetText(GroupedNumber(m_nowScore));

    StageSaveData& record = game.m_GameData->SSD_GetData(StageInPlay());
    // The old best has to be read before SetBestStarCount replaces it, or no star would count as
    // new.
    m_beforeStarCnt = record.m_bestStartCnt;
    record.SetBestScore(m_nowScore, false);
    record.SetBestStarCount(m_starCnt, false);
    record.Save();

    // `best` is a reference into the save data, so assigning to it changes the record that
    // SaveData writes. This is the best score over all stages, and an equal score changes nothing.
    if (int& best = game.m_GameData->gameAchivenment.BestScore; best < m_nowScore) {
        best = m_nowScore;
        game.m_GameData->SaveData();
        game.GamesService_LeaderBoardUpdate(GameManager::LeaderBoard::BestScore, m_nowScore);
    }
}

// Only a star that is won for the first time pays.
void GameResultWindow::rewardachive() {
    constexpr PerStar<int> kCoins{PlayerAssetManager::RESULT_StAR_COIN1, PlayerAssetManager::RESULT_StAR_COIN2,
                                  PlayerAssetManager::RESULT_StAR_COIN3};
    GameManager& game = *GameManager::Instance();
    PlayerAssetManager& assets = *PlayerAssetManager::Instance();

    m_totalRewardGold = 0;
    for (int star = 0; star < kStars; ++star) {
        // The list holds the price of every star not won before, even of those missed this time;
        // the next line adds up only the earned ones. Going from 1 star to 3 gives {0, COIN2,
        // COIN3} and pays the last two.
        m_rewardStarList[star] = m_beforeStarCnt >= 0 && star >= m_beforeStarCnt ? kCoins[star] : 0;
        if (star < m_starCnt) m_totalRewardGold += m_rewardStarList[star];
    }
    assets.AddCoin(m_totalRewardGold, false);

    if (m_starCnt > m_beforeStarCnt) {
        // The count before this play may be negative, so it is raised to 0 to keep it from adding
        // extra stars.
        const int newStars = m_starCnt - std::max(m_beforeStarCnt, 0);
        assets.AddStar(newStars, false);
        assets.AddReservesCoin(newStars * PlayerAssetManager::RESERVES_COIN, false);
        // The total already includes this play, because RecordResult has stored the new star
        // count.
        const int allStars = game.m_GameData->TotalStarCount();
        game.GamesService_AchivenmentCompare(GameManager::Achivenment::StartCollector, allStars);
        game.GamesService_LeaderBoardUpdate(GameManager::LeaderBoard::StartCollector, allStars);
    }
    game.m_GameData->SaveData();
}

void GameResultWindow::AchivenmentSetting() {
    const StageItemManager& stages = *StageItemManager::Instance();
    // Replaying an older stage makes no progress, so only the furthest completed stage is
    // reported.
    if (stages.CompleteStage != stages.NowPlayStage) return;
    GameManager::Instance()->GamesService_LeaderBoardUpdate(GameManager::LeaderBoard::BsetStage, stages.NowPlayStage);
    GameManager::Instance()->GamesService_AchivenmentCompare(GameManager::Achivenment::StageClear, stages.NowPlayStage);
}

bool GameResultWindow::SetBackground() {
    PlayerAssetManager& assets = *PlayerAssetManager::Instance();
    const int stage = StageInPlay();
    // Nothing is won if the player's background is already from this stage or a later one, or if
    // the table has none for this stage. A replay therefore announces nothing twice.
    if (assets.GetBackground() >= stage || !TableDataManager::Instance()->GetBackgroundObject(stage)) return false;
    assets.SetBackground(stage);
    *BackgroundManager::isNoti = true;
    return true;
}

}  // namespace game
