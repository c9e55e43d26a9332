/*
 * Names the members of each saved record for Boost.Describe, which the JSON conversion relies on,
 * and builds the key of a stage's record.
 */
#pragma once

#include <string>

#include "core/save/GameDataSave.h"
#include "core/save/RecordStorage.h"

// What is stored of the saved game, and under which keys.

namespace game {

// A new member must be added to its list here, or it stays undescribed, as `stageSaveDatas` of
// `GameData` does. The empty parentheses stand for base classes.
BOOST_DESCRIBE_STRUCT(GameInfo, (), (currentStage))
BOOST_DESCRIBE_STRUCT(GameAsset, (),
                      (MyGold, MyStar, MyReservesGold, ExchangesStar, MyItemCnt, CashItemCover, FreeRewardnowindex,
                       BackgroundStage))
BOOST_DESCRIBE_STRUCT(GameOption, (), (GamePlayFirst, AdsFree, RateRecodeChk, Bg_Snd, Effect_Snd))
BOOST_DESCRIBE_STRUCT(GameAchivenment, (), (ClearStageIndex, StarIndex, ComboIndex, ClearPointIndex, BestScore))
BOOST_DESCRIBE_STRUCT(GameData, (), (gameInfo, gameAsset, gameOption, gameAchivenment))
BOOST_DESCRIBE_STRUCT(StageSaveData, (),
                      (m_stageIdx, m_bestScore, m_bestStartCnt, m_failCnt, m_totalPlayCnt, m_totalClearCnt,
                       m_totalFailCnt))
BOOST_DESCRIBE_STRUCT(GameDataSave, (), (gameData, stageSaveDatas))

inline std::string StageRecordKey(int stage) {
    // Stage 12 gives "SSD_12". Reading and writing share this form, so changing it would orphan
    // the records already stored.
    return std::string(GameData::sd_key) + std::to_string(stage);
}

}  // namespace game
