/*
 * Loads, repairs and stores the main record, and hands out the stage records. A stage record is
 * read from the store the first time it is asked for, put in range and then kept in a map, so
 * later calls share one object. `SaveData` writes the four main parts only; a changed stage record
 * has to be saved by itself.
 */
#include "core/save/GameData.h"

#include <algorithm>
#include <limits>

#include "core/PlayerAssetManager.h"
#include "core/save/SaveJson.h"
#include "core/util/Saturating.h"

namespace game {
namespace {

/// Counting stars reads a record for every stage up to the current one.
constexpr int kHighestPlausibleStage = 9999;

// Appends only the missing tail, so stored entries keep their values: {5} against the defaults {2,
// 2, 2} becomes {5, 2, 2}. A longer list is left as it is.
template <class T>
void Pad(std::vector<T>& stored, const std::vector<T>& defaults) {
    while (stored.size() < defaults.size()) stored.push_back(defaults[stored.size()]);
}

/// No count that the game keeps falls below nothing, and the piggy bank holds no more than its cap.
void HoldInRange(int& amount, int most = std::numeric_limits<int>::max()) {
    amount = std::clamp(amount, 0, most);
}

}  // namespace

void GameAsset::SetItemCover(int index, bool covered) {
    if (index >= 0 && index < std::ssize(CashItemCover)) CashItemCover[index] = covered;
}

void GameData::Repair() {
    GameAsset& asset = gameAsset;
    const GameAsset defaults;
    Pad(asset.MyItemCnt, defaults.MyItemCnt);
    Pad(asset.CashItemCover, defaults.CashItemCover);
    // A stage of 0 becomes 1, and one of 20000 becomes 9999, which bounds the loops that run up to
    // it.
    gameInfo.currentStage = std::clamp(gameInfo.currentStage, 1, kHighestPlausibleStage);

    for (int* amount :
         {&asset.MyGold, &asset.MyStar, &asset.ExchangesStar, &asset.FreeRewardnowindex, &asset.BackgroundStage})
        HoldInRange(*amount);
    HoldInRange(asset.MyReservesGold, PlayerAssetManager::RESERVES_COIN_MAX);
    for (int& boosters : asset.MyItemCnt) HoldInRange(boosters);
    GameAchivenment& achieved = gameAchivenment;
    for (int* count : {&achieved.ClearStageIndex, &achieved.StarIndex, &achieved.ComboIndex, &achieved.ClearPointIndex,
                       &achieved.BestScore})
        HoldInRange(*count);
}

std::optional<GameData> GameData::LoadData() {
    std::optional<GameData> data = LoadFromPlayerPrefs<GameData>(kKey);
    if (data) data->Repair();
    return data;
}

void GameData::SaveData() const {
    SaveToPlayerPrefs(kKey, *this);
}

StageSaveData& GameData::SSD_GetData(int stage) {
    // An entry that is already there is left untouched, so changes not yet saved survive further
    // calls.
    const auto [entry, isNew] = stageSaveDatas.try_emplace(stage);
    if (isNew) {
        entry->second = SSD_Load(stage).value_or(StageSaveData());
        entry->second.Repair();
        // Set last, whatever was stored: `StageSaveData::Save` builds its key from this number,
        // and a new record still has 0 here.
        entry->second.m_stageIdx = stage;
    }
    return entry->second;
}

std::optional<StageSaveData> GameData::SSD_Load(int stage) {
    return LoadFromPlayerPrefs<StageSaveData>(StageRecordKey(stage));
}

int GameData::TotalStarCount() {
    int stars = 0;
    for (int stage = 1; stage <= gameInfo.currentStage; ++stage)
        stars = SaturatingAdd(stars, SSD_GetData(stage).m_bestStartCnt);
    return stars;
}

}  // namespace game
