/*
 * Changes the results of one stage and, when asked, stores the whole record under that stage's
 * key.
 */
#include "core/save/StageSaveData.h"

#include <algorithm>

#include "core/save/SaveJson.h"
#include "core/util/Saturating.h"

namespace game {

void StageSaveData::Save() const {
    // `m_stageIdx` must be set by now: a record left at its default would go under "SSD_0".
    GameData::SaveToPlayerPrefs(StageRecordKey(m_stageIdx), *this);
}

void StageSaveData::Repair() {
    for (int* count : {&m_bestScore, &m_failCnt, &m_totalPlayCnt, &m_totalClearCnt, &m_totalFailCnt})
        *count = std::max(*count, 0);
    m_bestStartCnt = std::clamp(m_bestStartCnt, 0, kMostStars);
}

int StageSaveData::TotalPlayCntPlus(bool save) {
    return Set(m_totalPlayCnt, SaturatingAdd(m_totalPlayCnt, 1), save);
}

int StageSaveData::TotalClearCntPlus(bool save) {
    return Set(m_totalClearCnt, SaturatingAdd(m_totalClearCnt, 1), save);
}

int StageSaveData::TotalFailCntPlus(bool save) {
    return Set(m_totalFailCnt, SaturatingAdd(m_totalFailCnt, 1), save);
}

void StageSaveData::SetBestStarCount(int stars, bool save) {
    // An equal result changes nothing, so it costs no write either.
    if (stars > m_bestStartCnt) Set(m_bestStartCnt, stars, save);
}

void StageSaveData::SetBestScore(int score, bool save) {
    if (score > m_bestScore) Set(m_bestScore, score, save);
}

void StageSaveData::SetFailCount(bool failed, bool save) {
    // Fail, fail, clear takes the count through 1, 2 and 0.
    Set(m_failCnt, failed ? SaturatingAdd(m_failCnt, 1) : 0, save);
}

// `field` must belong to this record. It is assigned before `Save`, which writes the record as it
// then stands.
int StageSaveData::Set(int& field, int value, bool save) {
    field = value;
    if (save) Save();
    return value;
}

}  // namespace game
